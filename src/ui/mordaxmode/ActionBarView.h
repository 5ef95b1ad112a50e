#pragma once

#include "ui/common/ArcMeter.h"

#include "platform/math/Color.h"

#include <string>

class TextWidget;

struct ActionBarColors {
    Color backgroundColor = Color::black;
    Color progressColor{0, 1, 0, 1};
    Color mainColor{1, 0, 0, 1};
    // The full bar glows between these two.
    Color completePingColor{1, 0.92f, 0.016f, 1};
    Color completePongColor{1, 0.92f, 0.016f, 1};
};

// The arc on the water under the shark of a run: it fills with score, glows when full and is emptied by the dash.
class ActionBarView : public ArcMeter {
public:
    Handle<TextWidget> actionText, doubleTapText;
    ActionBarColors colorPalette;
    // Layout units from each text to the centre that it is bent round, the arc's own centre.
    float actionTextArc = 0, doubleTapTextArc = 0;

    void OnStart() override;

    void ResetFill(float toAmount);
    // It lies on the water by itself, not turning with the shark.
    void SetTarget(Handle<SceneObject> newTarget);
    void Show();
    void Hide();
    void SetColorPalette(const ActionBarColors& palette);
    void SetActionText(std::string text);

    bool IsComplete() const;

private:
    static void Bend(const Handle<TextWidget>& text, float radius);
    void Complete() override;
    std::pair<Color, Color> GlowColors() const override {
        return {colorPalette.completePingColor, colorPalette.completePongColor};
    }
};
