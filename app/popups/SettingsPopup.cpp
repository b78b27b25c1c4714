/*
 * Builds one card that serves as both the pause menu and the home screen's settings. AddPausePart
 * and AddHomePart each fill the same body with a column of their own, so the two are meant to be
 * shown one at a time, and the SettingsPanel gets both roots. Each column has its own copy of the
 * switches and of the quality row, and the two copies of a switch call the same handler. The
 * title, the version text and the close button are shared.
 */
#include "app/popups/SettingsPopup.h"

#include "app/widgets/Widgets.h"
#include "engine/render/Quality.h"
#include "game/data/save/DataManager.h"
#include "game/ui/hud/GameplayUI.h"
#include "game/ui/settings/GraphicQualityChoice.h"
#include "game/ui/settings/WebLinks.h"

namespace app {
namespace {

using UI::SettingsPanel;

constexpr float kRowWidth = 740;
// The fullest home column takes three switches of 136, the graphics row of 206, links of 104 and
// deletion of 100, with five gaps of 18: 908 in all, so another row has little room in the card's
// 1000.
constexpr float kSpacing = 18;

// The label is used three times, as the row's object name, its icon's name and its text, so a new
// label also needs an icon of that name. The handler is a SettingsPanel method that takes the new
// state.
SettingsPanel::ToggleButton& AddSwitchRow(SettingsPanel& settings, ui::Node part, std::string name,
                                          std::string_view label, void (SettingsPanel::*onChange)(bool)) {
    const ui::Image& row = AddImage(part, std::string(label), theme::Chrome("Well"), ui::Centered({kRowWidth, 136}));
    AddIcon(row, label, ui::At(ui::Anchor::kLeft, {82, 0}, {96, 96}));
    AddBodyText(row, "Label", label, 54, ui::Fill({.left = 156, .right = 240})).align = ui::Anchor::kLeft;
    auto& toggle = AddToggle(row, std::move(name), ui::At(ui::Anchor::kRight, {-122, 0}, {196, 100}));
    toggle.OnValueChanged.Add(&settings, onChange);
    return toggle;
}

void AddQualityOption(UI::GraphicQualityChoice& choice, std::string_view name) {
    const int level = static_cast<int>(choice.options.size());
    const auto count = static_cast<float>(render::Quality::Names().size());
    // Each option takes an equal slice of the width through its anchors: with four names, level 1
    // would run from 0.25 to 0.5.
    const float left = static_cast<float>(level) / count;
    auto& option = ui::Add<UI::GraphicSettingButton>(choice, fmt::format("SetQuality{}", level),
                                                     {.anchors = {{left, 0}, {left + 1 / count, 1}}});
    // Fully transparent at first, so no option looks chosen until one is marked.
    option.bgImage = AddImage(option, "Chosen", theme::Chrome("Button", Tone::Blue), ui::Fill(), kWhite.WithAlpha(0));
    option.text = AddBodyText(option, "Label", name, 38, ui::Fill({.left = 8, .right = 8, .bottom = 10}));
    option.text->wraps = false;
    option.selectedMaterial = theme::kOutline;
    MakeButton(option).OnClick(choice, &UI::GraphicQualityChoice::SetQuality, level);
    // The next call takes its level from the size of this list, so each option must join it, in
    // the order of the names.
    choice.options.emplace_back(option);
}

void AddGraphicsRow(ui::Node part) {
    const ui::Image& row = AddImage(part, "Graphics", theme::Chrome("Well"), ui::Centered({kRowWidth, 206}));
    AddBodyText(row, "Label", "Graphics", 48, ui::TopBand(92));
    auto& choice =
        ui::Add<UI::GraphicQualityChoice>(row, "Options", ui::Fill({.left = 18, .top = 88, .right = 18, .bottom = 14}));
    for (std::string_view name : render::Quality::Names()) AddQualityOption(choice, name);
}

void AddPausePart(SettingsPanel& settings, ui::Node body) {
    const ui::LayoutGroup& part = AddColumn(body, "inGamePanel", kSpacing, ui::Fill({.bottom = 40}));
    settings.inGamePanel = part.Object();
    settings.sfxToggle1 = AddSwitchRow(settings, part, "sfxToggle1", "Sound", &SettingsPanel::ToggleSFX);
    settings.musicToggle1 = AddSwitchRow(settings, part, "musicToggle1", "Music", &SettingsPanel::ToggleMusic);
    settings.hapticToggle1 = AddSwitchRow(settings, part, "hapticToggle1", "Haptics", &SettingsPanel::ToggleHaptic);
    AddGraphicsRow(part);

    // The buttons of 320 and 390 and the gap of 24 make 734, just inside the row's 740.
    const ui::LayoutGroup& ways = AddRow(part, "Ways", 24, ui::Centered({kRowWidth, 180}));
    settings.expandedContent =
        AddButton(ways, "ReturnHome", {.tone = Tone::Red, .label = "Home"}, ui::Centered({320, 150}))
            .OnClick(settings, &SettingsPanel::ReturnHome);
    AddButton(ways, "Close", {.label = "Resume"}, ui::Centered({390, 150})).OnClick(settings, &SettingsPanel::Close);
}

void AddLinks(SettingsPanel& settings, ui::Node part) {
    const UI::WebLinks& links = UI::WebLinks::Instance();
    // A link without an address gets no button. With neither, the row is not made at all, which
    // spares the column an empty gap.
    if (links.communityUrl.empty() && links.privacyPolicyUrl.empty()) return;
    const ui::LayoutGroup& row = AddRow(part, "Links", 20, ui::Centered({kRowWidth, 104}));
    // Two of these and the gap of 20 fill the 740 exactly.
    const ui::Place place = ui::Centered({360, 104});
    if (!links.communityUrl.empty())
        AddButton(row, "Community", {Tone::Blue, "Community", "Join us"}, place)
            .OnClick(settings, &SettingsPanel::Community);
    if (!links.privacyPolicyUrl.empty())
        AddButton(row, "PrivacyPolicy", {Tone::Blue, "Privacy", "Privacy"}, place)
            .OnClick(settings, &SettingsPanel::PrivacyPolicy);
}

void AddHomePart(SettingsPanel& settings, ui::Node body) {
    const ui::LayoutGroup& part = AddColumn(body, "outMenuPanel", kSpacing, ui::Fill({.bottom = 40}));
    settings.outMenuPanel = part.Object();
    settings.sfxToggle2 = AddSwitchRow(settings, part, "sfxToggle2", "Sound", &SettingsPanel::ToggleSFX);
    settings.musicToggle2 = AddSwitchRow(settings, part, "musicToggle2", "Music", &SettingsPanel::ToggleMusic);
    settings.hapticToggle2 = AddSwitchRow(settings, part, "hapticToggle2", "Haptics", &SettingsPanel::ToggleHaptic);
    AddGraphicsRow(part);
    AddLinks(settings, part);
    // A deletion begins on the game server, so without one it could only fail.
    if (DataManager::Instance().saveType != SaveType::Cloud) return;
    AddButton(part, "DeleteCloudData", {Tone::Red, "Trash", "Delete my data"}, ui::Centered({480, 100}))
        .OnClick(settings, &SettingsPanel::DeleteCloudData);
}

}  // namespace

void AddSettingsPanel(UI::UniversalUI& universalUI, UI::GameplayUI& hud) {
    const Popup popup = AddPopup(universalUI, "SettingsPanel", {.size = {800, 1000}, .ribbon = Tone::Blue});
    auto& settings = popup.root->AddComponent<SettingsPanel>();
    settings.universalUI = universalUI;
    settings.gameplayUI = hud;
    settings.titleText = popup.title;
    AddPausePart(settings, popup.body);
    AddHomePart(settings, popup.body);
    settings.versionText = AddBodyText(popup.body, "versionText", "", 32, ui::BottomBand(64));
    AddCloseButton(popup).OnClick(settings, &SettingsPanel::Close);
    universalUI.settingsPanel = settings;
}

}  // namespace app
