/*
 * Keeps a number between two limits and shows it by the anchors of a fill and a knob. Presses and
 * drags turn the pointer's place into a value for SetValue, which stores it, lays out the parts
 * and then tells the listeners. Reading limits the value again, since the limits can change after
 * it was stored.
 */
#include "platform/widgets/Slider.h"

float Slider::Value() const {
    return Limited(value);
}

void Slider::SetValue(float wanted) {
    const float limited = Limited(wanted);
    if (limited == value)
        return;
    value = limited;
    Arrange();
    changed.Invoke(value);
}

bool Slider::NoteInputs() {
    return inputs.Note(IsRunning(), minValue, maxValue, wholeNumbers, value, fill, knob);
}

void Slider::Arrange() {
    const float share = Fraction();
    if (WidgetRect* bar = fill.Get())
        bar->SetAnchors({0, 0}, {share, 1}).SetOffsets({}, {});
    if (WidgetRect* handle = knob.Get())
        handle->SetAnchors({share, 0.5f}, {share, 0.5f}).SetAnchoredPosition({});
}

void Slider::OnPointerDown(const PointerData& pointer) {
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerData& pointer) {
    if (!IsUsable())
        return;
    // The knob's travel, or else the fill's, or else the whole slider.
    const WidgetRect* track = &Rectangle();
    // The parent is measured because the parts themselves move with the value.
    for (const WidgetRect* part : {knob.Get(), fill.Get()})
        if (part && part->Object().Parent())
            if (const auto* parent = part->Object().Parent()->Find<WidgetRect>()) {
                track = parent;
                break;
            }
    const auto local = track->ScreenToLocal(pointer.position);
    if (!local)
        return;
    const Rect area = track->Area();
    SetValue(Lerp(minValue, maxValue, InverseLerp(area.min.x, area.max.x, local->x)));
}

float Slider::Limited(float wanted) const {
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    // Sorted limits keep the clamp valid when minValue is the larger. With whole numbers and
    // limits 0.5 and 3.7, a wanted 3.7 rounds to 4 and comes back to 3.
    float limited = std::clamp(std::isnan(wanted) ? low : wanted, low, high);
    if (wholeNumbers)
        limited = std::clamp(static_cast<float>(RoundToInt(limited)), std::ceil(low), std::floor(high));
    return limited;
}
