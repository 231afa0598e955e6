/*
 * Draws small scenes into an offscreen picture of 100 by 100 pixels and checks single pixels, draw
 * calls and triangle counts. Place puts models into the world for the camera, Fill puts quads into
 * the canvas, and Shot draws both and reads the picture back. The canvas keeps its content from
 * one shot to the next, so a test that wants other content clears it first. The renderer's
 * statistics are read straight after the shot that they are to describe.
 */
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Shared.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Shapes.h"
#include "platform/sdl/Offscreen.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr int kSize = 100;
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};
constexpr float kHeight = 1000;

// Compares red, green and blue as a distance and leaves alpha out. For example, (0.95, 0.05, 0) is
// about 0.07 away from red and passes, while black is 1 away and fails.
MATCHER_P(Looks, color, "") {
    *result_listener << "which is " << arg.r << ", " << arg.g << ", " << arg.b;
    return glm::distance(Vector3(arg.r, arg.g, arg.b), Vector3(color.r, color.g, color.b)) < 0.1f;
}

// The camera looks straight down from a black sky, so far off and so narrowly that the few units of height in a test
// shift nothing by a pixel; a unit is ten pixels and the origin is at pixel (50, 50).
class Rendering : public EngineTest {
protected:
    Rendering() {
        // Half the view is 5 units wide at a distance of 1000, so 10 units fill the 100 pixels.
        // The clip planes at 900 and 1100 leave room for heights from -100 to 100.
        camera.fieldOfView = glm::degrees(2 * std::atan(5.0f / kHeight));
        camera.nearClip = kHeight - 100;
        camera.farClip = kHeight + 100;
        camera.sky = {kBlack, kBlack, 0};
        camera.GetTransform().SetPosition({0, kHeight, 0});
        camera.GetTransform().SetEuler({90, 0, 0});
    }

    // Gloss 0 and emission 1 let the tests compare a pixel with the plain colour given here. The
    // renderer is returned so that a test can still change its layer, material, scale or shadow
    // before the shot.
    MeshRenderer& Place(MeshPtr mesh, Vector3 position, Color color) {
        MeshRenderer& model = AddModel(root, "Model", std::move(mesh), {.color = color, .gloss = 0, .emission = 1});
        model.GetTransform().SetPosition(position);
        return model;
    }

    // The area is in pixels counted from the bottom left. Texture coordinates follow the position
    // in the whole picture, not in the area: the corner (50, 25) gets (0.5, 0.25) whatever the
    // quad's size. The style is a copy, which the helper overwrites for one corner after another
    // while other fields, such as the glyph edge, stay as passed.
    void Fill(const Rect& area, Color color, FlatVertex style = {}) {
        const auto corner = [&](float x, float y) {
            style.position = {x, y, 0};
            style.uv = Vector2(x, y) / float{kSize};
            style.color = Pixel::From(color);
            return style;
        };
        canvas.AddQuad({corner(area.min.x, area.min.y), corner(area.min.x, area.max.y), corner(area.max.x, area.max.y),
                        corner(area.max.x, area.min.y)});
    }

    Texture Shot(int display = 0) {
        Graphics::Draw(offscreen.Renderer(), display, kSize, kSize, canvas);
        return offscreen.Renderer().ReadPixels();
    }

    platform::Offscreen offscreen;
    Camera& camera = Add<Camera>();
    SceneObject& root = SceneObject::Create("Root");
    DrawList canvas;
};

TEST_F(Rendering, NearerMeshesHideFartherOnesAndLayersAndDisplaysAreRespected) {
    Place(Shapes::Ball(), {2, 3, 1}, kRed);
    // Reaches 4 units to each side, which is from pixel 10 to pixel 90. Where a ball is left out,
    // this green must show through.
    Place(Shapes::Box({8, 1, 8}).Share(), Vector3(0), kGreen);
    Place(Shapes::Ball(), {-2, 3, 0}, kRed).GetObject().layer = 9;
    Place(Shapes::Ball(), {0, 3, -2}, kRed).SetEnabled(false);
    // Clears bit 9 alone, so the ball on layer 9 at pixel (30, 50) disappears and the others stay.
    camera.cullingMask = ~(1 << 9);

    const Texture shot = Shot();
    EXPECT_THAT(shot.GetPixel(70, 60), Looks(kRed));
    EXPECT_THAT(shot.GetPixel(30, 50), Looks(kGreen));
    EXPECT_THAT(shot.GetPixel(50, 30), Looks(kGreen));
    EXPECT_THAT(shot.GetPixel(3, 3), Looks(kBlack));
    // The camera draws to another display, so this one shows nothing of the scene.
    EXPECT_THAT(Shot(1).GetPixel(50, 50), Looks(kBlack));
}

