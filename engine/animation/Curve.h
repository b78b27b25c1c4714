#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/core/Math.h"

namespace engine::animation {

/// A value over time, given by keys in rising order of time. It holds still before the first and after the last.
template <class T>
class Curve {
public:
    enum class Shape {
        Smooth,   ///< flows through each key, comes to rest at a turning point, and never overshoots
        Stepped,  ///< keeps a key's value until the next
    };

    struct Key {
        float time;
        T value;
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}
    Curve(std::vector<Key> keys, Shape shape) : _keys(std::move(keys)), _shape(shape) {}

    bool IsEmpty() const { return _keys.empty(); }

    /// Zero for a curve without keys.
    T Evaluate(float time) const {
        const auto next =
            static_cast<std::size_t>(std::ranges::upper_bound(_keys, time, {}, &Key::time) - _keys.begin());
        if (next == 0) return _keys.empty() ? T(0) : _keys.front().value;
        const Key& from = _keys[next - 1];
        if (next == _keys.size() || _shape == Shape::Stepped) return from.value;

        const Key& to = _keys[next];
        const float span = to.time - from.time;
        const float t = (time - from.time) / span;
        const float rest = 1 - t;
        return glm::mix(from.value, to.value, t * t * (3 - 2 * t)) +
               (SlopeAt(next - 1) * rest - SlopeAt(next) * t) * (span * t * rest);
    }

private:
    T SlopeBefore(std::size_t key) const {
        return (_keys[key].value - _keys[key - 1].value) / (_keys[key].time - _keys[key - 1].time);
    }

    /// The gentler of the slopes on either side, or none where they disagree.
    T SlopeAt(std::size_t key) const {
        if (key == 0 || key + 1 == _keys.size()) return T(0);
        const T before = SlopeBefore(key);
        const T after = SlopeBefore(key + 1);
        return (glm::sign(before) + glm::sign(after)) * 0.5f * glm::min(glm::abs(before), glm::abs(after));
    }

    std::vector<Key> _keys;
    Shape _shape = Shape::Smooth;
};

}  // namespace engine::animation
