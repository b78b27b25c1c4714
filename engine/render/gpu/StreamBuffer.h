#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/gpu/Device.h"
#include "engine/render/gpu/GlObject.h"

namespace engine::render {

/// Triangles that are written anew for each frame. Upload them once, then draw ranges of them with the shader in use.
class StreamBuffer {
public:
    StreamBuffer(std::size_t vertexSize, std::vector<VertexAttribute> layout)
        : _vertexSize(vertexSize), _layout(std::move(layout)) {}

    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices);
    }

    void Draw(const DrawState& state, std::size_t firstIndex, std::size_t indexCount);

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

    std::size_t _vertexSize;
    std::vector<VertexAttribute> _layout;
    GlObject _array{GlObject::Kind::VertexArray};
    GlObject _vertices{GlObject::Kind::Buffer};
    GlObject _indices{GlObject::Kind::Buffer};
};

}  // namespace engine::render
