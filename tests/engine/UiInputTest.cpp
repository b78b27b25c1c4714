/*
 * Plays taps, drags, wheel steps and typed keys against a live canvas and checks which control
 * answers. Most handlers append to one shared string, heard, so its text shows who reacted and in
 * what order; TapAt hands that text back and empties it for the next check. Positions count from
 * the canvas centre, so a 200 by 200 button placed there covers -100 to 100 on both axes. Text,
 * keys and wheel steps are queued first and then need a frame to take effect.
 */
#include <gmock/gmock.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clip.h"
#include "engine/ui/Survey.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/EventTrigger.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/TextField.h"
#include "tests/support/Pointer.h"

namespace engine::ui {
namespace {

using namespace testing;

class UiInput : public Test {
protected:
    Button& AddButton(Node parent, const std::string& name, const Place& place = Centered({200, 200})) {
        auto& button = Add<Button>(parent, name, place);
        button.onClick.Add(button, [this, name] { heard += name; });
        return button;
    }

    /// A view 600 high on content 2000 high, with a button at the content's top and one out of sight.
    ScrollView& AddList() {
        // Centred on the canvas, the view spans y from 300 down to -300. The first button covers
        // 300 to -100 and the second -400 to -600, so the second lies inside the canvas but
        // outside the clip.
        auto& view = Add<ScrollView>(canvas, "List", Centered({600, 600}));
        view.Object().AddComponent<Clip>();
        view.content = AddRect(view, "Content", TopBand(2000));
        AddButton(view.content, "first", TopBand(400));
        AddButton(view.content, "below", At(Anchor::kTop, {0, -800}, {200, 200}));
        return view;
    }

    std::string TapAt(Vec2 point) {
        Pointer::Tap(point);
        // Text left over from an earlier press is returned too, so a check also catches clicks
        // that came before this tap.
        return std::exchange(heard, "");
    }

    static std::vector<std::string> Reachable() {
        std::vector<std::string> paths;
        for (const auto& control : Survey::Controls()) paths.push_back(control.path);
        return paths;
    }

