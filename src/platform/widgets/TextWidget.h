#pragma once

#include "platform/widgets/PaintedWidget.h"

#include <memory>
#include <string>

struct TextBlock;

// Shows UTF-8 text exactly as it is given: there is no markup, so a player's name is safe in it. The characters of
// Icons.h may stand among the letters. Sizes are layout units.
class TextWidget final : public PaintedWidget, public LayoutRule {
public:
    // Which sides of the rectangle take the size of the text.
    enum class Fit { Nothing, Width, Height };

    std::string text;
    float size = 48;
    // The text shrinks to fit its rectangle, down to this fraction of its size. With 1 it never does.
    float minShrink = 0.4f;
    bool wraps = false;
    Vec2 alignment = Anchor::center;
    float lineSpacing = 1;
    Fit fit = Fit::Nothing;

    // Both are fractions of the size. The drop repeats the outline that far below the letters.
    float outline = 0;
    float drop = 0;
    Color outlineColor = Color::black;

    // Bends the text round a centre this far below the middle of the rectangle; above it if negative.
    float arcRadius = 0;

    // After wrapping and shrinking.
    Vec2 TextSize() const;
    float FittedSize() const;
    // Where the caret stands before a character of a single line, in the object's own space.
    float CaretX(size_t characterIndex) const;

    void Arrange() override;
    bool NoteInputs() override;
    void Paint(WidgetPainter& painter) override;

private:
    const TextBlock& Block() const;
    Vec2 LineOrigin(size_t line) const;
    // For the looks that the block was last painted with.
    void BuildMeshes(TextBlock& shown) const;

    mutable std::shared_ptr<TextBlock> block;
    mutable bool hasWarnedOfOverflow = false;
    LayoutInputs<bool, std::string, float, float, bool, float, float, float, Fit> inputs;
};

// Gives the text on its object the translation of a term as it wakes.
class LocalizedText final : public Component {
public:
    std::string term; // "Group/Id"

    void OnWake() override;
};
