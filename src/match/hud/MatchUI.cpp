/*
 * Shows a banner's holder and, for a positive duration, hides it later; banners without a holder
 * are ignored.
 */
#include "match/hud/MatchUI.h"

#include "platform/scene/SceneObject.h"

void MatchUI::StartAnimation(UiEvents banner, float duration) {
    const auto found = animationHolders.find(banner);
    if (found == animationHolders.end() || !found->second)
        return;
    Handle<SceneObject> holder = found->second;
    holder->SetActive(true);
    if (duration > 0)
        StartAfter(duration, [holder] {
            // The holder may be gone by now.
            if (holder)
                holder->SetActive(false);
        });
}