TEST_F(Rendering, ShadowsFallAlongTheLightAndStopAtTheGroundsEdge) {
    // A shadow moves one unit to the right for each unit of height. The ball at x = 0 and height 1
    // therefore darkens the ground around x = 1, which is pixel 60.
    camera.light.direction = {1, -1, 0};
    MeshRenderer& ground = Place(Shapes::Box({8, 0.01f, 8}).Share(), Vector3(0), kWhite);
    ground.isGround = true;
    ground.GetMaterial().shadowColor = kBlack;
    Place(Shapes::Ball(), {0, 1, 0}, kRed);
    Place(Shapes::Ball(), {0, 1, 2}, kRed).castsShadows = false;
    // Its shadow would fall around x = 4.5, pixel 95, but the ground ends at x = 4, pixel 90. The
    // blue sky has to stay untouched there.
    Place(Shapes::Ball(), {3.5f, 1, -2}, kRed);
    camera.sky = {kBlue, kBlue, 0};

    const Texture shot = Shot();
    // Green tells shadow from ground, since the ground is white and its shadow black. At (60, 70)
    // the ball that casts no shadow must leave the ground white.
    EXPECT_LT(shot.GetPixel(60, 50).g, 0.3f);
    EXPECT_THAT(shot.GetPixel(60, 70), Looks(kWhite));
    EXPECT_THAT(shot.GetPixel(95, 30), Looks(kBlue));
}

TEST_F(Rendering, BallsOfAnyColourAndSkinShareOneDrawCall) {
    Place(Shapes::Ball(), Vector3(0), kRed);
    // The picture with a single plain ball gives the number of calls that three balls, two of them
    // with skins, must not exceed later.
    Shot();
    const int callsForOne = offscreen.Renderer().Statistics().drawCalls;

    // Both skins are painted together, at the next picture.
    const Skin rightHalf =
        Shared<SkinSheet>().Get("half", [](Vector3 direction) { return direction.x > 0 ? kGreen : kTransparent; });
    const Skin leftHalf =
        Shared<SkinSheet>().Get("other half", [](Vector3 direction) { return direction.x < 0 ? kRed : kTransparent; });
    // The skins are transparent on one half, where the blue of the material has to show. The
    // centres at z = 3 and z = -3 lie at rows 80 and 20, and columns 42 and 58 are to the left and
    // right of the middle.
    for (const auto& [skin, z] : {std::pair(rightHalf, 3.0f), std::pair(leftHalf, -3.0f)}) {
        MeshRenderer& skinned = Place(Shapes::Ball(), {0, 0, z}, kBlue);
        skinned.GetMaterial().skin = skin;
        skinned.GetTransform().SetLocalScale(Vector3(3));
    }

    const Texture shot = Shot();
    EXPECT_THAT(shot.GetPixel(42, 80), Looks(kBlue));
    EXPECT_THAT(shot.GetPixel(58, 80), Looks(kGreen));
    EXPECT_THAT(shot.GetPixel(42, 20), Looks(kRed));
    EXPECT_THAT(shot.GetPixel(58, 20), Looks(kBlue));
    EXPECT_THAT(shot.GetPixel(50, 50), Looks(kRed));
    EXPECT_EQ(offscreen.Renderer().Statistics().drawCalls, callsForOne);
}

