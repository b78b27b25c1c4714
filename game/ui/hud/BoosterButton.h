#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/content/ShopItem.h"
#include "game/gameplay/session/IBoosterButton.h"

namespace Corvane::Quarrow::Scripts {

namespace UI {
class GameplayUI;
}

/// One button of the booster bar. A tap uses the booster, offers more when none is left, or refuses while locked.
class BoosterButton final : public Component, public IBoosterButton {
public:
    /// 0 freeze, 1 hammer, 2 wand.
    int boosterIndex = 0;
    Ref<UI::GameplayUI> gameplayUI;
    Ref<ui::Image> icon;
    ui::Sprite unlockedSprite;
    ui::Sprite lockedSprite;
    Ref<SceneObject> locked;
    Ref<ui::Text> lockedLevel;
    Ref<SceneObject> addIcon;
    /// Its parent is the count badge.
    Ref<ui::Text> count;
    Ref<SceneObject> vfxUnlocked;
    Ref<ui::Image> fillImage;
    Ref<SceneObject> arrow;
    Ref<SceneObject> countBox;
    /// Stands in for the count box from an unlock or a purchase to the next use.
    Ref<SceneObject> freeTittle;
    ItemRef boosterItem;
    bool shouldBeLockedWhenUsingOtherBooster = false;

    int BoosterIndex() const { return boosterIndex; }

    void UpdateVisual();
    void ActivateBooster();
    void UpdateFill(float fillAmount, int secondLeft) override;
    void UnlockAnimation();
    void EnableArrow(bool enable) { arrow->SetActive(enable); }

    void Fields(FieldTable& table) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Use();
    void OfferMore();
};

}  // namespace Corvane::Quarrow::Scripts
