/*
 * Lowers the rectangle once, at the start, when the model name contains "iPhone" and the screen's
 * aspect is 0.5 or less; other devices keep their layout.
 */
#include "ui/display/iPhoneXRes.h"

#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/widgets/WidgetRect.h"

void iPhoneXRes::OnStart() {
    const Screen& screen = Engine::Get<Screen>();
    const bool isTallIPhone =
        Engine::Get<Device>().Model().find("iPhone") != std::string::npos && screen.Aspect() <= 0.5f;
    if (isTallIPhone)
        rect->SetAnchoredPosition(rect->AnchoredPosition() - Vec2{0, nudgeDownBy});
}
