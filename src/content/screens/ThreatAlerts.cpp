#include "content/screens/ThreatAlerts.h"

#include "content/screens/Builders.h"
#include "content/sounds/Sounds.h"
#include "core/behaviours/OnEnabled.h"
#include "platform/animation/Animator.h"

#include <charconv>
#include <fmt/format.h>
#include <vector>

namespace {

constexpr int levels = 5;
const Color alarm = Color::Hex(0xFF3B30);

// A soft red band along one edge of the screen: strips that fade toward the middle.
void AddEdge(SceneObject& alert, const char* name, Vec2 from, Vec2 to, bool across) {
    constexpr float bands[] = {120, 70, 30};
    constexpr float alphas[] = {0.25f, 0.35f, 0.5f};
    for (size_t band = 0; band < std::size(bands); ++band) {
        ImageWidget& strip = AddRoundedImage(alert, fmt::format("{}{}", name, band), alarm.WithAlpha(alphas[band]), 0);
        WidgetRect& rect = strip.Rectangle().Stretch({}, from, to);
        rect.SetSizeDelta(across ? Vec2{0, bands[band]} : Vec2{bands[band], 0});
    }
}

// Pulses as many times as the level, each harder than the last, and fades within the alert's life.
SharedAnimatorGraph PulseGraph(int level) {
    std::vector<CurveKey<float>> alpha{{0, 0}};
    const float pulse = 2.2f / static_cast<float>(level);
    for (int beat = 0; beat < level; ++beat) {
        const float start = static_cast<float>(beat) * pulse;
        const float peak = 0.55f + 0.45f * static_cast<float>(beat + 1) / levels;
        alpha.push_back({start + pulse * 0.35f, peak, Ease::Out});
        alpha.push_back({start + pulse, 0, Ease::In});
    }
    return AnimatorGraph::Of(AnimationClip().Drive(AnimatedValue("", &CanvasGroup::alpha), Curve(std::move(alpha))));
}

Template ThreatAlert(int level) {
    return {fmt::format("{}{}", ThreatAlerts::folder, level), [level](SceneObject& alert) {
                // Made at the canvas's origin, wherever that falls on the screen: it spreads over the canvas again
                // once it is placed.
                const Handle<WidgetRect> frame = alert.Add<WidgetRect>().Stretch();
                auto& placed = alert.Add<OnEnabled>();
                placed.Enable.Add(Action(&placed, [frame] { frame->Stretch(); }));
                auto& group = alert.Add<CanvasGroup>();
                group.takesPointer = false;
                group.alpha = 0;
                AddEdge(alert, "top", Anchor::topLeft, Anchor::topRight, true);
                AddEdge(alert, "bottom", Anchor::bottomLeft, Anchor::bottomRight, true);
                AddEdge(alert, "left", Anchor::bottomLeft, Anchor::topLeft, false);
                AddEdge(alert, "right", Anchor::bottomRight, Anchor::topRight, false);
                // Behind the rest of the HUD, so that it never hides a figure or a button.
                alert.SetSiblingIndex(0);
                alert.Add<Animator>(PulseGraph(level));
                AddSoundOnWake(alert, Sound::Alarm);
            }};
}

} // namespace

Template ThreatAlerts::Named(std::string_view path) {
    if (!path.starts_with(folder))
        return {};
    const std::string_view digits = path.substr(folder.size());
    int level = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    if (error != std::errc() || end != digits.data() + digits.size() || level < 1 || level > levels)
        return {};
    return ThreatAlert(level);
}
