/*
 * Builds a seat's fences from its barrier points and paints them in the seat's colour.
 */
#include "game/gameplay/visuals/SeatBarrierVisual.h"

#include "engine/scene/Template.h"
#include "game/data/Database.h"
#include "game/gameplay/mechanics/BarrierSeatMechanic.h"
#include "game/gameplay/seats/Seat.h"

namespace Corvane::Quarrow::Scripts {

void SeatBarrierVisual::Init(const Seat& seat, const BarrierSeatMechanic& barrierMechanic) {
    Show();
    // A pooled seat may still hold the fences of its last use, and they would pile up under the
    // new ones.
    DestroyPieces();
    const Database& database = Database::Instance();
    if (!database.barrierPrefab) return;

    const render::MaterialPtr material = database.GetSeatColorMaterial(database.IndexOfColor(seat.GetColor()));
    for (const BarrierSeatMechanic::BarrierPoint& point : barrierMechanic.barrierPoints) {
        SceneObject& piece = Instantiate(database.barrierPrefab, Object());
        piece.SetLocalPosition(point.localPosition);
        piece.SetLocalEulerAngles(point.localEuler);
        PaintRenderers(piece, material);
    }
}

void SeatBarrierVisual::CleanUp() {
    Hide();
    DestroyPieces();
}

void SeatBarrierVisual::DestroyPieces() {
    // Takes every child, so nothing but fences may be parented here. Going backwards, a child that
    // leaves the list shifts none still to be visited.
    for (SceneObject& piece : Object().Children() | std::views::reverse) Destroy(piece);
}

}  // namespace Corvane::Quarrow::Scripts
