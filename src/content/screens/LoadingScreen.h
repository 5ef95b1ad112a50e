#pragma once

class LoadingScreenView;
class SceneObject;

// The lobby's loading screen on a root of its own, hidden: the deep sea with the title, a fin and a tip line.
LoadingScreenView& AddLoadingScreen(SceneObject& root);