TEST_F(Rendering, SpringsGetSimplerOnlyWhenAllOfThemAreSmall) {
    const MeshPtr spring = Shapes::Spring({});
    // Each call adds one more spring and leaves the earlier ones in the scene, so the order of the
    // two calls below matters.
    const auto trianglesWith = [&](float scale) {
        Place(spring, Vector3(0), kRed).GetTransform().SetLocalScale(Vector3(scale));
        Shot();
        // The sky is one.
        return static_cast<std::size_t>(offscreen.Renderer().Statistics().triangles - 1);
    };
    const Mesh* simplest = spring.get();
    // Follows the chain of simpler meshes to its end, which is what a spring of scale 1 is
    // expected to be drawn with.
    while (simplest->simpler) {
        simplest = simplest->simpler.get();
    }
    EXPECT_EQ(trianglesWith(1), simplest->indices.size() / 3);
    // By now there are two springs, one small and one large. The large one makes both of them use
    // the full mesh, hence twice its triangles.
    EXPECT_EQ(trianglesWith(20), 2 * spring->indices.size() / 3);
}

TEST_F(Rendering, AModelWhollyBehindAnOpaquePanelIsLeftOutButStillCastsItsShadow) {
    // From a height of 3 the hidden ball's shadow lands 3 units to the left, at pixel (20, 50).
    // The panel starts at column 28, so the shadow stays in sight although the ball does not.
    camera.light.direction = {-1, -1, 0};
    MeshRenderer& ground = Place(Shapes::Box({8, 0.01f, 8}).Share(), Vector3(0), kWhite);
    ground.isGround = true;
    ground.GetMaterial().shadowColor = kBlack;
    MeshRenderer& hidden = Place(Shapes::Ball(), {0, 3, 0}, kRed);
    // Its centre is at column 26, so the panel's edge at column 28 cuts through it. It must still
    // be drawn, because part of it shows.
    Place(Shapes::Ball(), {-2.4f, 1, 3}, kRed);
    const Rect panel{{28, 15}, {95, 85}};
    const auto draw = [&](bool covering) {
        // Without this the quad and the cover of the previous call would still be in the list.
        canvas.Clear();
        Fill(panel, kBlue);
        if (covering) {
            canvas.AddCover(panel);
        }
        Texture shot = Shot();
        // The triangle count is taken here because the next shot replaces it.
        return std::pair(std::move(shot), offscreen.Renderer().Statistics().triangles);
    };

    const auto [uncovered, allTriangles] = draw(false);
    const auto [covered, fewerTriangles] = draw(true);
    // The cover may save work but must not change a single pixel.
    EXPECT_TRUE(std::ranges::equal(covered.Pixels(), uncovered.Pixels()));
    EXPECT_LT(covered.GetPixel(20, 50).g, 0.7f) << "the hidden ball's shadow";
    EXPECT_THAT(covered.GetPixel(24, 80), Looks(kRed)) << "a ball half behind the panel";
    EXPECT_LT(fewerTriangles, allTriangles);

    // Without its shadow the hidden ball should cost nothing under the cover. The count must then
    // equal that of a picture without a cover in which the ball is switched off, which also proves
    // that the half hidden ball was not dropped.
    hidden.castsShadows = false;
    const int withoutItsShadow = draw(true).second;
    hidden.SetEnabled(false);
    EXPECT_EQ(draw(false).second, withoutItsShadow) << "only the hidden ball is left out";
}

TEST_F(Rendering, ModelsInACanvasKeepTheirPlaceInItsOrderAndItsClip) {
    root.layer = kInterfaceLayer;
    MeshRenderer& ball = Place(Shapes::Ball(), {50, 50, 0}, kRed);
    ball.GetObject().layer = 0;
    ball.GetTransform().SetLocalScale(Vector3(80));
    EXPECT_THAT(Shot().GetPixel(50, 50), Looks(kBlack));

    // The list is drawn in the order in which it was filled: green at the back, the ball over it,
    // blue in front.
    Fill({{0, 0}, {100, 100}}, kGreen);
    // The ball reaches above row 60, so (50, 70) stays green only because of this clip. It is
    // lifted again after the models, so that the blue strip keeps its full height.
    canvas.SetClip({{0, 0}, {100, 60}});
    canvas.AddModels(root, Matrix4(1));
    canvas.SetClip(kNoClip);
    Fill({{0, 0}, {40, 100}}, kBlue);

    const Texture shot = Shot();
    EXPECT_THAT(shot.GetPixel(50, 50), Looks(kRed));
    EXPECT_THAT(shot.GetPixel(50, 70), Looks(kGreen));
    EXPECT_THAT(shot.GetPixel(30, 50), Looks(kBlue));
}

