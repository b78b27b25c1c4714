#pragma once

#include "app/Prelude.h"
#include "engine/render/Material.h"

namespace app::art {

/// Which of the darkening values a thing follows while a booster waits for its target.
enum class Darkens { Never, WithMap, WithSeats, WithSettlers };

/// The order in which the board's see-through things are drawn.
inline constexpr int kBackdropQueue = render::Material::kOpaqueQueue + 100;
inline constexpr int kShadowQueue = render::Material::kTransparentQueue - 400;
inline constexpr int kIceQueue = kShadowQueue + 100;
inline constexpr int kFigureOutlineQueue = kShadowQueue + 200;
inline constexpr int kFigureQueue = kShadowQueue + 300;

/// Glossy plastic. `emblem` is a colour index.
render::MaterialPtr PlasticMaterial(Color color, Darkens darkens, int emblem = 0);

/// For a prop whose mesh has all its colours.
render::MaterialPtr PropMaterial(Darkens darkens);

render::MaterialPtr FigureMaterial(Color color, int emblem = 0);
render::MaterialPtr FigureOutlineMaterial();
render::MaterialPtr IceMaterial();
render::MaterialPtr ShadowMaterial();

/// Has the board's shaders compiled during the next frames, rather than in the middle of play.
void AnnounceShaders();

/// Gives the content registry a seat and a settler material for each of its colours, and its prototypes.
void InstallMaterials();

}  // namespace app::art
