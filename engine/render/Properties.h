#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/gpu/PropertyId.h"
#include "engine/render/gpu/Texture.h"

namespace engine::render {

using TexturePtr = std::shared_ptr<Texture>;

/// Named values for a shader. A number, vector or colour that was never set reads as zero, here and in the shader.
class Properties {
public:
    using Value = std::variant<Vec4, TexturePtr, std::vector<Vec4>>;

    struct Entry {
        PropertyId id;
        Value value;
    };

    void SetFloat(PropertyId id, float value) { Set(id, Vec4(value, 0, 0, 0)); }
    void SetInt(PropertyId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetVector(PropertyId id, Vec4 value) { Set(id, value); }
    void SetColor(PropertyId id, Color value) { Set(id, Vec4(value.r, value.g, value.b, value.a)); }
    void SetTexture(PropertyId id, TexturePtr texture) { Set(id, std::move(texture)); }
    void SetVectorArray(PropertyId id, std::vector<Vec4> values) { Set(id, std::move(values)); }

    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    int GetInt(PropertyId id) const { return RoundToInt(GetFloat(id)); }
    Vec4 GetVector(PropertyId id) const;
    Color GetColor(PropertyId id) const;

    /// Null when the name has no value.
    const Value* Find(PropertyId id) const;
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    void Set(PropertyId id, Value value);

    std::vector<Entry> _entries;
};

}  // namespace engine::render
