/*
 * Renders small scenes of flat squares into a 100 by 100 picture and compares single pixels and
 * draw counts with values worked out by hand. The Drawing fixture supplies the studio, a camera
 * looking down and a temporary shader folder; AddSquare puts meshes on the ground below it. Tests
 * then change materials, quality, viewport or passes and take a new picture. The two plain Camera
 * tests need only a screen size.
 */
#include <gmock/gmock.h>

#include "engine/core/Resources.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/render/mesh/MeshBuilder.h"
#include "tests/support/LogWatch.h"
#include "tests/support/Matchers.h"
#include "tests/support/Studio.h"
#include "tests/support/TempFolder.h"

namespace engine::render {
namespace {

using testing::IsNear;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Pixel kRedPixel{255, 0, 0, 255};
constexpr Pixel kBluePixel{0, 0, 255, 255};
constexpr Pixel kBlackPixel{0, 0, 0, 255};

// One source serves both stages, told apart by VERTEX. The colour arrives as a vertex input, while
// _Dim is a uniform: 0 leaves the colour as it is and 1 turns it black without touching alpha.
constexpr std::string_view kFlatShader = R"(
#ifdef VERTEX
#include "Instance.glsl"
layout(location = 9) in vec4 _Color;
flat out vec4 paint;
void main() { paint = _Color; gl_Position = _ViewProjection * vec4(ToWorld(position), 1.0); }
#else
uniform float _Dim;
flat in vec4 paint;
out vec4 result;
void main() { result = vec4(paint.rgb * (1.0 - _Dim), paint.a); }
#endif
)";

/// Looks straight down on ten units by ten of ground, with +z at the top.
Camera& AddCameraAbove() {
    SceneObject& eye = SceneObject::Create("Camera");
    eye.SetPosition({0, 5, 0});
    eye.SetEulerAngles({90, 0, 0});
    auto& camera = eye.AddComponent<Camera>();
    // From a height of 5, 90 degrees reach 5 units each way. In a picture 100 pixels high that is
    // 10 pixels to the unit, so the ground point (x, 0, z) lands at (50 + 10x, 50 - 10z) when the
    // picture is square.
    camera.fieldOfView = 90;
    return camera;
}

class Drawing : public testing::Test {
protected:
    Drawing() {
        _shaders.Write("Shaders/Flat.glsl", kFlatShader);
        _shaders.Write("Shaders/Broken.glsl", "void main() { nonsense }");
        // The temporary folder goes first, and the last of the original folders stays reachable
        // behind it.
        Resources::SetFolders({_shaders.Path(), _folders.back()});
    }
    // Runs before the members are destroyed, so the original list is back in place by the time the
    // temporary folder goes.
    ~Drawing() override { Resources::SetFolders(_folders); }

    // Sets the colour on the material itself, so passing one that another square uses recolours
    // that square too. The default argument is evaluated anew for each call.
    MeshRenderer& AddSquare(Vec3 position, Color color, const MaterialPtr& material = Material::Opaque("Flat")) {
        material->SetMainColor(color);
        SceneObject& object = SceneObject::Create("Square");
        object.SetPosition(position);
        return object.AddComponent<MeshRenderer>(_square, material);
    }

    // Members are built in this order, so the studio exists before the camera and the square mesh
    // are made, and it goes after the mesh.
    testing::Studio studio{{100, 100}};
    Camera& camera = AddCameraAbove();

private:
    std::vector<std::filesystem::path> _folders = Resources::Folders();
    testing::TempFolder _shaders;
    MeshPtr _square = MeshBuilder().Quad({2, 2}).Build();
};

TEST(Camera, ScreenPointsAndRaysAgreeWithoutAContext) {
    Screen::SetSize({200, 100});
    Camera& camera = AddCameraAbove();
    EXPECT_THAT(camera.WorldToScreenPoint({2, 0, 3}), IsNear(Vec2(120, 20)));

    // The viewport counts from the bottom left: it covers x from 100 to 200 and the top 40 rows,
    // which puts its centre at (150, 20).
    camera.viewport = {{0.5f, 0.6f}, {1, 1}};
    EXPECT_THAT(camera.WorldToScreenPoint({0, 0, 0}), IsNear(Vec2(150, 20)));
    const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint({2, 0, 3}));
    // The ray meets the ground where its y becomes 0, at the distance -origin.y / direction.y.
    EXPECT_THAT(ray.At(-ray.origin.y / ray.direction.y), IsNear(Vec3(2, 0, 3)));
}

