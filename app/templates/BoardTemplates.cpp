/*
 * Registers a builder under a name for each piece of the board, so that pieces can be made by
 * name. Wood boxes and seats share one builder each and are registered once per size or shape.
 */
#include "app/templates/BoardTemplates.h"

#include <array>

#include "app/templates/ElevatorTemplate.h"
#include "app/templates/GroundTemplates.h"
#include "app/templates/SeatTemplate.h"
#include "app/templates/SettlerTemplate.h"
#include "app/templates/WoodBoxTemplate.h"
#include "game/data/Database.h"

namespace app {
namespace {

/// In cells, by the id that level files hold.
constexpr std::array<Vec2i, 6> kWoodBoxSizes{{{1, 1}, {2, 1}, {3, 1}, {2, 2}, {3, 2}, {4, 1}}};

}  // namespace

void RegisterBoardTemplates() {
    Template::Register("Settler", BuildSettler);
    Template::Register("Elevator", BuildElevator);
    Template::Register("Tube", BuildTube);
    Template::Register("Tile", BuildTile);
    Template::Register("Barrier", BuildBarrier);
    Template::Register("NailConnector", BuildNailConnector);
    // The index becomes part of the name: id 3 gives "WoodBox3", which is 2 by 2. New sizes
    // therefore go at the end.
    for (std::size_t id = 0; id < kWoodBoxSizes.size(); ++id) {
        Template::Register(fmt::format("WoodBox{}", id),
                           [cells = kWoodBoxSizes[id]](SceneObject& root) { BuildWoodBox(root, cells); });
    }
    // Seat names and shapes come from the database, so it has to be filled before this runs.
    for (const SeatDefinition& shape : Database::Instance().seatDefinitions) {
        Template::Register(shape.seatPrefab.Name(),
                           [cells = shape.cells](SceneObject& root) { BuildSeat(root, cells); });
    }
}

}  // namespace app
