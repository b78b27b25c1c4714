#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/Prelude.h"

namespace Corvane::Quarrow::Scripts::UI {

class TabGroup;

/// One tab of a `TabGroup` above it. Its icon rises and comes to life while the tab is the chosen one.
class TabButton final : public Component {
public:
    Ref<animation::Animator> iconSkeletonGraphic;
    /// What the names of the icon's animations begin with.
    std::string skinName;
    float anchorOffsetWhenActive = 0;
    Ref<ui::Text> tabText;
    Color activeTextColor;
    Color inactiveTextColor;

    void OnClick();
    void SetActive(bool isActive);

    void Fields(FieldTable& table) override {
        ENGINE_FIELDS(table, iconSkeletonGraphic, skinName, anchorOffsetWhenActive, tabText, activeTextColor,
                      inactiveTextColor);
    }

private:
    void Awake() override;
    void OnEnable() override;
    void PlayIcon(std::string_view suffix, bool loops);

    bool _isActive = false;
    float _iconAnchorPosY = 0;
    Ref<TabGroup> _tabGroup;
    Task _idleLoop;
    tween::Tween _iconMove;
};

}  // namespace Corvane::Quarrow::Scripts::UI
