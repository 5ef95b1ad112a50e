#include "content/screens/MatchHud.h"
#include "content/screens/MatchHudParts.h"
#include "content/screens/ThemeArt.h"
#include "platform/scene/Engine.h"
#include "ui/match/hud/ActionSliderPanel.h"

namespace {

// The meter is laid out at this many layout units to a world unit, so that its texts are drawn at a fair size.
constexpr float unitsPerWorldUnit = 10;
constexpr float radius = 16; // World units: a little beyond a boat's bow at its first size.

ImageWidget& AddWedge(SceneObject& parent, std::string name) {
    ImageWidget& wedge = parent.AddChild(std::move(name)).Add<ImageWidget>();
    wedge.Rectangle().Stretch();
    wedge.sprite = Engine::Get<ThemeArt>().disc;
    wedge.fill = ImageFill::Radial;
    // A quarter circle facing the bow: from 45° left of ahead, clockwise.
    wedge.fillStartAngle = -45;
    wedge.fillAmount = 0;
    return wedge;
}

TextWidget& AddArcLabel(SceneObject& parent, std::string name, std::string text, float y) {
    TextWidget& label = MatchHudParts::AddHudText(parent, std::move(name), std::move(text), 30, {220, 50});
    label.Rectangle().Pin(Anchor::center, {0, y});
    return label;
}

} // namespace

Template ActionArcTemplate() {
    return {"actionArc", [](SceneObject& arc) {
                const float size = 2 * radius * unitsPerWorldUnit;
                arc.SetLocalScale(1 / unitsPerWorldUnit);
                arc.Add<WidgetRect>();
                arc.AddWith<Canvas>([](Canvas& canvas) {
                    canvas.space = CanvasSpace::World;
                    canvas.worldStage = DrawStage::Surface;
                });
                arc.GetOrAdd<WidgetRect>().SetSizeDelta({size, size});
                ImageWidget& background = AddWedge(arc, "backgroundFill");
                ImageWidget& progress = AddWedge(arc, "progressFill");
                ImageWidget& main = AddWedge(arc, "mainFill");
                const float edge = radius * unitsPerWorldUnit;
                TextWidget& doubleTap =
                    AddArcLabel(arc, "doubleTapImg", MatchHudParts::Term("Txt_DoubleTap"), edge * 0.82f);
                TextWidget& dash = AddArcLabel(arc, "dashImg", MatchHudParts::Term("Txt_Dash"), edge * 0.55f);
                TextWidget& shot = AddArcLabel(arc, "superShotImg", MatchHudParts::Term("Txt_SuperShot"), edge * 0.55f);
                doubleTap.Object().SetActive(false);
                dash.Object().SetActive(false);
                arc.AddWith<ActionSliderPanel>([&](ActionSliderPanel& panel) {
                    panel.backgroundFill = background;
                    panel.progressFill = progress;
                    panel.mainFill = main;
                    panel.doubleTapImg = doubleTap;
                    panel.dashImg = dash;
                    panel.superShotImg = shot;
                    panel.backgroundColor = Color::Hex(0x06142E, 0.35f);
                    panel.progressColor = Color::Hex(0x9BF06B, 0.8f);
                    panel.boatColor = Color::Hex(0x35A7E8, 0.9f);
                    panel.sharkColor = Color::Hex(0xFF4B4B, 0.9f);
                    panel.completePingColor = Color::Hex(0xFFD23F);
                    panel.completePongColor = Color::Hex(0xFF8A1E);
                });
            }};
}
