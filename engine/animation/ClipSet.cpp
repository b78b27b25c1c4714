/*
 * Turns the JSON text of a clip set into channels and clips, and keeps loaded sets for later
 * callers. Parse numbers the channels across the whole set, so that one index means the same
 * property in the `curves` of every clip. IndexOf hands out these numbers and ReadCurve makes the
 * curve for each track. Malformed input throws, so a half-read set is never returned.
 */
#include "engine/animation/ClipSet.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/PerRun.h"
#include "engine/core/Resources.h"
#include "engine/json/Json.h"

namespace engine::animation {
namespace {

PerRun<std::map<std::string, std::shared_ptr<const ClipSet>>> loaded;

Channel::Kind KindOf(std::string_view property) {
    if (property == "position") return Channel::Kind::Position;
    if (property == "rotation") return Channel::Kind::Rotation;
    return property == "scale" ? Channel::Kind::Scale : Channel::Kind::Number;
}

Curve<Vec3> ReadCurve(const Json& track) {
    const bool isStepped = track.is_object();
    std::vector<Curve<Vec3>::Key> keys;
    for (const Json& entry : isStepped ? track.at("steps") : track) {
        const auto key = entry.get<std::vector<float>>();
        if (key.size() != 2 && key.size() != 4) throw json::Error("A key is a time and one or three numbers.");
        // Curve::Evaluate searches the keys by time and divides by the time between two of them,
        // so equal times must not get in.
        if (!keys.empty() && key[0] <= keys.back().time) throw json::Error("The times of a track's keys must rise.");
        // The key [0.3, 1.1] becomes the value (1.1, 1.1, 1.1) at 0.3 seconds.
        keys.push_back({key[0], key.size() == 2 ? Vec3(key[1]) : Vec3(key[1], key[2], key[3])});
    }
    return {std::move(keys), isStepped ? Curve<Vec3>::Shape::Stepped : Curve<Vec3>::Shape::Smooth};
}

}  // namespace

std::shared_ptr<const ClipSet> ClipSet::Load(const std::string& name) {
    std::shared_ptr<const ClipSet>& set = (*loaded)[name];
    // If this throws, the entry stays null and the next call tries again.
    if (!set) set = Parse(Resources::Require("Clips/" + name + ".json"));
    return set;
}

std::shared_ptr<const ClipSet> ClipSet::Parse(std::string_view text) {
    auto set = std::make_shared<ClipSet>();
    const Json document = json::Parse(text);
    for (const auto& [name, entry] : document.items()) {
        Clip clip{name, entry.at("length"), entry.value("loop", false), entry.value("next", "")};
        if (clip.length <= 0) throw json::Error("The clip " + name + " needs a length.");
        for (const auto& [target, properties] : entry.at("tracks").items()) {
            for (const auto& [property, track] : properties.items()) {
                const std::size_t channel = set->IndexOf({target, property, KindOf(property), track.is_object()});
                // IndexOf may just have added a channel, so the list grows before it is indexed.
                clip.curves.resize(set->_channels.size());
                clip.curves[channel] = ReadCurve(track);
            }
        }
        set->_clips.push_back(std::move(clip));
    }
    // Later clips can add channels: a first clip with 2 curves gets an empty third one if the
    // second clip brings a new channel.
    for (Clip& clip : set->_clips) clip.curves.resize(set->_channels.size());
    return set;
}

const Clip* ClipSet::Find(std::string_view name) const {
    const auto found = std::ranges::find(_clips, name, &Clip::name);
    return found == _clips.end() ? nullptr : &*found;
}

// Only target and property are compared, so the first track of a channel settles its `isStepped`.
std::size_t ClipSet::IndexOf(const Channel& channel) {
    const auto isSame = [&](const Channel& other) {
        return other.target == channel.target && other.property == channel.property;
    };
    const auto index = static_cast<std::size_t>(std::ranges::find_if(_channels, isSame) - _channels.begin());
    if (index == _channels.size()) _channels.push_back(channel);
    return index;
}

}  // namespace engine::animation
