#include "content/screens/JoystickPanel.h"

#include "content/screens/ThemeArt.h"
#include "match/input/OnscreenJoyStick.h"
#include "match/input/USBControllerTracker.h"
#include "platform/scene/Engine.h"
#include "platform/widgets/ImageWidget.h"

namespace {

constexpr float baseSize = 300;
constexpr float knobSize = 130;

ImageWidget& AddDisc(SceneObject& parent, std::string name, float size, Color color) {
    ImageWidget& disc = AddRect(parent, std::move(name), {size, size}).Object().Add<ImageWidget>();
    disc.sprite = Engine::Get<ThemeArt>().disc;
    disc.color = color;
    return disc;
}

} // namespace

OnscreenJoyStick& AddJoystickPanel(SceneObject& hud) {
    // Nothing here takes the pointer, so a press anywhere but on a button finds the joystick, and the drag that follows
    // is the joystick's even once it has floated under the finger. It needs no touch area of its own.
    SceneObject& panel = AddRect(hud, "joyStickPanel").Stretch().Object();
    USBControllerTracker& controller = panel.Add<USBControllerTracker>();

    SceneObject& base = AddRect(panel, "joyStick", {baseSize, baseSize}).Pin({0.5f, 0}, {0, 420}).Object();
    AddDisc(base, "ring", baseSize, Color::white.WithAlpha(0.3f)).Rectangle().Stretch();
    AddDisc(base, "hub", baseSize * 0.62f, Color::Hex(0x0B2545, 0.18f));
    ImageWidget& knob = AddDisc(base, "knob", knobSize, Color::white.WithAlpha(0.85f));

    OnscreenJoyStick& joystick = base.AddWith<OnscreenJoyStick>([&](OnscreenJoyStick& added) {
        added.controllerTracker = controller;
        added.parentPanel = panel;
        added.Knob = knob;
        added.rectTrans = base.Get<WidgetRect>();
    });
    controller.button1Press.Add(&joystick, [&joystick] { joystick.DoubleTapped.Invoke(); });
    return joystick;
}
