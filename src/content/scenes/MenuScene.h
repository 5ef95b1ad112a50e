#pragma once

class Scene;

// "Menu": the lobby and, later, the match. So far the title over the sea, with the shark swimming below it.
void BuildMenuScene(Scene& scene);