TEST(Camera, KeepsItsWidthInANarrowWindow) {
    Screen::SetSize({100, 300});
    Camera& camera = AddCameraAbove();
    // Without this limit, 300 pixels of height would give 30 pixels to the unit and put x = 5 at
    // 200, outside the window. With it, the 10 units of width still fit the 100 pixels.
    camera.narrowestAspect = 1;
    EXPECT_THAT(camera.WorldToScreenPoint({5, 0, 0}), IsNear(Vec2(100, 150)));
}

TEST_F(Drawing, ShowsThingsWhereTheCameraSaysAndHidesWhatItShouldNot) {
    AddSquare({-3, 0, 3}, kRed);
    // Lies one unit deeper and is created later, yet covers pixel (22, 22) as well, so red shows
    // there only if depth decides.
    AddSquare({-3, -1, 3}, kBlue);
    AddSquare({3, 0, 3}, kRed).Object().SetActive(false);
    AddSquare({3, 0, -3}, kRed).Object().SetEulerAngles({180, 0, 0});
    AddSquare({-3, 0, -3}, kRed).Object().SetLayer(Layers::Index("Unseen"));
    camera.cullingMask = ~Layers::Mask({"Unseen"});

    const Bitmap picture = studio.Picture();
    EXPECT_EQ(picture.At(22, 22), kRedPixel);
    EXPECT_EQ(picture.At(80, 20), kBlackPixel) << "inactive";
    EXPECT_EQ(picture.At(80, 80), kBlackPixel) << "seen from behind";
    EXPECT_EQ(picture.At(20, 80), kBlackPixel) << "on a culled layer";
}

TEST_F(Drawing, SharesADrawUntilAUniformDiffers) {
    Quality::SetLevel(0);  // smoothing may take a draw of its own
    MeshRenderer& first = AddSquare({-3, 0, 0}, kRed);
    AddSquare({0, 0, 0}, kBlue);
    MeshRenderer& last = AddSquare({3, 0, 0}, kRed, first.SharedMaterial());
    // Gives this renderer a material apart from the shared one, so the first square stays red.
    last.OwnMaterial().SetMainColor(kBlue);
    Bitmap picture = studio.Picture();
    EXPECT_EQ(picture.At(20, 50), kRedPixel);
    EXPECT_EQ(picture.At(80, 50), kBluePixel);
    // Three squares of two triangles go out together, because a different main colour alone does
    // not split a draw.
    EXPECT_EQ(Renderer::Stats().drawCalls, 1);
    EXPECT_EQ(Renderer::Stats().triangles, 6);

    Material::Globals().SetFloat("_Dim", 1);
    // The renderer's override wins over the global value: the others are multiplied by 1 - 1 = 0
    // and turn black, while this one stays blue. A differing uniform cannot share a draw, hence
    // two.
    last.overrides.SetFloat("_Dim", 0);
    picture = studio.Picture();
    EXPECT_EQ(picture.At(20, 50), kBlackPixel);
    EXPECT_EQ(picture.At(80, 50), kBluePixel);
    EXPECT_EQ(Renderer::Stats().drawCalls, 2);
}

TEST_F(Drawing, BlendsFromFarToNearWhateverTheOrderOfCreation) {
    // The nearer square is created first. Drawn last, it leaves 0.75 * 255 = 191 of red and 0.25 *
    // 255 = 64 of blue; in order of creation the opaque blue would hide it.
    AddSquare({0, 1, 0}, kRed.WithAlpha(0.75f), Material::Transparent("Flat"));
    AddSquare({0, 0, 0}, kBlue, Material::Transparent("Flat"));
    const Pixel pixel = studio.Picture().At(50, 50);
    EXPECT_NEAR(pixel.r, 191, 2);
    EXPECT_NEAR(pixel.b, 64, 2);
}

