/*
 * Plays animation clips on an object and its descendants, blending from one clip to the next.
 * CrossFade picks a clip and records the pose to fade from, and LateUpdate moves the time on,
 * poses and, at the end of a clip that does not loop, completes it. Channels, bindings and each
 * clip's curves are parallel lists that share one index. A binding keeps the resting state found
 * when it was made, and animated values are offsets or factors on top of that, except for numbers,
 * which are set as they are.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine::animation {
namespace {

constexpr float kFollowOnFadeSeconds = 0.2f;

Ref<SceneObject> FindDescendant(SceneObject& object, std::string_view name) {
    for (SceneObject& child : object.Children()) {
        // Depth first: a child's whole subtree is searched before its next sibling, which decides
        // between equal names.
        if (child.Name() == name) return child;
        if (const Ref<SceneObject> found = FindDescendant(child, name)) return found;
    }
    return {};
}

/// The same angles within half a turn of zero, so that a fade does not unwind a somersault.
Vec3 Unwound(Vec3 degrees) {
    // 350 becomes -10, and 720 becomes 0.
    return degrees - 360.0f * glm::round(degrees / 360.0f);
}

}  // namespace

void Animator::CrossFade(std::string_view state, float seconds, Playback playback) {
    const Clip* clip = _clips->Find(state);
    if (!clip) return Log::Warning("{} has no animation state '{}'.", Describe(), state);

    _clip = clip;
    _playback = playback;
    _time = 0;
    _fadeSeconds = seconds;
    _fadeTime = 0;
    for (std::size_t channel = 0; channel < _bindings.size(); ++channel) {
        Binding& binding = _bindings[channel];
        const bool isRotation = _clips->Channels()[channel].kind == Channel::Kind::Rotation;
        binding.fadeFrom = isRotation ? Unwound(binding.current) : binding.current;
    }
}

void Animator::Rebind() {
    Stop();
    for (std::size_t channel = 0; channel < _bindings.size(); ++channel) Apply(channel, _bindings[channel].neutral);
}

float Animator::LengthOf(std::string_view state) const {
    const Clip* clip = _clips->Find(state);
    return clip ? clip->length : 0;
}

void Animator::Fields(FieldTable& table) {
    ENGINE_FIELDS(table, defaultState, speed);
    table.AddComputed("currentState", std::string(CurrentState()));
}

void Animator::OnEnable() {
    // Enabling again does not restart a clip that is still set.
    if (!_clip && !defaultState.empty()) Play(defaultState);
}

void Animator::LateUpdate() {
    if (!_clip) return;
    if (_bindings.empty()) Bind();

    _fadeTime += Time::Delta();
    _time += Time::Delta() * speed * _playback.speed;
    const bool loops = _playback.loops.value_or(_clip->loops);
    if (loops) _time = std::fmod(_time, _clip->length);
    Pose();
    if (!loops && _time >= _clip->length) Complete();
}

void Animator::Bind() {
    for (const Channel& channel : _clips->Channels()) {
        // Added even when the target is not found, so that the indices stay in step with the
        // channels.
        Binding& binding = _bindings.emplace_back();
        binding.target = channel.target.empty() ? Object() : FindDescendant(Object(), channel.target);
        if (!binding.target) {
            Log::Error("{} has no object '{}' to animate.", Describe(), channel.target);
            continue;
        }
        switch (channel.kind) {
            case Channel::Kind::Position: binding.rest = binding.target->LocalPosition(); break;
            case Channel::Kind::Rotation: binding.restRotation = binding.target->LocalRotation(); break;
            case Channel::Kind::Scale:
                binding.rest = binding.target->LocalScale();
                // Scale multiplies the resting scale, so 1 leaves it unchanged.
                binding.neutral = Vec3(1);
                break;
            case Channel::Kind::Number:
                binding.animatable = binding.target->GetComponent<Animatable>();
                if (!binding.animatable) break;
                binding.neutral = Vec3(binding.animatable->AnimatedValue(render::PropertyId(channel.property)));
                break;
        }
        binding.fadeFrom = binding.neutral;
        binding.current = binding.neutral;
    }
}

void Animator::Pose() {
    // A fade of 0 seconds goes straight to 1 without dividing. At 0.05 s of a 0.2 s fade the
    // weight is 0.25.
    const float weight = _fadeTime < _fadeSeconds ? _fadeTime / _fadeSeconds : 1;
    for (std::size_t channel = 0; channel < _bindings.size(); ++channel) {
        const Binding& binding = _bindings[channel];
        const Curve<Vec3>& curve = _clip->curves[channel];
        // A channel that this clip does not drive goes back to neutral.
        const Vec3 value = curve.IsEmpty() ? binding.neutral : curve.Evaluate(_time);
        const bool fades = weight < 1 && !_clips->Channels()[channel].isStepped;
        Apply(channel, fades ? glm::mix(binding.fadeFrom, value, weight) : value);
    }
}

void Animator::Apply(std::size_t channel, Vec3 value) {
    Binding& binding = _bindings[channel];
    // An unchanged value is not written, so whatever other code has set there stays until the
    // animated value moves.
    if (value == binding.current || !binding.target) return;
    binding.current = value;

    const Channel& driven = _clips->Channels()[channel];
    switch (driven.kind) {
        case Channel::Kind::Position: binding.target->SetLocalPosition(binding.rest + value); break;
        case Channel::Kind::Rotation: binding.target->SetLocalRotation(binding.restRotation * FromEuler(value)); break;
        case Channel::Kind::Scale: binding.target->SetLocalScale(binding.rest * value); break;
        case Channel::Kind::Number:
            if (binding.animatable) binding.animatable->SetAnimatedValue(render::PropertyId(driven.property), value.x);
            break;
    }
}

void Animator::Complete() {
    // The clip is cleared first, so that none is set when nothing follows. The follow-on starts
    // before the event, so that a clip which a listener starts replaces it and not the other way
    // round.
    const Clip& ended = *std::exchange(_clip, nullptr);
    if (!ended.next.empty()) CrossFade(ended.next, kFollowOnFadeSeconds);
    OnCompleted.Raise();
}

}  // namespace engine::animation
