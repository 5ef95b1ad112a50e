/*
 * Edits a single line of text and shows it through a label, a placeholder and a blinking caret.
 * BeginEdit asks Input for typing, OnFrame hands each keystroke to Take, and EndEdit gives typing
 * back. Take works on a decoded copy and stores it through SetText, which filters it with Insert
 * as it does text set from outside. The caret index counts characters, not bytes.
 */
#include "platform/widgets/TextField.h"

#include "platform/base/Strings.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "platform/widgets/TextWidget.h"
#include "platform/widgets/Widgets.h"

namespace {

constexpr double blinkSeconds = 0.5;

bool IsAsciiLetterOrDigit(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

void TextField::SetText(std::string newText) {
    // Only what could have been typed, so that a stored text of any length or bytes still fits the field.
    std::u32string characters;
    // Insert writes at caretIndex, so it must be 0 while the empty string is refilled. The old
    // place then returns, cut to the new length.
    const size_t caret = std::exchange(caretIndex, 0);
    Insert(characters, newText);
    caretIndex = std::min(caret, characters.size());
    newText = EncodeUtf8(characters);
    if (newText == text)
        return;
    text = std::move(newText);
    Arrange();
    changed.Invoke(text);
}

void TextField::BeginEdit() {
    if (isEditing || !IsUsable())
        return;
    isEditing = true;
    caretIndex = DecodeUtf8(text).size();
    lastActivity = Time::RealNow();
    Engine::Get<Input>().wantsTyping = true;
    Arrange();
}

void TextField::EndEdit() {
    // Clearing the flag first makes a repeated call do nothing, even from a listener of editEnded.
    if (!std::exchange(isEditing, false))
        return;
    Engine::Get<Input>().wantsTyping = false;
    Arrange();
    editEnded.Invoke(text);
}

void TextField::Arrange() {
    if (TextWidget* shown = label.Get()) {
        shown->text = text;
        // The label must take the new text before CaretX is asked for a place in it.
        shown->Arrange();
    }
    if (SceneObject* hint = placeholder.Get())
        if (const bool show = text.empty() && !isEditing; hint->IsActiveSelf() != show)
            hint->SetActive(show);
    if (WidgetRect* bar = caret.Get()) {
        // Time counts from the last keystroke, so the caret shows while typing: on at 0.3 seconds,
        // off at 0.7, on again at 1.2.
        const bool blinksOn = isEditing && std::fmod(Time::RealNow() - lastActivity, 2 * blinkSeconds) < blinkSeconds;
        if (bar->Object().IsActiveSelf() != blinksOn)
            bar->Object().SetActive(blinksOn);
        if (const TextWidget* shown = label.Get(); shown && blinksOn) {
            // The caret's anchors sit in the middle of the label.
            const Rect area = shown->Rectangle().Area();
            bar->SetAnchors(Anchor::center, Anchor::center)
                .SetAnchoredPosition({shown->CaretX(caretIndex) - area.Center().x, bar->AnchoredPosition().y});
        }
    }
}

bool TextField::NoteInputs() {
    const TextWidget* shown = label.Get();
    // The label's own text is noted too, so a change made to it directly is noticed and Arrange
    // can put the field's text back.
    const bool hasNew =
        inputs.Note(IsRunning(), text, caretIndex, label, shown ? shown->text : std::string(), placeholder, caret);
    // While it is edited, its caret blinks on the clock.
    return hasNew || isEditing;
}

void TextField::OnPointerDown(const PointerData& pointer) {
    Control::OnPointerDown(pointer);
    BeginEdit();
}

void TextField::OnDisable() {
    Control::OnDisable();
    // Without this, Input would still be asked for typing after the field is gone from use.
    EndEdit();
}

void TextField::OnFrame() {
    if (!isEditing)
        return;
    const Input& input = Engine::Get<Input>();
    // A press on the field itself keeps the edit going, as the router then selects this object.
    if (!IsUsable() || (input.PointerWentDown() && Engine::Get<Widgets>().Selected().Get() != &Object())) {
        EndEdit();
        return;
    }
    for (const Keystroke& keystroke : input.Keystrokes()) {
        Take(keystroke);
        // Enter or Escape ended the edit, and the rest of the step's keystrokes are dropped.
        if (!isEditing)
            return;
    }
    // Needed even without keystrokes, for the blinking, and after caret moves, which leave the
    // text as it was so that SetText returns early.
    Arrange();
}

void TextField::Take(const Keystroke& keystroke) {
    std::u32string characters = DecodeUtf8(text);
    // An index past the end would make erase or insert throw.
    caretIndex = std::min(caretIndex, characters.size());
    lastActivity = Time::RealNow();
    switch (keystroke.key) {
    case Key::Enter:
    case Key::Escape:
        EndEdit();
        return;
    case Key::Backspace:
        // With the caret at 2 in "abc", this removes "b" and leaves the caret at 1.
        if (caretIndex > 0)
            characters.erase(--caretIndex, 1);
        break;
    case Key::Delete:
        if (caretIndex < characters.size())
            characters.erase(caretIndex, 1);
        break;
    case Key::Left:
        caretIndex -= caretIndex > 0 ? 1 : 0;
        break;
    case Key::Right:
        caretIndex += caretIndex < characters.size() ? 1 : 0;
        break;
    case Key::Home:
        caretIndex = 0;
        break;
    case Key::End:
        caretIndex = characters.size();
        break;
    default:
        Insert(characters, keystroke.text);
        break;
    }
    SetText(EncodeUtf8(characters));
}

void TextField::Insert(std::u32string& characters, std::string_view typed) {
    for (char32_t c : DecodeUtf8(typed)) {
        // One line: no controls, no line breaks, and nothing that is not a character.
        if (c < 0x20 || c == 0x7F || c == 0xFFFD || (c >= 0x80 && c < 0xA0))
            continue;
        // A code keeps ASCII letters and digits, in capitals: "a-7" becomes "A7".
        if (isCode) {
            if (!IsAsciiLetterOrDigit(c))
                continue;
            if (c >= 'a' && c <= 'z')
                c = c - 'a' + 'A';
        }
        // A maxLength of 0 sets no limit. In a full field the rest of the input is dropped.
        if (maxLength > 0 && characters.size() >= maxLength)
            return;
        // The caret moves along, so "bc" typed at 1 in "ad" gives "abcd" with the caret at 3.
        characters.insert(caretIndex++, 1, c);
    }
}
