/*
 * Builds the bar of life and coin counters along the top of the screen. AddCounter makes the same
 * pill for both, then MakeLifeBox and MakeCoinBox add the game component to the pill's button
 * object and point it at the label, the icon and the effects. The bar is hidden when it is
 * returned, together with the coin box and both buttons.
 */
#include "app/popups/CurrencyBar.h"

#include "app/scenes/SortOrder.h"
#include "app/widgets/Widgets.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/effects/UIDropDown.h"
#include "game/ui/counters/LifeBox.h"

namespace app {
namespace {

constexpr Vec2 kCounterSize{400, 130};
constexpr float kFromTop = -104;
constexpr float kFlyingCoinSize = 58;

/// A dark pill with an icon over its left end and a plus over its right.
struct Counter {
    ButtonParts button;
    Ref<ui::Image> icon;
    Ref<ui::Text> label;
    Ref<SceneObject> plus;
};

Counter AddCounter(ui::Node bar, std::string name, std::string_view iconName, float x) {
    const ButtonParts button =
        MakeButton(ui::AddRect(bar, std::move(name), ui::At(ui::Anchor::kTopLeft, {x, kFromTop}, kCounterSize)));
    ui::Rect& look = ui::AddRect(button, "Look");
    // The button's own rect stays on the bar's canvas at 90 while everything drawn goes to 300, so
    // a popup canvas at 100 lies between the two.
    look.Object().AddComponent<ui::Canvas>(SortOrder::kCurrencyBar);
    AddImage(look, "Pill", theme::Chrome("Track"), ui::Fill({.left = 56, .top = 20, .right = 20, .bottom = 20}));
    ui::Text& label = AddLabel(look, "Text", "", 52, ui::Fill({.left = 126, .right = 96}));
    ui::Image& plus =
        AddImage(look, "Add", theme::Chrome("Button", Tone::Green), ui::At(ui::Anchor::kRight, {-48, -3}, {90, 96}));
    AddIcon(plus, "Plus", ui::At({0, 6}, {60, 60}));
    return {button, AddIcon(look, iconName, ui::At(ui::Anchor::kLeft, {62, 0}, {122, 122})), label, plus.Object()};
}

void BuildFlyingCoin(SceneObject& coin) {
    ui::SetPlace(coin, ui::Centered(Vec2(kFlyingCoinSize)));
    // A negative inset grows the glow by 29 on each side, to 116 across, twice the coin.
    AddIcon(coin, "Glow", ui::Inset(-kFlyingCoinSize / 2)).color = theme::kGold;
    AddIcon(coin, "Coin");
}

void MakeLifeBox(const Counter& counter) {
    auto& box = counter.button.button->Object().AddComponent<UI::LifeBox>();
    // The number of lives goes on the heart itself, which leaves the pill's label free for the
    // time.
    box.lifeText = AddLabel(counter.icon, "Count", "", 56, ui::Fill({.bottom = 10}));
    box.timeText = counter.label;
    box.infiniteSprite = theme::Icon("HeartInfinite");
    box.normalSprite = theme::Icon("Heart");
    box.icon = counter.icon;
}

UI::CoinBox& MakeCoinBox(const Counter& counter) {
    auto& box = counter.button.button->Object().AddComponent<UI::CoinBox>();
    box.coinText = counter.label;
    box.coinEffectTemplate = Template("FlyingCoin", BuildFlyingCoin);
    box.iconTransform = counter.icon->Object();
    box.spawnCoinEffect = Template("CoinBurst", [](SceneObject& burst) { MakeSparkleBurst(burst, 220); });
    box.coinReceiveEffect = MakeSparkleBurst(counter.icon->Object().AddChild("Flash"), 90);
    // The flash stays under the icon for good, so it must not go off just because the bar is
    // shown.
    box.coinReceiveEffect->settings.playsOnEnable = false;
    box.shopSign = counter.plus;
    return box;
}

}  // namespace

CurrencyBar AddCurrencyBar(ui::Node parent) {
    SceneObject& bar = Hidden(ui::AddRect(parent, "currencyBox", ui::TopBand(200))).Object();
    bar.AddComponent<ui::Canvas>(SortOrder::kCurrencyButtons);
    bar.AddComponent<Norviks::Runtime::UI::UIDropDown>();

    // Offsets are to the middle of a pill: 400 wide, they span 36 to 436 and 466 to 866, with a
    // gap of 30.
    const Counter lives = AddCounter(bar, "LifeBox", "Heart", 236);
    const Counter coins = AddCounter(bar, "coinBox", "Coin", 666);
    MakeLifeBox(lives);
    return {bar, MakeCoinBox(coins), lives.button, coins.button};
}

}  // namespace app
