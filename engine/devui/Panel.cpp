/*
 * Connects an ImGui session to the game's UI. `Awake` makes the session, which the other methods
 * need. In each `Update` the pointer and size are converted to the session's points and the
 * derived class draws its widgets; `Paint` then shows that frame, and the Inner methods report its
 * items with object paths and screen points.
 */
#include "engine/devui/Panel.h"

#include "engine/core/PerRun.h"
#include "engine/devui/Session.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/InputRouter.h"

namespace engine::devui {
namespace {

// The negative y turns ImGui's downward axis into the canvas's upward one: the point (10, 20) lies
// at (20, -40) from the top left.
constexpr Vec2 kPointInUnits{Session::kUnitsPerPoint, -Session::kUnitsPerPoint};

PerRun<Ref<Panel>> lastTyping;

}  // namespace

Panel::Panel() = default;
// Defined here because destroying the `unique_ptr` needs the complete `Session`, which the header
// only declares.
Panel::~Panel() = default;

void Panel::Awake() {
    Object().AddComponent<ui::Blocker>();
    _session = std::make_unique<Session>();
}

void Panel::Update() {
    const Vec2 screenPoint = Input::PointerPosition();
    const bool isOver = ui::HitTest(screenPoint).Get() == &Object();
    // The owner is settled at the press. A drag that began here stays ours when it leaves the
    // panel, and one from elsewhere stays foreign when it crosses.
    if (Input::WasPointerPressed()) _isPressOurs = isOver;

    // A tap shorter than a frame counts as held for this one.
    const bool isDown = Input::IsPointerHeld() || Input::WasPointerPressed();
    const Vec2 local = Object().ToLocal({ui::CanvasSpace::FromScreen(screenPoint), 0});
    const Session::Pointer pointer{(local - TopLeft()) / kPointInUnits, isDown, isDown ? _isPressOurs : isOver};
    _session->RunFrame(Rect().Size() / Session::kUnitsPerPoint, pointer, [this](Gui& gui) { Draw(gui); });
    if (_session->IsTyping()) *lastTyping = this;
}

bool Panel::IsTyping() {
    const Panel* panel = lastTyping->Get();
    // A hidden panel runs no frames, so its session may still say that it is typing. Hence the
    // check that it is active.
    return panel && panel->IsActiveAndEnabled() && panel->_session->IsTyping();
}

void Panel::Paint(ui::Painter& painter) {
    _session->Paint(painter, TopLeft());
}

std::vector<ui::Survey::VisibleText> Panel::InnerTexts() const {
    std::vector<ui::Survey::VisibleText> texts;
    for (const Gui::Item& item : _session->Items()) {
        if (!item.text.empty()) texts.push_back({Object().Path() + "/" + item.path, item.text});
    }
    return texts;
}

std::vector<ui::Survey::ReachableControl> Panel::InnerControls() const {
    std::vector<ui::Survey::ReachableControl> controls;
    for (const Gui::Item& item : _session->Items()) {
        if (!item.center) continue;
        const Vec3 onCanvas = Object().ToWorld({TopLeft() + *item.center * kPointInUnits, 0});
        // Rounded before the hit test, so that the pixel tested is the one reported. A control
        // covered by something else is left out.
        const Vec2 screenPoint = glm::round(ui::CanvasSpace::ToScreen(onCanvas));
        if (ui::HitTest(screenPoint).Get() == &Object())
            controls.push_back({Object().Path() + "/" + item.path, screenPoint});
    }
    return controls;
}

Vec2 Panel::TopLeft() const {
    const Bounds2 bounds = Rect().LocalBounds();
    return {bounds.min.x, bounds.max.y};
}

}  // namespace engine::devui
