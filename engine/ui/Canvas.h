#pragma once

#include <span>
#include <string>

#include "engine/ui/Rect.h"

namespace engine::ui {

/// Shows the UI objects at and below its own, parents under their children and earlier siblings under later ones.
/// A canvas inside another takes its objects out of the outer one's order.
class Canvas final : public Element {
public:
    enum class Space {
        Screen,  ///< over everything else, in `CanvasSpace`; the outermost canvas covers the portrait view
        World,   ///< among the scene's meshes, readable from its -z side; it takes no input
    };

    explicit Canvas(int sortOrder = 0, Space space = Space::Screen) : _sortOrder(sortOrder), _space(space) {}

    /// The enabled canvases of a space from back to front: by sort order, and else as they were enabled.
    static std::span<const Ref<Canvas>> All(Space space);

    /// For the frame loop: follows the window's size.
    static void FitAllToScreen();

    void Fields(FieldTable& table) override { table.AddComputed("sortOrder", _sortOrder); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void FitToScreen();

    int _sortOrder;
    Space _space;
    bool _isOutermost = false;
};

/// Makes `object` the root of a screen.
Canvas& MakeCanvas(SceneObject& object, int sortOrder = 0);

/// A new top-level object that is the root of a screen.
Canvas& CreateCanvas(std::string name, int sortOrder = 0);

/// A canvas in the 3D scene, whose layout units are its parent's. World rotation (90, 0, 0) lays it on the ground.
Canvas& AddWorldCanvas(Node parent, std::string name, Vec2 size);

}  // namespace engine::ui
