#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/Animatable.h"
#include "engine/animation/ClipSet.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace engine::animation {

/// Plays the clips of a set, as named states, on the objects at and below its own. The pose that these have when it
/// first animates them is their rest pose. Being disabled ends the state; being enabled starts `defaultState`.
class Animator final : public Component {
public:
    struct Playback {
        std::optional<bool> loops;  ///< as the clip says when empty
        float speed = 1;
    };

    explicit Animator(std::shared_ptr<const ClipSet> clips) : _clips(std::move(clips)) {}
    explicit Animator(const std::string& clipSetName) : Animator(ClipSet::Load(clipSetName)) {}

    /// These start a state from its beginning. An unknown one is logged as a warning and changes nothing.
    void Play(std::string_view state) { CrossFade(state, 0); }
    void CrossFade(std::string_view state, float seconds) { CrossFade(state, seconds, Playback()); }
    void CrossFade(std::string_view state, float seconds, Playback playback);

    /// Ends the state and leaves the pose as it is.
    void Stop() { _clip = nullptr; }

    /// Ends the state and goes back to the rest pose at once.
    void Rebind();

    /// Empty when none is playing.
    std::string_view CurrentState() const { return _clip ? std::string_view(_clip->name) : std::string_view(); }
    bool HasState(std::string_view state) const { return _clips->Find(state) != nullptr; }

    /// In seconds; 0 for an unknown state.
    float LengthOf(std::string_view state) const;

    void Fields(FieldTable& table) override;

    std::string defaultState;
    float speed = 1;

    /// Raised when a state that does not loop has reached its end.
    Event<> OnCompleted;

private:
    /// Values are as a clip gives them, counted from the rest pose.
    struct Binding {
        Ref<SceneObject> target;
        Ref<Animatable> animatable;
        Vec3 rest;
        Quat restRotation;
        Vec3 neutral;
        Vec3 fadeFrom;
        Vec3 current;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void LateUpdate() override;

    void Bind();
    void Pose();
    void Apply(std::size_t channel, Vec3 value);
    void Complete();

    std::shared_ptr<const ClipSet> _clips;
    std::vector<Binding> _bindings;
    const Clip* _clip = nullptr;
    Playback _playback;
    float _time = 0;
    float _fadeSeconds = 0;
    float _fadeTime = 0;
};

}  // namespace engine::animation
