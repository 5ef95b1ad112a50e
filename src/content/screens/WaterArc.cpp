/*
 * Lays three discs, each filled as a wedge, over one another on a world-space canvas, and adds
 * texts to it. Everything is sized in layout units, and one scale on the arc turns them into world
 * units.
 */
#include "content/screens/WaterArc.h"

#include "content/screens/MatchHudParts.h"
#include "content/screens/ThemeArt.h"
#include "platform/scene/Engine.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ImageWidget.h"
#include "platform/widgets/TextWidget.h"

namespace {

ImageWidget& AddWedge(SceneObject& parent, std::string name) {
    ImageWidget& wedge = parent.AddChild(std::move(name)).Add<ImageWidget>();
    wedge.Rectangle().Stretch();
    wedge.sprite = Engine::Get<ThemeArt>().disc;
    wedge.fill = ImageFill::Radial;
    // A quarter circle ahead: from 45° left of ahead, clockwise.
    wedge.fillStartAngle = -45;
    // Nothing here holds the sweep to the quarter; whoever raises this must.
    wedge.fillAmount = 0;
    return wedge;
}

} // namespace

// The canvas is 320 units wide and scaled by 1/10, so 32 world units: twice the radius.
WaterArc::Layers WaterArc::Build(SceneObject& arc) {
    const float size = 2 * edge;
    arc.SetLocalScale(1 / unitsPerWorldUnit);
    arc.AddWith<Canvas>([](Canvas& canvas) {
        canvas.space = CanvasSpace::World;
        canvas.worldStage = DrawStage::Surface;
    });
    arc.GetOrAdd<WidgetRect>().SetSizeDelta({size, size});
    // Braces evaluate in order, so the background is the first child and the main fill the last.
    return {AddWedge(arc, "backgroundFill"), AddWedge(arc, "progressFill"), AddWedge(arc, "mainFill")};
}

TextWidget& WaterArc::AddLabel(SceneObject& arc, std::string name, std::string text, float y) {
    TextWidget& label = MatchHudParts::AddHudText(arc, std::move(name), std::move(text), 30, {220, 50});
    label.Rectangle().Pin(Anchor::center, {0, y});
    return label;
}
