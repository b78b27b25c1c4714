/*
 * Builds a brick model in the scene from JSON text. `AssembleModel` parses the text into a
 * `Model`, has `Check` refuse bad values, and then creates the materials, the root and its
 * children. Pieces that name the same material share one object, by which the importer later
 * recognises equal colours. The colliders added here are what the rays of `BrickSlotHolder` meet.
 */
#include "tools/art/import/ModelFile.h"

#include <map>
#include <stdexcept>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "tools/art/import/BrickEditor.h"

namespace Quarrow::Quarrow_Art::Scripts {
namespace {

/// No position, cell or height of a model goes beyond this.
constexpr float kLargestNumber = 100;
/// A collider stops this far short of its cell's sides, so that a ray along a joint meets neither brick.
constexpr float kJoint = 0.02f;

struct Paint {
    Color mainColor;
    Color shadowColor;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, mainColor, shadowColor); }
};

/// One child of the model. Without a material it is no brick, but a marker or a prop.
struct Piece {
    std::string name;
    std::string material;
    Vec3 position{};
    Vec3 rotation{};
    int height = 1;
    std::vector<Vec2i> cells{Vec2i(0, 0)};

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, name, material, position, rotation, height, cells); }
};

struct Model {
    std::string name;
    std::map<std::string, Paint> materials;
    std::vector<Piece> children;
    SilhouetteMeshData silhouette;

    void Fields(FieldTable& table) { ENGINE_FIELDS(table, name, materials, children, silhouette); }
};

// Subject and fault are joined into one message, such as "The model has no children".
void Require(bool holds, std::string_view subject, std::string_view fault) {
    if (!holds) throw std::runtime_error(fmt::format("{} {}", subject, fault));
}

bool IsWithinReach(Vec3 point) {
    // The limit itself passes. NaN compares as false and is therefore refused.
    return glm::all(glm::lessThanEqual(glm::abs(point), Vec3(kLargestNumber)));
}

void Check(const Model& model) {
    Require(!model.children.empty(), "The model", "has no children");
    for (const Piece& piece : model.children) {
        // The piece's height takes the y place beside the cell's two numbers, so one test bounds
        // all three.
        const auto isNear = [&](Vec2i cell) { return IsWithinReach({cell.x, piece.height, cell.y}); };
        // For a piece with a material, this is what lets `materials.at` succeed in
        // `AssembleModel`.
        Require(piece.material.empty() || model.materials.contains(piece.material), piece.name,
                "names an unknown material");
        Require(IsWithinReach(piece.position) && std::ranges::all_of(piece.cells, isNear), piece.name,
                "is out of reach");
        Require(piece.height >= 1, piece.name, "has no height");
    }
    const SilhouetteMeshData& mesh = model.silhouette;
    const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(mesh.vertices); };
    // Indices must come in threes and lie from 0 to one below the vertex count. A silhouette
    // without triangles passes.
    Require(mesh.triangles.size() % 3 == 0 && std::ranges::all_of(mesh.triangles, isVertex), "The silhouette",
            "has a broken triangle");
}

/// Colliders are always upright, so each cell gets the upright box around it, however its brick is turned.
void AddCellCollider(SceneObject& brick, Vec2i cell, int height) {
    // An unturned brick of height 2 has its centre at (0, 1, 0) and half sizes (0.5, 1, 0.5), so
    // it reaches from 0 to 2. Lying along x, its centre is (1, 0, 0) and its half sizes (1, 0.5,
    // 0.5), so it reaches from -0.5 to 0.5 in height.
    const Vec3 ownHalf(0.5f, static_cast<float>(height) / 2, 0.5f);
    const Vec3 center = brick.Up() * ownHalf.y;
    const Vec3 half = glm::abs(brick.Right()) * ownHalf.x + glm::abs(center) + glm::abs(brick.Forward()) * ownHalf.z;

    SceneObject& object = brick.AddChild("Cell");
    object.SetLocalPosition({cell.x, 0, cell.y});
    // The position follows the brick's turn, but the box is already worked out along the scene's
    // axes and must not be turned again.
    object.SetRotation(kNoRotation);
    object.AddComponent<physics::Collider>(
        std::vector{physics::Shape::Box({center.x, center.z}, Vec2(half.x, half.z) - kJoint)},
        physics::HeightRange{center.y - half.y, center.y + half.y});
}

render::MeshPtr MakeMesh(const SilhouetteMeshData& data) {
    std::vector<render::Vertex> vertices;
    // Vertices carry just a position. `Check` has ruled out negative indices, which would wrap to
    // huge values as unsigned numbers.
    for (const Vec3& position : data.vertices) vertices.push_back({.position = position});
    return std::make_shared<render::Mesh>(vertices,
                                          std::vector<std::uint32_t>(data.triangles.begin(), data.triangles.end()));
}

}  // namespace

ModelImporter& AssembleModel(std::string_view text) {
    const auto model = json::FromText<Model>(text);
    // Comes before the first change to the scene, so a refused model leaves nothing behind.
    Check(model);

    std::map<std::string, render::MaterialPtr> materials;
    for (const auto& [name, paint] : model.materials) {
        materials[name] = render::Material::Opaque("PreviewPiece");
        materials[name]->SetMainColor(paint.mainColor);
        materials[name]->SetColor("_ShadowColor", paint.shadowColor);
    }

    SceneObject& root = SceneObject::Create(model.name);
    for (const Piece& piece : model.children) {
        SceneObject& child = root.AddChild(piece.name);
        child.SetLocalPosition(piece.position);
        child.SetLocalEulerAngles(piece.rotation);
        // A marker or prop keeps its object and pose but gets no editor and no colliders.
        if (piece.material.empty()) continue;

        auto& editor = child.AddComponent<BrickEditor>();
        editor.brickMaterial = materials.at(piece.material);
        editor.brickHeight = piece.height;
        // The child's rotation has to be set by now, because the collider boxes are derived from
        // it.
        for (const Vec2i& cell : piece.cells) AddCellCollider(child, cell, piece.height);
    }
    auto& importer = root.AddComponent<ModelImporter>();
    importer.silhouetteMesh = MakeMesh(model.silhouette);
    return importer;
}

}  // namespace Quarrow::Quarrow_Art::Scripts
