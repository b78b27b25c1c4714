#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/gpu/GlObject.h"

namespace engine::render {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Color color;
};

/// Triangles that never change. Their corners run clockwise seen from the front.
class Mesh {
public:
    /// The vertex inputs take the locations below this one.
    static constexpr int kAttributeCount = 4;

    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
        : _vertices(std::move(vertices)), _indices(std::move(indices)) {}

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }

    /// Makes this the mesh of the following draws, uploading it the first time.
    void Bind();

private:
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    GlObject _array{GlObject::Kind::VertexArray};
    GlObject _vertexBuffer{GlObject::Kind::Buffer};
    GlObject _indexBuffer{GlObject::Kind::Buffer};
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine::render
