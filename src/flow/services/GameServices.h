#pragma once

class Scene;
class Template;

// Puts the game's ServicesInitializer, with the game's service templates in their order, first in a scene.
void AddServicesInitializer(Scene& scene);

// The session manager's service, which the lobby copies afresh under "Services" at each game-mode change.
Template MatchmakingService();
