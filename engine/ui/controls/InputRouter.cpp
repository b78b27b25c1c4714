/*
 * Turns the frame's pointer events and wheel into calls on controls. A press picks the frontmost
 * object and tells its responding controls, a movement may hand the touch over to a scroll view,
 * and a release ends either and may become a tap. One `Gesture` carries this from event to event:
 * `_target` is set while the touch belongs to the pressed object, `_dragged` once a view has taken
 * it.
 */
#include "engine/ui/controls/InputRouter.h"

#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/PerRun.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/controls/HitMap.h"
#include "engine/ui/controls/ScrollView.h"

namespace engine::ui {
namespace {

/// How far, in layout units, a finger may slip before a scroll view takes it for a drag.
constexpr float kDragThreshold = 24;

/// The innermost scroll view around `object` that would follow `movement`.
Ref<ScrollView> ScrollViewFor(Ref<SceneObject> object, Vec2 movement) {
    // Starts at the object itself, so a press on a view's own empty area can scroll it too.
    for (; object; object = object->Parent()) {
        const Ref<ScrollView> view = object->GetComponent<ScrollView>();
        if (view && view->Responds() && view->Follows(movement)) return view;
    }
    return {};
}

/// One touch, from its press to its release.
class Gesture {
public:
    void Press(const PointerEvent& event) {
        // Closes a gesture whose release never came, so that its controls are not left pressed.
        LetGo(event);
        _start = event.canvasPoint;
        _target = HitTest(event.screenPoint);
        if (!_target) return;
        for (Component& component : _target->Components()) {
            if (auto* control = dynamic_cast<Control*>(&component); control && control->Responds())
                _pressed.emplace_back(control);
        }
        Tell(_pressed, [&](Control& control) { control.OnPress(event); });
    }

    void Move(const PointerEvent& event) {
        const Vec2 movement = event.canvasPoint - _start;
        if (_target && glm::length(movement) > kDragThreshold) {
            if (const Ref<ScrollView> view = ScrollViewFor(_target, movement)) {
                // Releases the pressed controls and clears `_target`, so the release that ends the
                // drag cannot count as a tap. It clears `_dragged` as well, so the view is stored
                // only afterwards.
                LetGo(event);
                _dragged = view;
                // Starting at the threshold avoids a jump: after a slip of 30 units the drag
                // begins at 24, and the content is pulled by the remaining 6.
                view->BeginDrag(_start + glm::normalize(movement) * kDragThreshold);
            }
        }
        if (_dragged) _dragged->Drag(event.canvasPoint);
    }

    void Release(const PointerEvent& event) {
        // This test and the copy below come before `LetGo`, which clears what they read.
        const bool isTap = _target && HitTest(event.screenPoint) == _target;
        const std::vector<Ref<Control>> pressed = _pressed;
        LetGo(event);
        if (!isTap) return;
        Tell(pressed, [](Control& control) {
            // Asked again, as a release handler or an earlier tap may have locked the control.
            if (control.Responds()) control.OnTap();
        });
    }

private:
    static void Tell(const std::vector<Ref<Control>>& controls, const auto& tell) {
        for (const Ref<Control>& control : controls) {
            if (control) Guarded("a control", [&] { tell(*control); });
        }
    }

    void LetGo(const PointerEvent& event) {
        if (_dragged) _dragged->EndDrag();
        _dragged = nullptr;
        _target = nullptr;
        // The list is emptied before anyone is told, so that a press gets a single release.
        Tell(std::exchange(_pressed, {}), [&](Control& control) { control.OnRelease(event); });
    }

    Vec2 _start;
    Ref<SceneObject> _target;
    std::vector<Ref<Control>> _pressed;
    Ref<ScrollView> _dragged;
};

void RoutePointer(const Input::PointerEvent& input) {
    static PerRun<Gesture> gesture;
    const PointerEvent event{input.position, CanvasSpace::FromScreen(input.position)};
    switch (input.kind) {
        case Input::PointerEvent::Kind::Press: return gesture->Press(event);
        case Input::PointerEvent::Kind::Move: return gesture->Move(event);
        case Input::PointerEvent::Kind::Release: return gesture->Release(event);
    }
}

void RouteWheel() {
    const Ref<SceneObject> target = HitTest(Input::PointerPosition());
    // Vertical goes first: a vertical view further out wins over a nearer one that only scrolls
    // sideways.
    Ref<ScrollView> view = ScrollViewFor(target, {0, 1});
    if (!view) view = ScrollViewFor(target, {1, 0});
    if (view) view->Turn(Input::Wheel());
}

}  // namespace

Ref<SceneObject> HitTest(Vec2 screenPoint) {
    return HitMap().At(screenPoint);
}

void RouteInput() {
    for (const Input::PointerEvent& event : Input::PointerEvents())
        Guarded("the pointer", [&] { RoutePointer(event); });
    if (Input::Wheel() != 0) Guarded("the wheel", RouteWheel);
}

}  // namespace engine::ui
