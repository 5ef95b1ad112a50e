/*
 * Answers a gesture's questions by looking up the engine's services on each call; without widgets,
 * no position counts as over one.
 */
#include "core/gestures/Gesture.h"

#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/widgets/Widgets.h"

bool Gesture::IsDesktop() {
    return Engine::Get<Device>().RunsOn() == Platform::Editor;
}

const InputState& Gesture::Hands() {
    return Engine::Get<Input>();
}

bool Gesture::IsOverWidget(Vec2 position) {
    Widgets* widgets = Engine::Find<Widgets>();
    return widgets && widgets->IsOverWidget(position);
}
