#pragma once

#include <memory>

#include "engine/devui/Gui.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Survey.h"

namespace engine::devui {

class Session;

/// The base of a developer panel: a UI graphic that fills its rectangle with immediate-mode widgets. It takes its place
/// among the canvases like any other, swallows the taps on it, and costs nothing until it is first shown.
class Panel : public ui::Graphic, public ui::Survey::Source {
public:
    Panel();
    ~Panel() override;

    /// Whether a field of any panel has the keyboard. Keyboard shortcuts should rest meanwhile.
    static bool IsTyping();

    void Paint(ui::Painter& painter) override;

    std::vector<ui::Survey::VisibleText> InnerTexts() const override;
    std::vector<ui::Survey::ReachableControl> InnerControls() const override;

protected:
    /// Once in every frame in which the panel is active.
    virtual void Draw(Gui& gui) = 0;

private:
    void Awake() final;
    void Update() final;
    Vec2 TopLeft() const;

    std::unique_ptr<Session> _session;
    bool _isPressOurs = false;
};

}  // namespace engine::devui
