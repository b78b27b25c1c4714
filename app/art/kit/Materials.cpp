/*
 * Makes the board's materials and registers them with the Database. PlasticMaterial and
 * FigureMaterial build a new material for each call, while props, outline, ice and shadow are
 * handed out through Shared. What lies see-through on the board is ordered by the queue numbers
 * from the header, from shadows up to figures.
 */
#include "app/art/kit/Materials.h"

#include "app/art/kit/Modelling.h"
#include "engine/core/Resources.h"
#include "engine/image/ImageFiles.h"
#include "game/data/Database.h"

namespace app::art {
namespace {

using render::Material;
using render::MaterialPtr;

/// Four by four pictures of 128 pixels: more than a settler's face covers on screen.
constexpr Vec2i kDecalSheetSize{512, 512};
constexpr Color kIce = Color::Rgb(0x9FE4FF, 0.92f);

render::TexturePtr LoadDecals() {
    Bitmap sheet = RasterizeSvg(Resources::Require("Art/Board/Decals.svg"), kDecalSheetSize);
    // Colours are multiplied by their alpha before the mipmaps are made, so that clear pixels do
    // not bleed their colour into the edges of the pictures.
    sheet.Premultiply();
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(sheet.Pixels().data()), sheet.Pixels().size_bytes());
    return std::make_shared<render::Texture>(sheet.Size(), render::PixelFormat::Rgba, bytes,
                                             render::Sampling{.mipmaps = true});
}

// Shared takes a function without arguments, so the choice of darkening has to be a template
// argument: each value gets a function, and with it a material, of its own.
template <Darkens darkens>
MaterialPtr MakeProp() {
    return PlasticMaterial(kWhite, darkens);
}

// With sorting by distance off, the queue decides what is drawn first, whatever the camera's
// angle.
MaterialPtr Transparent(std::string_view shader, int queue) {
    MaterialPtr material = Material::Transparent(shader);
    material->queue = queue;
    material->sortsByDistance = false;
    return material;
}

MaterialPtr MakeFigureOutline() {
    MaterialPtr material = Transparent("FigureOutline", kFigureOutlineQueue);
    material->SetColor("_ColorOutline", kBlack);
    return material;
}

MaterialPtr MakeIce() {
    MaterialPtr material = Transparent("Ice", kIceQueue);
    material->SetMainColor(kIce);
    return material;
}

MaterialPtr MakeShadow() {
    return Transparent("Shadow", kShadowQueue);
}

}  // namespace

MaterialPtr PlasticMaterial(Color color, Darkens darkens, int emblem) {
    using enum Darkens;
    MaterialPtr material = Material::Opaque("Toy");
    material->SetMainColor(color);
    // A comparison gives 1 or 0, so WithSeats becomes (0, 1, 0, 0) and Never becomes all zeros. A
    // new kind of darkening needs a component here and a case in PropMaterial.
    material->SetVector("_Darkening", Vec4(darkens == WithMap, darkens == WithSeats, darkens == WithSettlers, 0));
    material->SetInt("_Emblem", emblem);
    material->SetTexture("_Decals", Shared<LoadDecals>());
    return material;
}

MaterialPtr PropMaterial(Darkens darkens) {
    switch (darkens) {
        using enum Darkens;
        case WithMap: return Shared<MakeProp<WithMap>>();
        case WithSeats: return Shared<MakeProp<WithSeats>>();
        case WithSettlers: return Shared<MakeProp<WithSettlers>>();
        default: return Shared<MakeProp<Never>>();
    }
}

MaterialPtr FigureMaterial(Color color, int emblem) {
    // The soft edge of a ball blends with what is behind it, so the balls go from far to near.
    MaterialPtr material = Material::Transparent("Figure");
    // Set here and not through Transparent(), which would switch off the sorting by distance.
    material->queue = kFigureQueue;
    material->state.depth = render::Depth::TestAndWrite;
    material->SetMainColor(color);
    material->SetInt("_Emblem", emblem);
    material->SetTexture("_Decals", Shared<LoadDecals>());
    return material;
}

MaterialPtr FigureOutlineMaterial() {
    return Shared<MakeFigureOutline>();
}

MaterialPtr IceMaterial() {
    return Shared<MakeIce>();
}

MaterialPtr ShadowMaterial() {
    return Shared<MakeShadow>();
}

void AnnounceShaders() {
    for (const char* name :
         {"Toy", "Figure", "FigureOutline", "Shadow", "Ice", "Tile", "Tray", "Backdrop", "Particle", "SmoothEdges"}) {
        // The result is dropped, as the lookup itself is what counts. The names have to match
        // those that the materials ask for.
        render::Shader::Find(name);
    }
}

void InstallMaterials() {
    Database& database = Database::Instance();
    // Both lists are filled in the order of the colours, so a colour's index finds its materials
    // and also picks their emblem. The loop appends, so a second call on the same Database would
    // add every colour again.
    for (int index = 0; index < std::ssize(database.plumefallColors); ++index) {
        const Color color = database.GetPlumefallColor(index);
        database.seatColorMaterials.push_back(PlasticMaterial(color, Darkens::WithSeats, index));
        database.settlerColorMaterial.push_back(FigureMaterial(color, index));
    }
    database.seatMaterialPrototype = PropMaterial(Darkens::WithSeats);
    database.holeMaterialPrototype = PropMaterial(Darkens::WithSeats);
    database.seatIceMaterialPrototype = IceMaterial();
}

}  // namespace app::art
