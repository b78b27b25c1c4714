#pragma once

#include "engine/ui/Text.h"
#include "game/ui/settings/WebLinks.h"

namespace Corvane::Quarrow::Scripts::UI {

/// The home screen's button to the community, which promises a reward until the first visit.
class FacebookBtn final : public Component {
public:
    Ref<SceneObject> claimCoin;
    Ref<ui::Text> likeText;

    void OnClick() {
        VisitCommunity(Object());
        ShowVisited();
    }

    void Fields(FieldTable& table) override { ENGINE_FIELDS(table, claimCoin, likeText); }

private:
    void OnEnable() override {
        if (HasVisitedCommunity()) ShowVisited();
    }

    void ShowVisited() {
        claimCoin->SetActive(false);
        likeText->SetText("Visit");
    }
};

}  // namespace Corvane::Quarrow::Scripts::UI
