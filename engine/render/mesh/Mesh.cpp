/*
 * Uploads a mesh on its first `Bind` and records its buffers and vertex layout in a vertex array,
 * so later binds only select that array.
 */
#include "engine/render/mesh/Mesh.h"

#include <array>

#include <GLES3/gl3.h>

#include "engine/render/gpu/Device.h"

namespace engine::render {
namespace {

constexpr std::array<VertexAttribute, Mesh::kAttributeCount> kLayout{{
    {3, VertexAttribute::Type::Float, offsetof(Vertex, position)},
    {3, VertexAttribute::Type::Float, offsetof(Vertex, normal)},
    {2, VertexAttribute::Type::Float, offsetof(Vertex, uv)},
    {4, VertexAttribute::Type::Float, offsetof(Vertex, color)},
}};

void Upload(GLenum target, GlObject& buffer, std::span<const std::byte> bytes) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, std::ssize(bytes), bytes.data(), GL_STATIC_DRAW);
}

}  // namespace

void Mesh::Bind() {
    const bool isNew = !_array.Exists();
    glBindVertexArray(_array.Name());
    if (!isNew) return;
    Upload(GL_ARRAY_BUFFER, _vertexBuffer, std::as_bytes(std::span(_vertices)));
    // The vertex array remembers the index buffer bound while it is in use, so this must follow
    // `glBindVertexArray`.
    Upload(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, std::as_bytes(std::span(_indices)));
    // Attributes refer to the vertex buffer bound at this moment.
    Device::DescribeAttributes(kLayout, sizeof(Vertex));
}

}  // namespace engine::render