TEST_F(Drawing, SmoothsEdgesExceptAtTheLowestQuality) {
    // The turn makes the edges cross pixels at a slant; with edges along the pixel grid there
    // might be nothing to smooth.
    AddSquare({0, 0, 0}, kRed).Object().SetEulerAngles({0, 20, 0});
    const auto partlyCovered = [&] {
        const Bitmap picture = studio.Picture();
        return std::ranges::count_if(picture.Pixels(), [](Pixel pixel) { return pixel.r > 0 && pixel.r < 255; });
    };
    for (int level = 1; level < std::ssize(Quality::Names()); ++level) {
        Quality::SetLevel(level);
        EXPECT_GT(partlyCovered(), 30) << level;
    }
    Quality::SetLevel(0);
    EXPECT_EQ(partlyCovered(), 0);
}

TEST_F(Drawing, FillsAViewportOrARenderTextureTheRightWayUp) {
    AddSquare({-3, 0, 3}, kRed);
    camera.backgroundColor = kBlue;
    // This is the upper left quarter, 50 pixels square with 5 pixels to the unit, so the red
    // square's centre is at (10, 10). Row 60 lies outside and stays black.
    camera.viewport = {{0, 0.5f}, {0.5f, 1}};
    const Bitmap window = studio.Picture();
    EXPECT_EQ(window.At(10, 10), kRedPixel);
    EXPECT_EQ(window.At(10, 40), kBluePixel);
    EXPECT_EQ(window.At(10, 60), kBlackPixel);

    camera.viewport = {{0, 0}, {1, 1}};
    camera.backgroundColor = kClear;
    camera.targetTexture = std::make_shared<RenderTexture>(Vec2i(10, 10));
    Renderer::DrawCamera(camera);
    // Drawing at the old size first makes sure that the second draw follows the resize instead of
    // keeping what was set up for 10 by 10.
    camera.targetTexture->Resize({50, 50});
    Renderer::DrawCamera(camera);
    const Bitmap texture = camera.targetTexture->ReadPixels();
    EXPECT_EQ(texture.At(10, 10), kRedPixel);
    EXPECT_EQ(texture.At(10, 40), Pixel());
}

TEST_F(Drawing, RunsAddedPassesInOrderWhileTheirOwnerLasts) {
    AddSquare({}, kRed);
    AddSquare({}, kRed, Material::Transparent("Flat"));
    Quality::SetLevel(0);
    std::string trace;
    Lifetime owner;
    // Notes the pass's letter and the number of draws made so far, which shows where in the frame
    // it ran.
    const auto note = [&](char name) {
        return [&trace, name](const View&) { trace += fmt::format("{}{} ", name, Renderer::Stats().drawCalls); };
    };
    // Passes are added in the reverse of the order in which they run, so the trace can only come
    // from their events.
    Renderer::AddPass(PassEvent::Overlay, note('o'));
    Renderer::AddPass(PassEvent::AfterTransparents, note('t'));
    Renderer::AddPass(owner, PassEvent::AfterOpaques, note('a'));
    Renderer::AddPass(PassEvent::BeforeOpaques, note('b'));
    studio.Picture();
    // Ends the pass tied to this owner; the second picture lacks a1, while the passes without an
    // owner stay.
    owner.Renew();
    studio.Picture();
    EXPECT_EQ(trace, "b0 a1 t2 o2 b0 t2 o2 ");
}

TEST_F(Drawing, ReportsABrokenShaderOnceAndDrawsTheRest) {
    AddSquare({3, 0, 0}, kRed, Material::Opaque("Broken"));
    AddSquare({}, kRed);
    // The first of two pictures: a fault reported on each frame would be counted twice below.
    studio.Picture();
    EXPECT_EQ(studio.Picture().At(50, 50), kRedPixel);
    EXPECT_EQ(testing::LogWatch::Take("Broken"), 1);
}

}  // namespace
}  // namespace engine::render
