/*
 * Describes the action arc as a template: the inner function runs for each arc made and dresses
 * the object it is given. WaterArc supplies the layers, three labels and a sound are added, and
 * ActionSliderPanel gets all of these parts together with the colours.
 */
#include "content/screens/MatchHud.h"
#include "content/screens/MatchHudParts.h"
#include "content/screens/WaterArc.h"
#include "content/sounds/Sounds.h"
#include "ui/match/hud/ActionSliderPanel.h"

Template ActionArcTemplate() {
    return {"actionArc", [](SceneObject& arc) {
                const WaterArc::Layers layers = WaterArc::Build(arc);
                constexpr float edge = WaterArc::edge;
                // The double-tap text gets 0.82 of the arc's edge and the other two 0.55: on an
                // edge of 200 that is 164 against 110.
                TextWidget& doubleTap =
                    WaterArc::AddLabel(arc, "doubleTapImg", MatchHudParts::Term("Txt_DoubleTap"), edge * 0.82f);
                TextWidget& dash = WaterArc::AddLabel(arc, "dashImg", MatchHudParts::Term("Txt_Dash"), edge * 0.55f);
                TextWidget& shot =
                    WaterArc::AddLabel(arc, "superShotImg", MatchHudParts::Term("Txt_SuperShot"), edge * 0.55f);
                // Only the super shot's label is not switched off at the start; the panel holds
                // all three and can swap them.
                doubleTap.Object().SetActive(false);
                dash.Object().SetActive(false);
                AudioSource& ready = AddSound(arc.AddChild("readySFX"), Sound::SpecialReady);
                arc.AddWith<ActionSliderPanel>([&](ActionSliderPanel& panel) {
                    panel.readySFX = ready;
                    panel.backgroundFill = layers.background;
                    panel.progressFill = layers.progress;
                    panel.mainFill = layers.main;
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
