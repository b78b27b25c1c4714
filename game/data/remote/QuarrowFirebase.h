#pragma once

#include "engine/scene/Component.h"
#include "game/data/remote/IQuarrowRemoteConfig.h"

namespace Corvane::Quarrow::Scripts {

/// The game's door to remote configuration. A few seconds after start it fetches and activates the remote values, and
/// then counts them as fetched even when that failed. A service that has not started by then leaves them unfetched.
class QuarrowFirebase final : public Component, public IQuarrowRemoteConfig {
public:
    bool IsDataFetched() const override { return _isDataFetched; }

private:
    void Awake() override;
    void Start() override { WaitForFirebase(); }
    std::string RemoteText(std::string_view key) const override;

    Task WaitForFirebase();
    Task Activate();
    static Task ReportInstallationId();

    bool _isDataFetched = false;
};

}  // namespace Corvane::Quarrow::Scripts
