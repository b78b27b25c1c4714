#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

/// A line around letters. Lengths are in ems; a width above 0.2 is more than the glyphs can give.
struct Outline {
    Color color = kClear;
    float width = 0;
    /// How far the line is drawn out below the letters, like a button's lip.
    float drop = 0;
};

/// Rich text in a rectangle; see `text::ParseRichText` for the tags. Tags override `color`, except for its alpha.
class Text final : public Graphic {
public:
    float fontSize = 48;
    Vec2 align = Anchor::kCenter;
    bool wraps = false;
    bool shrinksToFit = true;
    /// Without it, tags are shown as they stand.
    bool isRich = true;

    Outline outline;
    /// Takes the place of `outline` where a tag gives the colour.
    std::optional<Outline> accentOutline;

    /// Above 0, the letters pop in one after another, so many seconds apart, when the text is set or enabled.
    float letterDelay = 0;

    /// With its tags.
    const std::string& Content() const { return _content; }
    void SetText(std::string_view content);
    void SetNumber(int number) { SetText(std::to_string(number)); }

    /// The text as it is set in the rectangle now.
    const text::TextLayout& Layout();

    /// The size that the text needs at full size; with `wraps`, at the rectangle's width.
    Vec2 PreferredSize();

    void Paint(Painter& painter) override;
    void Fields(FieldTable& table) override;

private:
    /// A layout, with what it was made from.
    struct Cached {
        text::TextLayout layout;
        text::LayoutOptions options;
        float fontSize = 0;
        bool isRich = false;
        bool isStale = true;
    };

    enum class Layer { Drop, Outline, Face };

    void OnEnable() override;
    const text::TextLayout& Refresh(Cached& cached, const text::LayoutOptions& options) const;
    void PaintLayer(Painter& painter, Layer layer);
    float LetterScale(int index) const;
    /// The room that the outline takes on each side.
    Vec2 Margin() const { return {outline.width * fontSize, 0}; }

    std::string _content;
    Cached _fitted;
    Cached _preferred;
    double _shownAt = 0;
};

}  // namespace engine::ui
