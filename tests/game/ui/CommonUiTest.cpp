/*
 * Checks the popup queue, the toast and the button effect through what a player would notice.
 * Popups ask a shared UniversalUI for their turn, and a popup that closes reports it so that the
 * next can open. RunSeconds moves time on, so the expectations hold at known moments after a
 * request, message or tap.
 */
#include <gmock/gmock.h>

#include "app/scenes/Toast.h"
#include "app/widgets/Widgets.h"
#include "engine/ui/Survey.h"
#include "game/ui/common/ButtonEffect.h"
#include "game/ui/common/UniversalUI.h"
#include "tests/support/Pointer.h"
#include "tests/support/TestPlatform.h"

namespace Corvane::Quarrow::Scripts::UI {
namespace {

using testing::RunSeconds;

/// Notes each showing as its name and payload.
class NotedPopup final : public UniversalPopup {
public:
    explicit NotedPopup(std::string& shown) : _shown(shown) {}

    void OnActuallyShown(const std::any& payload) override {
        _shown += fmt::format("{}{} ", Object().Name(), std::any_cast<int>(payload));
    }
    void Close() const { Object().SetActive(false); }

private:
    // Close only deactivates the object; this report is what frees the place for the next popup.
    void OnDisable() override { ReportClose(); }

    std::string& _shown;
};

TEST(PopupQueue, ShowsOneAtATimeInOrderWhileForcedOnesPassBy) {
    std::string shown;
    auto& overlay = SceneObject::Create("Overlay").AddComponent<UniversalUI>();
    const auto addPopup = [&](const char* name) -> NotedPopup& {
        auto& popup = app::Hidden(overlay.Object().AddChild(name)).AddComponent<NotedPopup>(shown);
        popup.universalUI = overlay;
        return popup;
    };
    NotedPopup &a = addPopup("A"), &b = addPopup("B"), &c = addPopup("C"), &forced = addPopup("Forced");

    // A takes the free place at once, while C and B wait in the order of their requests. Requests
    // 4 and 5 are dropped, because C is already waiting and A already showing, even though 4 is
    // forced.
    overlay.RequestShowPopup(a, false, 1);
    overlay.RequestShowPopup(c, false, 2);
    overlay.RequestShowPopup(b, false, 3);
    overlay.RequestShowPopup(c, false, 4, true);
    overlay.RequestShowPopup(a, false, 5);
    overlay.RequestShowPopup(forced, false, 6, true);
    EXPECT_GT(forced.Object().SiblingIndex(), a.Object().SiblingIndex());
    forced.Close();
    RunSeconds(1);
    EXPECT_EQ(shown, "A1 Forced6 ");

    a.Close();
    // A has closed, so it may queue again, behind C and B. C is still inactive here because the
    // next popup opens shortly after a close, not within it.
    overlay.RequestShowPopup(a, false, 7);
    EXPECT_FALSE(c.Object().IsActiveSelf());
    for (const NotedPopup* next : {&c, &b, &a}) {
        RunSeconds(0.1);
        EXPECT_TRUE(next->Object().IsActiveSelf());
        next->Close();
    }
    EXPECT_EQ(shown, "A1 Forced6 C2 B3 A7 ");
}

TEST(Toast, ASecondMessageReplacesTheFirstAndGetsItsOwnTwoSeconds) {
    ToastManager& toasts = app::AddToastManager();
    toasts.ShowToast("First");
    RunSeconds(1.5);
    toasts.ShowToast("Second");
    RunSeconds(1.9);
    ASSERT_EQ(ui::Survey::Texts().size(), 1u);
    EXPECT_EQ(ui::Survey::Texts()[0].text, "Second");

    RunSeconds(0.15);
    // The second message is 2.05 s old and on its way out. The new one has to cancel that exit, or
    // the toast would be gone 1.9 s later.
    toasts.ShowToast("While the second is leaving");
    RunSeconds(1.9);
    EXPECT_TRUE(toasts.toast->IsActiveSelf());
    RunSeconds(0.5);
    EXPECT_FALSE(toasts.toast->IsActiveSelf());
}

TEST(ButtonEffect, BuzzesSpringsBackAndIgnoresTapsWhileItCoolsDown) {
    const testing::TestPlatform platform;
    const Ref<ui::Button> button = app::MakeButton(ui::AddRect(ui::CreateCanvas("Screen"), "Button"));
    button->Object().GetComponent<ButtonEffect>()->useCooldown = true;

    for (const double pause : {0.3, 0.3, 0.3}) {
        // Taps fall at 0, 0.3 and 0.6 s. Two buzzes mean that the middle one hit the cooldown and
        // the last one came after it.
        testing::Pointer::Tap({100, 100});
        RunSeconds(pause);
    }
    EXPECT_EQ(platform.Journal("haptics").size(), 2u);
    EXPECT_EQ(button->Object().LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace Corvane::Quarrow::Scripts::UI
