#pragma once

#include <cstdint>

namespace engine::render {

/// The name of one OpenGL object, made on first use. Letting go of it needs no context: the object is deleted
/// at the start of the next drawn frame, or together with the context when the run ends.
class GlObject {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    explicit GlObject(Kind kind) : _kind(kind) {}
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { Release(); }

    bool Exists() const { return _name != 0; }

    /// Makes the object if need be, so a context must be current.
    std::uint32_t Name();
    void Release();

    static void DeleteReleased();

private:
    Kind _kind;
    std::uint32_t _name = 0;
};

}  // namespace engine::render
