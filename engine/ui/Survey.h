#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

/// What a player could read and tap on the screen now, from back to front. It needs no drawing.
namespace engine::ui::Survey {

struct VisibleText {
    std::string path;
    std::string text;  ///< with its tags
};

struct ReachableControl {
    std::string path;
    Vec2i screenPoint;  ///< a tap here reaches it
};

/// A component whose texts and controls are no objects of their own.
class Source {
public:
    virtual std::vector<VisibleText> InnerTexts() const = 0;
    virtual std::vector<ReachableControl> InnerControls() const = 0;

protected:
    ~Source() = default;
};

/// The texts that are not empty, faded out, scaled to nothing or out of view. Those in the world are left out, and
/// those behind a popup are not.
std::vector<VisibleText> Texts();

/// The buttons and text fields that would answer a tap.
std::vector<ReachableControl> Controls();

}  // namespace engine::ui::Survey
