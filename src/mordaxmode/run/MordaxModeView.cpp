/*
 * Shows a gain as a pooled "+score" text under the holder, then starts a timed routine that
 * deactivates the text, which is how it returns to the pool.
 */
#include "mordaxmode/run/MordaxModeView.h"

#include "mordaxmode/run/PoolManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/TextWidget.h"

#include <fmt/format.h>

void MordaxModeView::ShowFloatingScore(int score) {
    // Any free copy will do, so the condition accepts every candidate.
    SceneObject& shown =
        PoolManager::Pools()->FloatingScorePool.GetAvailable([](SceneObject&) { return true; }, floatingScoreTemplate);
    shown.SetParent(floatingScoreHolder, Keep::Local);
    shown.SetLocalScale(1);
    if (auto* text = shown.FindInChildren<TextWidget>())
        text->text = fmt::format("+{}", score);
    Start(DisableFloatText(shown));
}

Routine MordaxModeView::DisableFloatText(Handle<SceneObject> text) {
    co_await Seconds(floatingScoreSeconds);
    // The object may be gone once the wait ends, so the handle is tested again.
    if (text)
        text->SetActive(false);
}
