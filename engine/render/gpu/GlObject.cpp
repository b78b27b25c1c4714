/*
 * Makes OpenGL names on first use and, when they are let go, only puts them in a list that lasts
 * for the run. `DeleteReleased` later empties that list while a context is current, so a
 * destructor never calls OpenGL itself.
 */
#include "engine/render/gpu/GlObject.h"

#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/PerRun.h"

namespace engine::render {
namespace {

struct Released {
    GlObject::Kind kind;
    GLuint name;
};

PerRun<std::vector<Released>> released;

}  // namespace

std::uint32_t GlObject::Name() {
    if (_name != 0) return _name;
    released->reserve(1);  // a destructor may only use the list, never make it
    switch (_kind) {
        case Kind::Texture: glGenTextures(1, &_name); break;
        case Kind::Buffer: glGenBuffers(1, &_name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
        case Kind::Program: _name = glCreateProgram(); break;
    }
    return _name;
}

void GlObject::Release() {
    // The list may already be gone when a late destructor runs. The name is then just forgotten,
    // as the object goes with its context.
    if (auto* list = released.IfAlive(); list && _name != 0) list->push_back({_kind, _name});
    // With the name at 0, a second release does nothing and `Name` can make a new object.
    _name = 0;
}

void GlObject::DeleteReleased() {
    for (const auto& [kind, name] : *released) {
        switch (kind) {
            case Kind::Texture: glDeleteTextures(1, &name); break;
            case Kind::Buffer: glDeleteBuffers(1, &name); break;
            case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
            case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
            case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
            case Kind::Program: glDeleteProgram(name); break;
        }
    }
    released->clear();
}

}  // namespace engine::render
