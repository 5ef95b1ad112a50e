#pragma once

class DialogPanel;
class SceneObject;

// Draw orders of what covers the lobby: the loading screen over it, the dialog over both.
inline constexpr int loadingScreenSortOrder = 600;
inline constexpr int dialogSortOrder = 700;

// The scene's dialog panel on a root of its own, with everything hidden but the panel's root. The message sits on a
// panel over the blocker with a close button at its corner, which is the continue button; a choice adds its two
// buttons under the message.
DialogPanel& AddDialogPanel(SceneObject& root);
