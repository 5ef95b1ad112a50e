#pragma once

class Scene;

// "DeviceManager": readies the device, and after a tenth of a second moves on to the consent notice or the menu.
void BuildBootScene(Scene& scene);
