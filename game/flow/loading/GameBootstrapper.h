#pragma once

#include "engine/scene/Component.h"
#include "game/data/player/UserAttributionType.h"
#include "game/flow/loading/StartupAudio.h"
#include "platform/AttributionService.h"

namespace Corvane::Quarrow::Scripts {

/// Sets the frame rate, starts the ad service, and settles the player's user segment: by the install campaign in the
/// first session, and later by the days played without a purchase.
class GameBootstrapper final : public Component {
public:
    Ref<IAudioLibrary> audioLibrary;

    /// Asks for the install campaign once a second until it is known, for a minute at most.
    Task GetCampRepeating();

    /// Sets the player's segment from an answer of the attribution service.
    static void GetCampaignInfo(const std::optional<platform::Attribution>& attribution);

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, audioLibrary); }

private:
    void Awake() override;
    void Start() override;

    void SettleSegment();
    Task AskForCampaign();
};

UserAttributionType SegmentOfCampaign(std::string_view campaign);

}  // namespace Corvane::Quarrow::Scripts
