#pragma once

#include "platform/widgets/Control.h"

// A value between two limits, from left to right. For a bar that only shows a value, put it under a canvas group that
// takes no pointer.
class Slider final : public Control, public DragHandler, public LayoutRule {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    // The fill spans its parent up to the value, and the knob travels across its parent. Either may be missing.
    Handle<WidgetRect> fill, knob;

    // For every change, whether by the player or by SetValue.
    WidgetEvent<float> changed;

    float Value() const;
    // Kept within the limits.
    void SetValue(float wanted);
    float Fraction() const { return InverseLerp(minValue, maxValue, Value()); }

    void Arrange() override;
    bool NoteInputs() override;
    void OnPointerDown(const PointerData& pointer) override;
    void OnDrag(const PointerData& pointer) override;

private:
    float Limited(float wanted) const;

    float value = 0;
    LayoutInputs<bool, float, float, bool, float, Handle<WidgetRect>, Handle<WidgetRect>> inputs;
};
