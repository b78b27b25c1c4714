#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/scene/Template.h"
#include "game/flow/PendingStep.h"
#include "game/ui/shop/ShopItemUI.h"

namespace Corvane::Quarrow::Scripts::UI {

/// The reward reveal: it shows a list of rewards, and grants them when the player goes on. A pause or quit before that
/// grants them too, and either way each is granted once. Its object is active at first, so that it wakes up and
/// listens.
class IAPSuccessPanel final : public Component {
public:
    Ref<SceneObject> thanksText;
    /// There only while it can act. It has an effect of its own.
    Ref<SceneObject> continueButton;
    /// Rewards beyond these are granted unseen.
    std::vector<Ref<ui::Rect>> slots;
    Template shopItemUITemplate;
    Template shopItemAppearParticles;
    Template shopItemDisappearParticles;

    /// Waits its turn behind a reveal that is still on screen. `onComplete` may be empty.
    void ShowPanel(const std::vector<ShopItemData>& shopItemDatas, const std::function<void()>& onComplete,
                   bool showThanks);
    void OnContinue();

    /// Grants one reward. Coins fly to the counter from `origin`, if there is one.
    static void UseItem(const ShopItemData& reward, Ref<SceneObject> origin);

    void Fields(FieldTable& table) override {
        ENGINE_FIELDS(table, thanksText, continueButton, slots, shopItemUITemplate, shopItemAppearParticles,
                      shopItemDisappearParticles);
    }

private:
    struct Reveal {
        std::vector<ShopItemData> rewards;
        /// One for each reward.
        std::vector<PendingStep> grants;
        std::function<void()> onComplete;
        bool showThanks;
    };

    void Awake() override;
    void Start() override;
    Task PlayReveals();
    Task ShowRewards(const Reveal& reveal);
    Task GrantRewards(const Reveal& reveal);
    void ShowCell(const ShopItemData& reward, ui::Rect& slot);
    void RemoveCell(Ref<SceneObject> cell);

    /// The first is the one on screen.
    std::deque<Reveal> _reveals;
    std::vector<Ref<SceneObject>> _shopItems;
    std::vector<Ref<SceneObject>> _spawnedParticles;
    /// False only while Continue can act.
    bool _isEnded = true;
};

}  // namespace Corvane::Quarrow::Scripts::UI
