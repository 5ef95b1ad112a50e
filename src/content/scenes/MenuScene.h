#pragma once

class Scene;

// "Menu": the lobby over the sea, with the chosen shark and boat on the water, the modes and the play button.
void BuildMenuScene(Scene& scene);
