/*
 * Checks three stages of text: markup split into runs of one size and colour, runs laid out as
 * glyphs in a box, and the distance field of a single glyph. Set joins the first two with a base
 * size of 40.
 */
#include <gtest/gtest.h>

#include "engine/text/TextLayout.h"

namespace engine::text {
namespace {

TextLayout Set(std::string_view markup, const LayoutOptions& options) {
    return LayOut(ParseRichText(markup, 40), options);
}

TEST(RichText, AcceptsUnclosedAndMisNestedTagsAndLeavesTheRestAsText) {
    const Color gold = Color::Rgb(0xFFEB04);
    struct Case {
        std::string_view markup;
        std::vector<text::Run> runs;
    };
    // A closing tag ends the latest open tag of its own kind, so c stays gold after the size
    // closes; surplus ones are dropped. 50% of 40 gives 20.
    const Case cases[] = {
        {"a<size=60><color=#FFEB04>b</size>c</color>d", {{"a", 40}, {"b", 60, gold}, {"c", 40, gold}, {"d", 40}}},
        {"Level\n<size=150>5", {{"Level\n", 40}, {"5", 150}}},
        {"<#FFEB04>a<size=50%>b</color></color></size></size>c", {{"a", 40, gold}, {"b", 20, gold}, {"c", 40}}},
        {"1 < 2 <u> <size=x> <size=nan> <#12> <", {{"1 < 2 <u> <size=x> <size=nan> <#12> <", 40}}},
        {"<b>a<i>b</b></i>", {{"ab", 40}}},
        {"<<color=yellow>a", {{"<", 40}, {"a", 40, gold}}},
    };
    for (const auto& [markup, runs] : cases) EXPECT_EQ(ParseRichText(markup, 40), runs) << markup;
}

TEST(TextLayout, WrapsAtBlanksIntoEvenCentredLines) {
    const float word = Set("keep", {}).size.x;
    // Two words and a blank fit into 2.5 words, three do not. A height of 0 sets no limit, so the
    // scale stays 1.
    const TextLayout layout = Set("keep keep keep", {.box = {word * 2.5f, 0}, .wrap = true});

    ASSERT_EQ(layout.lineCount, 2);
    EXPECT_EQ(layout.scale, 1);
    // Blanks have no glyph, so index 8 begins the third word. Centred, it starts at (2.5 - 1) / 2
    // = 0.75 words.
    const PlacedGlyph& lastWord = layout.glyphs[8];
    EXPECT_NEAR(lastWord.pen.x, word * 0.75f, 0.5f);
    EXPECT_LT(lastWord.pen.y, layout.glyphs[0].pen.y);

    // Three words would fit on the first line, but the fourth would be left alone.
    const TextLayout even = Set("keep keep keep keep", {.box = {word * 3.7f, 0}, .wrap = true});
    EXPECT_EQ(even.glyphs[8].pen.x, even.glyphs[0].pen.x) << "two words a line, not three and one";
}

TEST(TextLayout, ShrinksNoMoreThanItMustAndRatherThanSplitAWord) {
    const float width = Set("Congratulations", {}).size.x;
    // Wrapping cannot help a single word, so both ways halve it. Only with shrinking turned off is
    // the word split.
    for (const bool wrap : {false, true}) {
        const TextLayout layout = Set("Congratulations", {.box = {width / 2, 500}, .wrap = wrap});
        EXPECT_EQ(layout.lineCount, 1);
        EXPECT_NEAR(layout.scale, 0.5f, 0.01f);
    }
    EXPECT_LE(Set("Level\n<size=150>5", {.box = {500, 100}}).size.y, 100.1f);
    EXPECT_GT(Set("Congratulations", {.box = {width / 2, 0}, .wrap = true, .shrinkToFit = false}).lineCount, 1);
}

TEST(Font, MakesAFieldThatIsInsideOnTheStemAndOutsideAtTheEdge) {
    Font& font = Font::Instance();
    const GlyphField& stem = font.Field(font.Shape("l").front().id);
    const Bitmap picture = stem.ToBitmap();
    EXPECT_GT(picture.At(picture.Width() / 2, picture.Height() / 2).a, 150);
    EXPECT_LT(picture.At(0, picture.Height() / 2).a, 20);
    // A blank has nothing to draw and gets an empty field.
    EXPECT_TRUE(font.Field(font.Shape(" ").front().id).distances.empty());
}

}  // namespace
}  // namespace engine::text
