/*
 * Builds clips by chained calls: the track methods bring their data into the form of a Vec3 curve
 * and pass it to Add, which stores the track and keeps the duration at least as long as its curve.
 * Targets stay plain names here; AnimatorPose looks them up when it shows a pose.
 */
#include "platform/animation/AnimationClip.h"

namespace {

Vec3Curve Spread(const Curve& curve) {
    std::vector<CurveKey<Vec3>> keys;
    for (const auto& key : curve.Keys())
        keys.push_back({key.time, Vec3::one * key.value, key.ease});
    return Vec3Curve(std::move(keys));
}

Vec3Curve InX(const Curve& curve) {
    std::vector<CurveKey<Vec3>> keys;
    for (const auto& key : curve.Keys())
        keys.push_back({key.time, {key.value, 0, 0}, key.ease});
    return Vec3Curve(std::move(keys));
}

} // namespace

AnimationClip& AnimationClip::Move(std::string target, Vec3Curve offset) {
    return Add({Property::Position, std::move(target), std::move(offset), {}});
}

AnimationClip& AnimationClip::Turn(std::string target, Vec3Curve angles) {
    return Add({Property::Rotation, std::move(target), std::move(angles), {}});
}

AnimationClip& AnimationClip::Scale(std::string target, const Curve& factor) {
    return Add({Property::Scale, std::move(target), Spread(factor), {}});
}

AnimationClip& AnimationClip::Stretch(std::string target, Vec3Curve factors) {
    return Add({Property::Scale, std::move(target), std::move(factors), {}});
}

AnimationClip& AnimationClip::Show(std::string target, std::initializer_list<std::pair<float, bool>> changes) {
    std::vector<CurveKey<Vec3>> keys;
    // The values 1 and 0 lie on either side of the 0.5 that AnimatorPose::Show tests.
    for (const auto& [time, isShown] : changes)
        keys.push_back({time, {isShown ? 1.0f : 0.0f, 0, 0}, Ease::Jump});
    return Add({Property::Active, std::move(target), Vec3Curve(std::move(keys)), {}});
}

AnimationClip& AnimationClip::Drive(AnimatedValue value, const Curve& curve) {
    // Channels are matched and looked up by the track's own target, so it is copied out before
    // `value` is moved.
    std::string target = value.target;
    return Add({Property::Value, std::move(target), InX(curve), std::move(value)});
}

AnimationClip& AnimationClip::Call(float time, std::function<void(SceneObject&)> call) {
    // After any others at the same time.
    calls.insert(std::ranges::upper_bound(calls, time, {}, &TimedCall::time), {time, std::move(call)});
    // In a loop one second long, a call at 1.5 would be missed in short steps: by then play is in
    // round 1, where the call falls at 2.5.
    duration = std::max(duration, time);
    return *this;
}

AnimationClip& AnimationClip::Loop() {
    loops = true;
    return *this;
}

AnimationClip& AnimationClip::Lasting(float seconds) {
    // It can only lengthen: Lasting(0.5f) on a clip of 0.8 seconds leaves 0.8.
    duration = std::max(duration, seconds);
    return *this;
}

AnimationClip& AnimationClip::Add(Track track) {
    duration = std::max(duration, track.curve.EndTime());
    tracks.push_back(std::move(track));
    return *this;
}
