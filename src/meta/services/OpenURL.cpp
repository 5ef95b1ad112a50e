/*
 * Hands the component's link to the device to open.
 */
#include "meta/services/OpenURL.h"

#include "platform/device/Device.h"
#include "platform/scene/Engine.h"

void OpenURL::OpenLink() const {
    Engine::Get<Device>().OpenLink(link);
}
