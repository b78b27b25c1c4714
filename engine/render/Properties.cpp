/*
 * Stores named values in a short list that is searched from the front, with one entry for each
 * name.
 */
#include "engine/render/Properties.h"

#include <algorithm>

namespace engine::render {

Vec4 Properties::GetVector(PropertyId id) const {
    // A missing name and a value of another type both read as zero, since std::get_if accepts a
    // null pointer.
    const auto* vector = std::get_if<Vec4>(Find(id));
    return vector ? *vector : Vec4(0);
}

Color Properties::GetColor(PropertyId id) const {
    const Vec4 channels = GetVector(id);
    return {channels.r, channels.g, channels.b, channels.a};
}

const Properties::Value* Properties::Find(PropertyId id) const {
    const auto found = std::ranges::find(_entries, id, &Entry::id);
    return found == _entries.end() ? nullptr : &found->value;
}

void Properties::Set(PropertyId id, Value value) {
    if (const auto found = std::ranges::find(_entries, id, &Entry::id); found != _entries.end()) {
        found->value = std::move(value);
    } else {
        // May move the entries, which invalidates pointers from an earlier Find.
        _entries.push_back({id, std::move(value)});
    }
}

}  // namespace engine::render
