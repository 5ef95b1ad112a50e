#pragma once

#include "platform/widgets/Control.h"

class TextWidget;
struct Keystroke;

// One line that the player can type in. A click starts the edit; Enter, Back or a press elsewhere ends it.
class TextField final : public Control, public LayoutRule {
public:
    Handle<TextWidget> label;
    // Active while the field is empty and not being edited.
    Handle<SceneObject> placeholder;
    // A child of the label.
    Handle<WidgetRect> caret;
    // Limits the text, in characters, whether typed or set. With 0 there is no limit.
    size_t maxLength = 0;
    // Takes only letters and digits of ASCII, and makes the letters capitals. What SetText gives keeps to these rules
    // as well.
    bool isCode = false;

    // For every change, whether by the player or by SetText.
    WidgetEvent<const std::string&> changed;
    WidgetEvent<const std::string&> editEnded;

    const std::string& Text() const { return text; }
    void SetText(std::string newText);

    bool IsEditing() const { return isEditing; }
    void BeginEdit();
    void EndEdit();

    void Arrange() override;
    bool NoteInputs() override;
    void OnPointerDown(const PointerData& pointer) override;
    void OnDisable() override;

private:
    void OnFrame() override;
    void Take(const Keystroke& keystroke);
    void Insert(std::u32string& characters, std::string_view typed);

    std::string text;
    size_t caretIndex = 0;
    double lastActivity = 0; // Real time; the caret blinks from then on.
    bool isEditing = false;
    LayoutInputs<bool, std::string, size_t, Handle<TextWidget>, std::string, Handle<SceneObject>, Handle<WidgetRect>>
        inputs;
};
