/*
 * Goes through the two storage permissions at start and requests those not yet held, without
 * waiting for the answers.
 */
#include "flow/boot/AndroidPermissions.h"

#include "platform/device/Device.h"
#include "platform/scene/Engine.h"

void AndroidPermissions::OnStart() {
    Device& device = Engine::Get<Device>();
    for (const char* permission :
         {"android.permission.READ_EXTERNAL_STORAGE", "android.permission.WRITE_EXTERNAL_STORAGE"})
        if (!device.HasPermission(permission))
            device.RequestPermission(permission);
}
