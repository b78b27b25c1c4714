#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "framework/data/ScriptableSetting.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts::UI {

/// The settings asset with the pages that the game links to. An empty address has no button.
class WebLinks final : public Norviks::Runtime::Data::ScriptableSetting<WebLinks> {
public:
    std::string communityUrl;
    std::string privacyPolicyUrl;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, communityUrl, privacyPolicyUrl); }
};

inline constexpr int kCommunityReward = 10;

bool HasVisitedCommunity();

/// Opens the community's page. The first visit of an install earns a few coins, which fly from `trigger`.
void VisitCommunity(Ref<SceneObject> trigger);

}  // namespace Corvane::Quarrow::Scripts::UI
