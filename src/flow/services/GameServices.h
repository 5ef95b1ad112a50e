#pragma once

class Scene;

// Puts the game's ServicesInitializer, with the game's service templates in their order, first in a scene.
void AddServicesInitializer(Scene& scene);
