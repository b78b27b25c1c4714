#pragma once

#include <cstdint>
#include <string_view>

namespace engine::render {

/// Stands for the name of a shader's uniform. A literal converts at compile time: `shader.Set("_Fade", 1.0f)`.
class PropertyId {
public:
    consteval PropertyId(const char* name) : PropertyId(std::string_view(name)) {}

    constexpr explicit PropertyId(std::string_view name) {
        for (const char letter : name) _hash = (_hash ^ static_cast<unsigned char>(letter)) * kFnvPrime;
    }

    bool operator==(const PropertyId&) const = default;

private:
    static constexpr std::uint64_t kFnvPrime = 0x100000001B3;
    std::uint64_t _hash = 0xCBF29CE484222325;
};

}  // namespace engine::render
