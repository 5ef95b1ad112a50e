#pragma once

#include "core/ui/SliderValues.h"
#include "meta/progress/RankConfig.h"
#include "platform/scene/Component.h"

class ImageWidget;
class Slider;
class TextWidget;

// The lobby's panel of experience (shark points): the number, the rank's icon and a bar toward the next milestone,
// kept up to date as the experience changes. The icon is the rank of the moment the lobby was built; a rank whose
// picture is not among the resources leaves the icon as content drew it.
class ExperienceView : public Component {
public:
    RankConfig config;
    Handle<TextWidget> experienceBarText;
    Handle<ImageWidget> levelIcon;
    Handle<Slider> expSlider;
    SliderValues xpValues;

    void OnStart() override;
    void UpdateXPSlider(int exp);
    // Between the last milestone reached and the next, owned or not.
    void CalcXPValues(int currXP);

private:
    void ShowExperience(const int& experience);
};
