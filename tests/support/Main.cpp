#include <gmock/gmock.h>

#include "app/host/BuiltInResources.h"
#include "engine/FrameLoop.h"
#include "engine/core/Resources.h"
#include "tests/support/LogWatch.h"

namespace {

/// Gives every test a fresh engine and a watched log.
class FreshRunListener final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override { testing::LogWatch::BeginTest(); }

    void OnTestEnd(const testing::TestInfo& /*test*/) override {
        engine::FrameLoop::Shutdown();
        for (const std::string& line : testing::LogWatch::EndTest()) ADD_FAILURE() << "Unexpected error: " << line;
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    engine::Resources::SetFolders({app::BuiltInResources()});
    testing::UnitTest::GetInstance()->listeners().Append(new FreshRunListener);  // the list takes ownership
    return RUN_ALL_TESTS();
}
