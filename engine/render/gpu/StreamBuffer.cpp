/*
 * Replaces all vertices and indices with each upload and draws ranges of them through one vertex
 * array. The upload must come before the first draw.
 */
#include "engine/render/gpu/StreamBuffer.h"

#include <GLES3/gl3.h>

namespace engine::render {

void StreamBuffer::Draw(const DrawState& state, std::size_t firstIndex, std::size_t indexCount) {
    glBindVertexArray(_array.Name());
    Device::DrawIndexed(state, firstIndex, indexCount);
}

void StreamBuffer::UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    const bool isNew = !_array.Exists();
    glBindVertexArray(_array.Name());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_STREAM_DRAW);
    // This binding is stored in the vertex array, so the array must already be bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
    // The array remembers the layout, and later uploads refill the same buffers.
    if (isNew) Device::DescribeAttributes(_layout, _vertexSize);
}

}  // namespace engine::render
