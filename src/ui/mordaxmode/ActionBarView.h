#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

#include <string>

class ImageWidget;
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
class ActionBarView : public Component {
public:
    static constexpr float catchUpSpeed = 0.1f; // fill a second
    static constexpr float enlargedOffset = 5.5f;

    Handle<ImageWidget> backgroundFill, progressFill, mainFill;
    Handle<TextWidget> actionText, doubleTapText;
    float fillLimit = 0.25f; // the fill that means full: a quarter of the radial images
    ActionBarColors colorPalette;
    // Layout units from each text to the centre that it is bent round, the arc's own centre.
    float actionTextArc = 0, doubleTapTextArc = 0;
    float zOffset = 0; // world units behind the target, along -z
    Handle<SceneObject> target;

    void OnStart() override;

    void ResetFill(float toAmount);
    void AddPoints(float amount);
    void OffsetAndScale();
    void SetTarget(Handle<SceneObject> newTarget);
    void Show();
    void Hide();
    void SetColorPalette(const ActionBarColors& palette);
    void SetActionText(std::string text);

    float MainFill() const;
    float ProgressFill() const;
    bool IsComplete() const;

private:
    static void Bend(const Handle<TextWidget>& text, float radius);
    void Complete();
    Routine CatchUp();
    Routine Glow();
    Routine Follow();

    RoutineHandle catchUp, follow;
};
