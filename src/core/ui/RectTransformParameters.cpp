/*
 * Copies a widget rectangle's placement into plain values and writes them back later. The
 * constructor marks the snapshot as set, which CopyParametersInto checks before it touches the
 * rectangle.
 */
#include "core/ui/RectTransformParameters.h"

#include "platform/widgets/WidgetRect.h"

RectTransformParameters::RectTransformParameters(const WidgetRect& rect)
    : position(rect.Object().Position()),
      rotation(rect.Object().Rotation()),
      localScale(rect.Object().LocalScale()),
      anchoredPosition(rect.AnchoredPosition()),
      anchorMax(rect.AnchorMax()),
      anchorMin(rect.AnchorMin()),
      offsetMax(rect.OffsetMax()),
      offsetMin(rect.OffsetMin()),
      pivot(rect.Pivot()),
      sizeDelta(rect.SizeDelta()) {
    isSet = true;
}

void RectTransformParameters::CopyParametersInto(WidgetRect& rect) const {
    if (!isSet)
        return;
    SceneObject& object = rect.Object();
    object.SetPosition(position);
    object.SetRotation(rotation);
    object.SetLocalScale(localScale);
    rect.SetAnchoredPosition(anchoredPosition);
    // The two anchors are set together, so this call passes the rectangle's present minimum to
    // change the maximum alone; the next brings in the minimum.
    rect.SetAnchors(rect.AnchorMin(), anchorMax);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetOffsets(offsetMin, offsetMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(sizeDelta);
}