    Canvas& canvas = CreateCanvas("S");
    std::string heard;
};

TEST_F(UiInput, ATapGoesToTheFrontmostControlBySiblingAndSortOrder) {
    Button& back = AddButton(canvas, "back");
    AddButton(canvas, "front", At({100, 0}, {200, 200}));
    // The buttons overlap between x = 0 and 100, where the later sibling wins; at -50 there is
    // just the back one.
    EXPECT_EQ(TapAt({50, 0}), "front");
    EXPECT_EQ(TapAt({-50, 0}), "back");

    Add<Blocker>(CreateCanvas("Popup", 10), "Blocker");
    EXPECT_EQ(TapAt({-50, 0}), "");

    // A nested canvas of order 50 lifts the button above the popup's 10. Once that component is
    // destroyed, the blocker covers the button again.
    const Ref<Canvas> lift = back.Object().AddComponent<Canvas>(50);
    EXPECT_THAT(Reachable(), ElementsAre("S/back"));
    EXPECT_EQ(TapAt({50, 0}), "back");
    DestroyImmediately(lift);
    EXPECT_EQ(TapAt({50, 0}), "");
}

TEST_F(UiInput, ALockedGroupSwallowsTapsAndATransparentOneLetsThemThrough) {
    AddButton(canvas, "behind");
    auto& group = Add<CanvasGroup>(canvas, "Group");
    AddButton(group, "inside");

    Pointer::Press({0, 0});
    // The lock falls between press and release, so a click must check the group again at release
    // and not rely on the state at the press.
    group.interactable = false;
    Pointer::Release({0, 0});
    EXPECT_EQ(heard + TapAt({0, 0}), "");
    EXPECT_THAT(Reachable(), IsEmpty());

    // The group stays locked here; it merely stops catching the pointer, which lets the tap reach
    // the button behind it.
    group.catchesPointer = false;
    EXPECT_EQ(TapAt({0, 0}), "behind");
}

TEST_F(UiInput, AReleaseElsewhereIsNoTapButStillReachesTheTrigger) {
    Button& button = AddButton(canvas, "tap");
    auto& trigger = button.Object().AddComponent<EventTrigger>();
    trigger.onPointerDown.Add(trigger, [this](const PointerEvent&) { heard += "down "; });
    trigger.onPointerUp.Add(trigger, [this](const PointerEvent&) { heard += "up "; });
    EXPECT_EQ(TapAt({0, 0}), "down up tap");

    Pointer::Press({0, 0});
    // The button ends at x = 100, so this release is well outside it. The up event still goes to
    // the object that was pressed, but no click follows.
    Pointer::Release({400, 0});
    EXPECT_EQ(std::exchange(heard, ""), "down up ");

    // The handler destroys the button whose click is still being delivered, so delivery must
    // survive losing its sender.
    button.onClick.Add(button, [&] { DestroyImmediately(button.Object()); });
    EXPECT_EQ(TapAt({0, 0}), "down up tap");
}

TEST_F(UiInput, ADragScrollsInsteadOfTappingAndGlidesOnToRestInsideItsRange) {
    ScrollView& view = AddList();
    EXPECT_THAT(Reachable(), ElementsAre("S/List/Content/first"));
    EXPECT_EQ(TapAt({0, -500}), "");

    Pointer::Press({0, -50});
    // The content travels up with the pointer, so press and release both land on the first button;
    // the drag alone must rule out the click.
    for (float y = 0; y <= 250; y += 50) Pointer::Move({0, y});
    Pointer::Release({0, 250});
    const float atRelease = view.content->AnchoredPosition().y;
    RunSeconds(4);
    EXPECT_EQ(heard, "");
    EXPECT_GT(view.content->AnchoredPosition().y, atRelease + 500);

    // Position 1 is the top, where the content's y is 0. Pulling 500 further down moves it by less
    // than 250, and after the release it springs back to exactly 1.
    view.SetVerticalPosition(1);
    Pointer::Press({0, 250});
    Pointer::Move({0, -250});
    EXPECT_THAT(view.content->AnchoredPosition().y, AllOf(Lt(-50), Gt(-250)));
    Pointer::Release({0, -250});
    RunSeconds(1.5);
    EXPECT_EQ(view.VerticalPosition(), 1);

    Input::QueueWheel(-100);
    RunFrames(1);
    // Content of 2000 in a view of 600 leaves a range of 1400, where the large wheel step is cut
    // off.
    EXPECT_EQ(view.content->AnchoredPosition().y, 1400);
}

TEST_F(UiInput, ATextFieldTakesKeysFromATapUntilAPressElsewhere) {
    auto& field = Add<TextField>(canvas, "Field", Centered({400, 100}));
    field.label = Add<Text>(field, "Label");
    field.onEndEdit.Add(field, [this](const std::string& text) { heard = text; });
    const auto type = [](std::string_view text) {
        Input::QueueText(text);
        RunFrames(1);
    };

    type("lost");
    Pointer::Tap({0, 0});
    type("12×");
    // The last character takes two bytes in UTF-8, and Backspace must remove both. The empty text
    // after it just runs the frame that delivers the key.
    Input::Queue({"Backspace", true});
    type("");
    EXPECT_EQ(TapAt({0, 400}), "12");
    type("lost");
    EXPECT_EQ(field.Content(), "12");
}

TEST_F(UiInput, TheSurveyListsOnlyTextsThatCanBeSeen) {
    const auto addText = [](Node parent, const std::string& name, Vec2 position = {}) -> SceneObject& {
        auto& text = Add<Text>(parent, name, At(position, {100, 50}));
        text.SetText("<size=20>" + name);
        return text.Object();
    };
    addText(canvas, "seen");
    addText(canvas, "offScreen", {700, 0});
    addText(canvas, "inactive").SetActive(false);
    addText(canvas, "shrunk").SetLocalScale(0);
    addText(canvas, "faded").AddComponent<CanvasGroup>().alpha = 0;
    // The content's middle lies 1000 below its top, at y = -700, far under the view's lower edge
    // at -300.
    addText(AddList().content, "scrolledAway");

    EXPECT_THAT(Survey::Texts(), ElementsAre(FieldsAre("S/seen", "<size=20>seen")));
}

}  // namespace
}  // namespace engine::ui
