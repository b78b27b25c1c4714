#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/View.h"
#include "engine/render/mesh/Mesh.h"

namespace engine::render {

/// Collects what one view shows, orders it, and draws every run of the same mesh and look as one instanced draw.
/// What is added must stay alive until it is drawn. A list keeps its memory, so reuse it from frame to frame.
class DrawList {
public:
    void Begin(const View& view);

    /// Sets the look of the meshes added next; `overrides` hold over the material's values.
    void UseMaterial(const Material& material, const Properties* overrides = nullptr, int pass = 0);

    /// `tint` and `variant` reach the shader as they are. A mesh that is scaled flat is left out.
    void Add(Mesh& mesh, const Mat4& toWorld, Color tint = kWhite, float variant = 0);

    bool IsEmpty() const { return _items.empty(); }
    const View& CurrentView() const { return _view; }

    /// Draws what is left of the queues below `endQueue` into the current target. Nothing may be added afterwards.
    void Draw(int endQueue = std::numeric_limits<int>::max());

private:
    struct Look {
        const Material* material;
        const Properties* overrides;
        Shader* shader;     ///< null when it does not compile
        std::uint64_t key;  ///< equal for looks that can share a draw
        std::array<Vec4, Shader::kInstanceSlots> values;
    };

    struct Instance {
        std::array<Vec4, 3> rows;
        Color tint;
        float variant;
        std::array<Vec4, Shader::kInstanceSlots> values;
    };

    struct Item {
        int queue;
        float nearness;
        std::uint64_t key;
        Mesh* mesh;
        std::uint32_t look;
        std::uint32_t instance;
    };

    void SortAndUpload();
    void DrawRun(std::size_t first, std::size_t count);

    View _view;
    std::vector<Look> _looks;
    std::vector<Item> _items;
    std::vector<Instance> _instances;
    std::vector<Instance> _sortedInstances;
    std::size_t _nextItem = 0;
    GlObject _instanceBuffer{GlObject::Kind::Buffer};
};

/// Makes one pass of a material the shader in use, with the view's values and the material's. False when it does not
/// compile.
bool ApplyMaterial(const Material& material, const Properties* overrides, Shader& shader, const View& view);

}  // namespace engine::render
