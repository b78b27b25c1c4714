#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Curve.h"

namespace engine::animation {

/// One property of one object that some clip of a set drives.
struct Channel {
    enum class Kind { Position, Rotation, Scale, Number };

    std::string target;
    std::string property;
    Kind kind;
    bool isStepped = false;  ///< it jumps between values, also in a cross-fade
};

struct Clip {
    std::string name;
    float length = 0;
    bool loops = false;

    /// The clip that follows when this one ends; without one its last pose is held.
    std::string next;

    /// One for each channel of the set, empty where the clip leaves the channel at rest.
    std::vector<Curve<Vec3>> curves;
};

/// The clips of one model, from the resource "Clips/<name>.json":
///
///     {"Nod": {"length": 0.6, "loop": false, "next": "Idle", "tracks": {
///         "Head": {"rotation": [[0, 0, 0, 0], [0.3, 20, 0, 0], [0.6, 0, 0, 0]], "scale": [[0, 1], [0.3, 1.1]]},
///         "Body": {"_Face": {"steps": [[0, 0], [0.2, 1]]}}}}}
///
/// A track names a descendant of the animated object, or with "" the object itself. A key is a time and then three
/// numbers, or one for all three. "position", "rotation" (degrees) and "scale" count from the rest pose; any other
/// property is a number of the object's `Animatable`.
class ClipSet {
public:
    /// Reads the resource once in a run. Throws when it is missing or malformed.
    static std::shared_ptr<const ClipSet> Load(const std::string& name);
    static std::shared_ptr<const ClipSet> Parse(std::string_view text);

    const std::vector<Channel>& Channels() const { return _channels; }
    const std::vector<Clip>& Clips() const { return _clips; }

    /// Null when there is none of that name.
    const Clip* Find(std::string_view name) const;

private:
    std::size_t IndexOf(const Channel& channel);

    std::vector<Channel> _channels;
    std::vector<Clip> _clips;
};

}  // namespace engine::animation
