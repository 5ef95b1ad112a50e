#include "content/screens/MordaxBars.h"

#include "content/screens/Builders.h"
#include "content/screens/MatchHudParts.h"
#include "content/screens/WaterArc.h"
#include "content/sounds/Sounds.h"
#include "ui/mordaxmode/ActionBarView.h"
#include "ui/mordaxmode/BarView.h"

namespace {

ImageWidget& AddBarLayer(SceneObject& parent, std::string name) {
    ImageWidget& layer = AddRoundedImage(parent, std::move(name), Color::white, mainTheme.buttonRadius / 2);
    layer.fill = ImageFill::Horizontal;
    return layer;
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
    return {"actionBar", [](SceneObject& root) {
                // The shark sets the root's scale at each level, so the arc keeps its own world scale on a child.
                SceneObject& arc = root.AddChild("arc");
                const WaterArc::Layers layers = WaterArc::Build(arc);
                // The action sits clear of the shark's snout, the call to double tap near the rim, and both are
                // a little smaller than the match's so that they keep apart on the narrow quarter.
                constexpr float dashArc = WaterArc::edge * 0.62f;
                constexpr float doubleTapArc = WaterArc::edge * 0.88f;
                constexpr float labelSize = 24;
                TextWidget& doubleTap =
                    WaterArc::AddLabel(arc, "doubleTapText", MatchHudParts::Term("Txt_DoubleTap"), doubleTapArc);
                TextWidget& dash = WaterArc::AddLabel(arc, "actionText", MatchHudParts::Term("Txt_Dash"), dashArc);
                doubleTap.size = dash.size = labelSize;
                doubleTap.Object().SetActive(false);
                AudioSource& ready = AddSound(arc.AddChild("readySFX"), Sound::SpecialReady);
                root.AddWith<ActionBarView>([&](ActionBarView& bar) {
                    bar.readySFX = ready;
                    bar.backgroundFill = layers.background;
                    bar.progressFill = layers.progress;
                    bar.mainFill = layers.main;
                    bar.actionText = dash;
                    bar.doubleTapText = doubleTap;
                    bar.actionTextArc = dashArc;
                    bar.doubleTapTextArc = doubleTapArc;
                    bar.colorPalette = {
                        // Light and thin, so that on dark water it reads as a glint rather than a hole.
                        .backgroundColor = Color::Hex(0xDDF3FF, 0.12f), .progressColor = Color::Hex(0x9BF06B, 0.8f),
                        .mainColor = Color::Hex(0xFF4B4B, 0.9f),        .completePingColor = Color::Hex(0xFFD23F),
                        .completePongColor = Color::Hex(0xFF8A1E),
                    };
                });
            }};
}
