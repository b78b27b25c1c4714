/*
 * Draws small scenes through a camera that carries the outline feature and reads pixels back to
 * see which marked squares got a red rim. The fixture sets up the camera, a helper adds squares
 * with a marker, and the tests compare the names of the outlined sides, both in the studio's
 * picture and in a render texture.
 */
#include <gmock/gmock.h>

#include "app/art/kit/Materials.h"
#include "app/art/kit/Modelling.h"
#include "engine/render/Camera.h"
#include "engine/render/RasterPass.h"
#include "game/gameplay/outline/PerformanceOutlineRenderFeature.h"
#include "tests/support/Studio.h"

namespace app {
namespace {

class OutlinePass : public testing::Test {
protected:
    OutlinePass() {
        // The camera looks straight down from height 5 with a 90 degree view, so the ground spans
        // ten units, or ten pixels per unit in a 100 pixel picture. x = -3 lands on column 20 and
        // x = 3 on column 80.
        SceneObject& eye = SceneObject::Create("Camera");
        eye.SetPosition({0, 5, 0});
        eye.SetEulerAngles({90, 0, 0});
        camera = eye.AddComponent<render::Camera>();
        camera->fieldOfView = 90;
        eye.AddComponent<PerformanceOutlineRenderFeature>();
    }

    /// A square twenty pixels wide in the upper half of the picture.
    static PerformanceOutlinePicker& AddMarked(float x) {
        SceneObject& square = SceneObject::Create("Square");
        square.SetPosition({x, 0, 2});
        square.AddComponent<render::MeshRenderer>(art::UnitQuad(), art::PlasticMaterial(kBlack, art::Darkens::Never));
        auto& picker = square.AddComponent<PerformanceOutlinePicker>();
        picker.outlineMaterial = render::Material::Opaque("Outline");
        picker.colorOutline = {1, 0, 0, 1};
        picker.outlineThickness = 6;
        picker.Refresh();
        return picker;
    }

    static std::string OutlinedIn(const Bitmap& picture) {
        // The square covers rows 20 to 40, so row 18 lies in the 6 pixel rim and row 30 in the
        // black middle. Testing both tells a rim from a square filled with red.
        const auto isOutlined = [&](int x) { return picture.At(x, 18).r > 200 && picture.At(x, 30).r < 50; };
        return std::string(isOutlined(20) ? "left" : "") + (isOutlined(80) ? "right" : "");
    }

    std::string Outlined() const { return OutlinedIn(studio.Picture()); }

    testing::Studio studio{{100, 100}};
    Ref<render::Camera> camera;
};

TEST_F(OutlinePass, OutlinesTheFirstActiveMarkerOnly) {
    EXPECT_EQ(Outlined(), "");
    PerformanceOutlinePicker& left = AddMarked(-3);
    PerformanceOutlinePicker& right = AddMarked(3);
    EXPECT_EQ(Outlined(), "left");
    left.SetEnabled(false);
    EXPECT_EQ(Outlined(), "right");
    right.fade = 0;
    EXPECT_EQ(Outlined(), "");
    for (const char* sampler : {"Outline Object Pass", "Outline Composite Pass"}) {
        EXPECT_EQ(render::RasterPass::DrawCallsOf(sampler), 2) << "one for each picture with an outline";
    }
}

TEST_F(OutlinePass, ANewMaterialCountsOnlyOnceTheMarkerIsFoundAgain) {
    PerformanceOutlinePicker& picker = AddMarked(-3);
    EXPECT_EQ(Outlined(), "left");
    picker.outlineMaterial = picker.outlineMaterial->Clone();
    EXPECT_EQ(Outlined(), "");
    picker.SetEnabled(false);
    // One picture is drawn while the marker is off, so that the feature loses it and has to find
    // it again.
    studio.Picture();
    picker.SetEnabled(true);
    EXPECT_EQ(Outlined(), "left");
}

TEST_F(OutlinePass, AlsoWorksInARenderTexture) {
    AddMarked(3);
    camera->targetTexture = std::make_shared<render::RenderTexture>(Vec2i(100, 100));
    render::Renderer::DrawCamera(*camera);
    EXPECT_EQ(OutlinedIn(camera->targetTexture->ReadPixels()), "right");
}

}  // namespace
}  // namespace app
