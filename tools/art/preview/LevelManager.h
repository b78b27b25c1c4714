#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "tools/art/preview/LevelData.h"
#include "tools/art/preview/PieceRules.h"

namespace PreviewStandaloneScripts {

/// Builds a level's board from template pieces when it starts, so that an artist can see it without the game.
/// With a template too many or too few, or anything else missing, it builds nothing.
class LevelManager final : public Component {
public:
    std::optional<std::string> levelDataText;
    Ref<render::MeshRenderer> gridBase;
    render::Properties propertyBlock;
    /// Six, by the types of `CheckTypeHole`.
    std::vector<Template> moduleHole;
    render::MaterialPtr holeMaterial;
    int HoleHighlight = 0;
    /// An outer corner, an inner corner and a straight edge.
    std::vector<Template> moduleBorder;
    /// Six, by the types of `GetDataPosition`.
    std::vector<Template> moduleBorderRewards;

    std::optional<LevelData> levelData;
    /// One for each colour of the palette.
    std::vector<render::MaterialPtr> holeColorID;

    void CreateBase();
    void CreateHole(SceneObject& parent);
    void CreateBorder(SceneObject& parent) const;
    void CreateBorderAds(SceneObject& parent) const;
    void AddHoleMaterials();
    void ClearTempMaterials();

    /// A copy of `source` at a grid position, stretched along its own x and turned by a yaw in degrees.
    SceneObject& ObjectInstanceGrid(const Template& source, SceneObject& parent, Vec2i localPosition, int localScale,
                                    int rotation) const;

private:
    void Start() override;
    bool IsSetUp() const;
    SceneObject& Place(const std::vector<Template>& modules, Piece piece, Vec2i position, SceneObject& parent) const;
};

/// A copy of `source` in one of the palette's colours.
render::MaterialPtr PaintedCopy(const render::Material& source, const ColorID& color);

}  // namespace PreviewStandaloneScripts
