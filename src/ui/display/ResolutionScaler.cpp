/*
 * Finds the scale listed for the screen's class, or for the forced one, and sets it on the object.
 */
#include "ui/display/ResolutionScaler.h"

#include "platform/base/Log.h"
#include "platform/widgets/WidgetRect.h"

void ResolutionScaler::Scale() {
    if (!Object().Find<WidgetRect>()) {
        LogWarning("The resolution scaler on {} has no widget rectangle to scale", Object().Path());
        return;
    }
    const AspectRatio ratio = forceRatio ? forcedRatio : ResolutionManager::CurrentAspectRatio();
    const auto entry = std::ranges::find(scalesByRatio, ratio, &ScaleByAspectRatio::ratio);
    if (entry == scalesByRatio.end())
        return;
    const Vec2 scale = isPortrait ? entry->portraitScale : entry->scale;
    // The scale is set rather than multiplied in, so calling Scale again does not build up. Depth
    // keeps the scale it had.
    Object().SetLocalScale({scale.x, scale.y, Object().LocalScale().z});
}
