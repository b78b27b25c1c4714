/*
 * Turns the meshes that a view submits into as few instanced draws as their order allows.
 * UseMaterial records a look with a hash key, and Add appends an item and its instance data that
 * refer to the latest look, so it needs a UseMaterial since the last Begin. The items are sorted
 * and their instances uploaded in one go before the first run is drawn. Draw then walks the items
 * with _nextItem, which stays between calls, so a later call with a higher end queue goes on where
 * the last one stopped.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <tuple>

#include <GLES3/gl3.h>

#include "engine/render/gpu/Device.h"

namespace engine::render {
namespace {

// Compared with the determinant of the 3x3 part, which is the product of the scales: a uniform
// scale of 0.001 gives 1e-9 and is drawn, one of 0.00001 gives 1e-15 and is not.
constexpr float kFlatVolume = 1e-12f;

// The overrides win over the material, and the material over the globals. Null when none of them
// has the name. The pointer goes into the owner's entries, so it must not outlive a change to
// them.
const Properties::Value* Resolve(PropertyId id, const Material& material, const Properties* overrides) {
    if (const auto* value = overrides ? overrides->Find(id) : nullptr) return value;
    if (const auto* value = material.Find(id)) return value;
    return Material::Globals().Find(id);
}

// Hashes what has to be equal for two looks to share a draw. The order of mixing counts, so the
// same values set in another order give another key, which costs only an extra draw.
class KeyBuilder {
public:
    template <class T>
    void Mix(const T& value) {
        // NOLINTNEXTLINE(bugprone-sizeof-expression): of a pointer it is the address that counts
        const std::string_view bytes(reinterpret_cast<const char*>(&value), sizeof(T));
        _key = _key * 31 + std::hash<std::string_view>()(bytes);
    }

    /// Takes in the values that are the same for a whole draw.
    void MixUniforms(const Properties& properties, const Shader& shader) {
        for (const auto& [id, value] : properties.Entries()) {
            // Such a value is copied into each instance, so a difference in it must not split a
            // draw.
            if (shader.InstanceSlot(id) >= 0) continue;
            Mix(id);
            if (const auto* vector = std::get_if<Vec4>(&value)) Mix(*vector);
            // Textures count by identity, and so do arrays by the address of their data: two
            // arrays with equal contents in separate materials do not share a draw.
            if (const auto* texture = std::get_if<TexturePtr>(&value)) Mix(texture->get());
            if (const auto* array = std::get_if<std::vector<Vec4>>(&value)) Mix(array->data());
        }
    }

    std::uint64_t Key() const { return _key; }

private:
    std::uint64_t _key = 0;
};

}  // namespace

// Writes every uniform that the shader lists, even those without a value, because a GL program
// keeps its uniforms from one draw to the next and would otherwise show those of the previous
// material.
bool ApplyMaterial(const Material& material, const Properties* overrides, Shader& shader, const View& view) {
    if (!shader.Use()) return false;
    for (const Shader::Uniform& uniform : shader.Uniforms()) {
        const Properties::Value* value = Resolve(uniform.id, material, overrides);
        // std::get_if returns null for a null pointer, so a name without any value falls through
        // to the last branch and is set to zero, as is a null texture.
        if (const auto* texture = std::get_if<TexturePtr>(value); texture && *texture) {
            shader.Set(uniform.id, **texture);
        } else if (const auto* array = std::get_if<std::vector<Vec4>>(value)) {
            shader.SetArray(uniform.id, *array);
        } else {
            const auto* vector = std::get_if<Vec4>(value);
            shader.Set(uniform.id, vector ? *vector : Vec4(0));
        }
    }
    // Set after the loop, so that the view's values replace any of the same names from a material.
    shader.Set("_ViewProjection", view.viewProjection);
    shader.Set("_ViewSize", Vec2(view.size));
    shader.Set("_Background", view.background);
    shader.Set("_CameraPosition", view.position);
    shader.Set("_CameraRight", view.rotation * kRight);
    shader.Set("_CameraUp", view.rotation * kUp);
    return true;
}

void DrawList::Begin(const View& view) {
    _view = view;
    _looks.clear();
    _items.clear();
    _instances.clear();
    _nextItem = 0;
}

// Values for vertex inputs are copied here, but uniforms are read through the kept pointers when
// the run is drawn. Changing the material in between would therefore affect the one and not the
// other.
void DrawList::UseMaterial(const Material& material, const Properties* overrides, int pass) {
    Shader& shader = material.ShaderPass(pass);
    Look& look = _looks.emplace_back(Look{&material, overrides, shader.Prepare() ? &shader : nullptr});
    for (const auto& [id, slot] : shader.InstanceInputs()) {
        const auto* value = std::get_if<Vec4>(Resolve(id, material, overrides));
        // A slot without a vector keeps the zero that it got when the look was made.
        if (value) look.values[static_cast<std::size_t>(slot)] = *value;
    }

    KeyBuilder key;
    key.Mix(&shader);
    // DrawRun takes the draw state from the first look of a run, so looks that differ in it must
    // not get the same key.
    key.Mix(std::array{static_cast<int>(material.state.blend), static_cast<int>(material.state.depth),
                       static_cast<int>(material.state.cullBackFaces)});
    key.MixUniforms(material, shader);
    if (overrides) key.MixUniforms(*overrides, shader);
    look.key = key.Key();
}

void DrawList::Add(Mesh& mesh, const Mat4& toWorld, Color tint, float variant) {
    const Look& look = _looks.back();
    // Written as a negated "greater than" so that a matrix with NaN in it is dropped too. The
    // absolute value keeps mirrored meshes, whose determinant is negative.
    if (!look.shader || !(std::abs(glm::determinant(glm::mat3(toWorld))) > kFlatVolume)) return;

    // Negated because the sort is ascending: distances of 10 and 2 become -10 and -2, so the
    // farther mesh comes first. With 0 for all, key and mesh decide and equal looks end up side by
    // side.
    const float nearness = look.material->sortsByDistance ? -glm::distance(Vec3(toWorld[3]), _view.position) : 0;
    _items.push_back({look.material->queue, nearness, look.key, &mesh, static_cast<std::uint32_t>(_looks.size() - 1),
                      static_cast<std::uint32_t>(_instances.size())});
    // glm stores columns, so the transpose yields rows. The fourth row of an affine matrix is 0,
    // 0, 0, 1 and need not be sent.
    const Mat4 rows = glm::transpose(toWorld);
    _instances.push_back({{rows[0], rows[1], rows[2]}, tint, variant, look.values});
}

void DrawList::Draw(int endQueue) {
    const auto isDue = [&] { return _nextItem < _items.size() && _items[_nextItem].queue < endQueue; };
    if (_nextItem == 0 && isDue()) SortAndUpload();
    while (isDue()) {
        const std::size_t first = _nextItem;
        // Only neighbours merge. Where distance sorts, a far A, a middle B and a near A make three
        // draws, since joining the two A's would break the order.
        while (isDue() && _items[_nextItem].key == _items[first].key && _items[_nextItem].mesh == _items[first].mesh) {
            ++_nextItem;
        }
        DrawRun(first, _nextItem - first);
    }
}

void DrawList::SortAndUpload() {
    // The instance index rises with each Add, so as the last criterion it keeps equal items in the
    // order in which they were added, which the sort alone does not promise.
    std::ranges::sort(_items, {}, [](const Item& item) {
        return std::tuple(item.queue, item.nearness, item.key, reinterpret_cast<std::uintptr_t>(item.mesh),
                          item.instance);
    });
    _sortedInstances.clear();
    // Copied in drawing order, so that each run is one contiguous stretch of the buffer.
    for (const Item& item : _items) _sortedInstances.push_back(_instances[item.instance]);

    const auto bytes = std::as_bytes(std::span(_sortedInstances));
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer.Name());
    glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), GL_STREAM_DRAW);
}

void DrawList::DrawRun(std::size_t first, std::size_t count) {
    using enum VertexAttribute::Type;
    // Must follow the members of Instance: three matrix rows, tint, variant, then the four values.
    static constexpr std::array<VertexAttribute, 9> kLayout{{
        {4, Float, offsetof(Instance, rows)},
        {4, Float, offsetof(Instance, rows) + sizeof(Vec4)},
        {4, Float, offsetof(Instance, rows) + 2 * sizeof(Vec4)},
        {4, Float, offsetof(Instance, tint)},
        {1, Float, offsetof(Instance, variant)},
        {4, Float, offsetof(Instance, values)},
        {4, Float, offsetof(Instance, values) + sizeof(Vec4)},
        {4, Float, offsetof(Instance, values) + 2 * sizeof(Vec4)},
        {4, Float, offsetof(Instance, values) + 3 * sizeof(Vec4)},
    }};
    // Makes the layout end exactly at the shader's last instance slot, so that the values land in
    // the inputs meant for them.
    static_assert(Mesh::kAttributeCount + kLayout.size() == Shader::kFirstInstanceSlot + Shader::kInstanceSlots);

    const Item& item = _items[first];
    const Look& look = _looks[item.look];
    ApplyMaterial(*look.material, look.overrides, *look.shader, _view);
    item.mesh->Bind();
    // Attribute descriptions refer to the buffer that is bound when they are made, so this has to
    // come after the mesh is bound and before the layout is described.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer.Name());
    // The run is chosen by its byte offset, as OpenGL ES 3.0 has no draw call that takes a first
    // instance.
    Device::DescribeAttributes(kLayout, sizeof(Instance), first * sizeof(Instance), Mesh::kAttributeCount, 1);
    Device::DrawIndexed(look.material->state, 0, item.mesh->Indices().size(), count);
}

}  // namespace engine::render