TEST_F(Rendering, AGlyphIsFilledInsideItsEdge) {
    // Alpha rises from 0 at the left to 1 at the right, so it crosses the edge of 0.5 at column
    // 50. Column 52 is just inside the glyph and column 47 just outside. The canvas gets a bare
    // pointer, so the texture has to outlive the shot.
    const auto field = Texture::Paint(32, 1, [](Vector2 uv) { return kWhite.WithAlpha(uv.x); });
    canvas.SetTexture(field.get());
    Fill({{0, 0}, {100, 100}}, kRed, {.glyphEdge = 0.5f});

    const Texture shot = Shot();
    EXPECT_THAT(shot.GetPixel(52, 50), Looks(kRed));
    EXPECT_THAT(shot.GetPixel(47, 50), Looks(kBlack));
}

TEST_F(Rendering, AnEditedTextureIsDrawnAsItNowIs) {
    const auto texture = std::make_shared<Texture>(1, 1, kRed);
    canvas.SetTexture(texture.get());
    Fill({{0, 0}, {100, 100}}, kWhite);
    EXPECT_THAT(Shot().GetPixel(50, 50), Looks(kRed));
    // The canvas is not filled again, so the second shot can turn green only if the renderer
    // notices the change in a texture that it has already drawn.
    texture->SetPixel(0, 0, kGreen);
    EXPECT_THAT(Shot().GetPixel(50, 50), Looks(kGreen));
}

TEST_F(Rendering, BlocksWrittenIntoATextureAreDrawnWhetherItKeepsItsPixelsOrOnlyTheDeviceReadsIt) {
    for (const bool forDevice : {false, true}) {
        SCOPED_TRACE(forDevice ? "for the device" : "kept");
        // The list still refers to the texture of the previous round, which ended with that round.
        canvas.Clear();
        const auto texture = forDevice ? Texture::ForDevice(2, 2, kRed) : std::make_shared<Texture>(2, 2, kRed);
        EXPECT_EQ(texture->Pixels().empty(), forDevice);
        // One block before the device's first copy, and the others after it.
        texture->Write({1, 0}, {1, 1}, std::vector{Pixel::From(kWhite)});
        canvas.SetTexture(texture.get());
        Fill({{0, 0}, {100, 100}}, kWhite);
        const Texture first = Shot();
        EXPECT_THAT(first.GetPixel(75, 75), Looks(kRed));
        EXPECT_THAT(first.GetPixel(75, 25), Looks(kWhite));

        texture->Write({1, 1}, {1, 1}, std::vector{Pixel::From(kGreen)});
        const Texture once = Shot();
        EXPECT_THAT(once.GetPixel(75, 75), Looks(kGreen));
        EXPECT_THAT(once.GetPixel(25, 25), Looks(kRed));

        // One texel wide and two high, so it replaces the whole left column. The right column has
        // to keep what the two earlier writes put there.
        texture->Write({0, 0}, {1, 2}, std::vector(2, Pixel::From(kBlue)));
        const Texture twice = Shot();
        EXPECT_THAT(twice.GetPixel(25, 25), Looks(kBlue));
        EXPECT_THAT(twice.GetPixel(25, 75), Looks(kBlue));
        EXPECT_THAT(twice.GetPixel(75, 25), Looks(kWhite));
        EXPECT_THAT(twice.GetPixel(75, 75), Looks(kGreen));
    }
}

TEST_F(Rendering, ChangingOneRenderersMaterialLeavesThoseThatSharedIt) {
    MeshRenderer& first = Place(Shapes::Ball(), {-2, 0, 0}, kRed);
    // The blue material is replaced by the red one of the first ball, so both balls share it until
    // the next line.
    Place(Shapes::Ball(), {2, 0, 0}, kBlue).sharedMaterials = first.sharedMaterials;
    // GetMaterial must give the first ball a material of its own before the colour changes, or the
    // second ball would turn green as well.
    first.GetMaterial().color = kGreen;

    const Texture shot = Shot();
    EXPECT_THAT(shot.GetPixel(30, 50), Looks(kGreen));
    EXPECT_THAT(shot.GetPixel(70, 50), Looks(kRed));
}

}  // namespace
