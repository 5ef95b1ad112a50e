#pragma once

// Gives the engine the scene of each of the run's stages, "MM_" and the stage's name, which the run loads beside its
// own.
void RegisterStageScenes();
