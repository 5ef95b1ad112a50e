#include "content/screens/MordaxBars.h"

#include "content/screens/Builders.h"
#include "content/screens/MatchHudParts.h"
#include "content/screens/ThemeArt.h"
#include "platform/scene/Engine.h"
#include "ui/mordaxmode/ActionBarView.h"
#include "ui/mordaxmode/BarView.h"

namespace {

// The arc is laid out at this many layout units to a world unit, so that its texts are drawn at a fair size.
constexpr float unitsPerWorldUnit = 10;
constexpr float radius = 16; // world units, a little beyond the shark's snout at its first size

ImageWidget& AddBarLayer(SceneObject& parent, std::string name) {
    ImageWidget& layer = AddRoundedImage(parent, std::move(name), Color::white, mainTheme.buttonRadius / 2);
    layer.fill = ImageFill::Horizontal;
    return layer;
}

ImageWidget& AddWedge(SceneObject& parent, std::string name) {
    ImageWidget& wedge = parent.AddChild(std::move(name)).Add<ImageWidget>();
    wedge.Rectangle().Stretch();
    wedge.sprite = Engine::Get<ThemeArt>().disc;
    wedge.fill = ImageFill::Radial;
    // A quarter circle ahead of the shark: from 45° left of ahead, clockwise.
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

BarView& AddBar(SceneObject& parent, std::string name, Vec2 size, Color color) {
    SceneObject& bar = parent.AddChild(std::move(name));
    bar.Add<WidgetRect>().SetSize(size);
    ImageWidget& background = AddBarLayer(bar, "backgroundFill");
    ImageWidget& progress = AddBarLayer(bar, "progressFill");
    ImageWidget& main = AddBarLayer(bar, "mainFill");
    for (ImageWidget* inner : {&progress, &main})
        inner->Rectangle().Stretch(Insets::All(6));
    return bar.AddWith<BarView>([&](BarView& view) {
        view.backgroundFill = background;
        view.progressFill = progress;
        view.mainFill = main;
        using enum BarView::BarColors;
        view.colorPalette.colorList = {
            {Background, mainTheme.outline.WithAlpha(0.75f)},
            {Progress, Lerp(color, Color::white, 0.55f)},
            {Main, color},
        };
    });
}

Template ActionBarTemplate() {
    return {"actionBar", [](SceneObject& arc) {
                const float size = 2 * radius * unitsPerWorldUnit;
                arc.SetLocalScale(1 / unitsPerWorldUnit);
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
                    AddArcLabel(arc, "doubleTapText", MatchHudParts::Term("Txt_DoubleTap"), edge * 0.82f);
                TextWidget& dash = AddArcLabel(arc, "actionText", MatchHudParts::Term("Txt_Dash"), edge * 0.55f);
                doubleTap.Object().SetActive(false);
                arc.AddWith<ActionBarView>([&](ActionBarView& bar) {
                    bar.backgroundFill = background;
                    bar.progressFill = progress;
                    bar.mainFill = main;
                    bar.actionText = dash;
                    bar.doubleTapText = doubleTap;
                    bar.actionTextArc = edge * 0.55f;
                    bar.doubleTapTextArc = edge * 0.82f;
                    bar.colorPalette = {
                        .backgroundColor = Color::Hex(0x06142E, 0.35f),
                        .progressColor = Color::Hex(0x9BF06B, 0.8f),
                        .mainColor = Color::Hex(0xFF4B4B, 0.9f),
                        .completePingColor = Color::Hex(0xFFD23F),
                        .completePongColor = Color::Hex(0xFF8A1E),
                    };
                });
            }};
}
