#pragma once

#include <memory>
#include <span>

#include "engine/devui/Gui.h"

struct ImGuiContext;

namespace engine::ui {
class Painter;
}

namespace engine::devui {

class Typeface;

/// The Dear ImGui context behind one panel. It works in points, with y down from the panel's top left corner.
class Session {
public:
    static constexpr float kUnitsPerPoint = 2;

    struct Pointer {
        Vec2 position;
        bool isDown = false;
        /// False while the pointer is another control's.
        bool isOurs = false;
    };

    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    void RunFrame(Vec2 size, const Pointer& pointer, const std::function<void(Gui&)>& draw);

    /// Paints the last frame, with its top left corner at `origin` of the graphic being painted.
    void Paint(ui::Painter& painter, Vec2 origin) const;

    std::span<const Gui::Item> Items() const { return _gui._items; }
    bool IsTyping() const;

private:
    void ScrollWithFinger();

    std::shared_ptr<Typeface> _typeface;
    ImGuiContext* _context;  // owned
    Gui _gui;
};

}  // namespace engine::devui
