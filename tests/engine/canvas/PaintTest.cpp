/*
 * Draws canvases into lists of triangles and checks their area, batches, opaque covers and visible
 * texts, then tests the atlas and the animator on their own. CoveredArea measures a draw list, and
 * Painted replays the blocks written to an atlas page to learn a pixel. With 2 units to a pixel,
 * an image of the default 200 units is 100 pixels wide.
 */
#include <functional>
#include <set>
#include <vector>

#include "engine/canvas/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Transition.h"
#include "engine/canvas/paint/Atlas.h"
#include "engine/core/Time.h"
#include "support/CanvasTest.h"

using namespace engine;

namespace {

using CanvasPaintTest = CanvasTest;

// In pixels.
float CoveredArea(const DrawList& list) {
    float area = 0;
    for (std::size_t i = 0; i < list.Indices().size(); i += 3) {
        const auto corner = [&](std::size_t k) { return list.Vertices()[list.Indices()[i + k]].position; };
        // Half the length of the cross product is the area of a triangle, whichever way round it
        // is wound. Triangles that overlap count twice.
        area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    return area;
}

// What an atlas page, which keeps no pixels itself, will show at a corner of a region: the last block written there.
Pixel Painted(const AtlasRegion& region, Vector2 uv) {
    const Texture& page = *region.texture;
    // A coordinate of 1 would fall just past the page: on one 100 pixels wide it gives 100, which
    // is cut to the last texel, 99.
    const glm::ivec2 texel =
        glm::min(glm::ivec2(uv * Vector2(page.Width(), page.Height())), glm::ivec2(page.Width(), page.Height()) - 1);
    Pixel shown = *page.Blank();
    const auto written = page.ChangesSince(Texture::kFirstVersion);
    // Goes through every patch without stopping at a hit, because a later one may have painted
    // over the same texel.
    for (const TexturePatch& patch : *written) {
        const glm::ivec2 inside = texel - patch.corner;
        if (glm::all(glm::greaterThanEqual(inside, glm::ivec2(0))) && glm::all(glm::lessThan(inside, patch.size))) {
            shown = patch.pixels[static_cast<std::size_t>(inside.y) * patch.size.x + inside.x];
        }
    }
    return shown;
}

TEST_F(CanvasPaintTest, AFilledImageShowsItsShare) {
    auto& image = Put<Image>(Root());
    for (const FillMethod method : {FillMethod::Horizontal, FillMethod::Radial}) {
        // Shares outside 0 to 1 are cut to nothing or to the whole. A share of 0.625 must cover
        // 6250 of the 10000 pixels.
        for (const float amount : {-1.0f, 0.125f, 0.5f, 0.625f, 2.0f}) {
            image.fillMethod = method;
            image.fillAmount = amount;
            EXPECT_NEAR(CoveredArea(Draw()), Clamp01(amount) * 100 * 100, 1) << amount;
        }
    }
    // The method is still Radial from the loop, so a quarter must fill just the upper right part,
    // with no vertex left of or below the middle.
    image.fillAmount = 0.25f;
    for (const FlatVertex& vertex : Draw().Vertices()) {
        EXPECT_TRUE(vertex.position.x > kMiddle.x - 0.01f && vertex.position.y > kMiddle.y - 0.01f);
    }
}

TEST_F(CanvasPaintTest, LettersIconsAndBoxesShareOneBatch) {
    for (int i = 0; i < 20; ++i) {
        Put<Image>(Root()).sprite = Sprite::Box({.radius = 20, .lip = 8, .border = 4, .shadow = 10});
        auto& text = Put<Text>(Root());
        text.SetText("Buy");
        text.icon = Sprite::Icon("settings");
    }
    // Boxes, letters and icons have to come from one texture for this, as a change of texture
    // would start another batch.
    EXPECT_EQ(Draw().Batches().size(), 1U);
    EXPECT_THAT(log.warnings, testing::IsEmpty());
    EXPECT_THAT(Draw(1).Vertices(), testing::IsEmpty());
}

TEST_F(CanvasPaintTest, WhatCannotBeSeenIsNeitherDrawnNorRead) {
    const auto label = [](SceneObject& parent, const char* words, float y) {
        Put<Image>(parent, {.position = {0, y}}).GetObject().AddComponent<Text>().SetText(words);
    };
    auto& faded = Put<CanvasGroup>(Root());
    faded.alpha = 0;
    label(faded.GetObject(), "Faded", 0);
    // The mask reaches 100 units from the middle, while its label spans 200 to 400 above it and is
    // cut away whole.
    label(Put<Mask>(Root()).GetObject(), "Masked", 300);
    EXPECT_THAT(Draw().Vertices(), testing::IsEmpty());

    label(Root(), "Off screen", 3000);
    // The text is read back without its tag, as a player would see it.
    label(Root(), "5<color=green>$", 0);
    EXPECT_THAT(Canvases::VisibleTexts(), testing::ElementsAre("5$"));
}

TEST_F(CanvasPaintTest, OnlyWhatEndsUpOpaqueCoversTheScene) {
    // 200 by 150 pixels round the middle, with corners of 20 pixels.
    auto& box = Put<Image>(Root(), {.size = {400, 300}});
    box.sprite = Sprite::Box({.radius = 40, .border = 4, .shadow = 10});
    ASSERT_EQ(Draw().Covers().size(), 1U);
    const Rect cover = Draw().Covers()[0];
    const Rect face{kMiddle - Vector2(100, 75), kMiddle + Vector2(100, 75)};
    EXPECT_GT(cover.Size().x * cover.Size().y, 0.8f * 200 * 150);
    for (const Vector2 corner :
         {cover.min, cover.max, Vector2(cover.min.x, cover.max.y), Vector2(cover.max.x, cover.min.y)}) {
        // Clamping to the face less 20 pixels finds the centre of the nearest rounded corner. A
        // cover inset by 6 pixels on both sides would be 14 * 1.41 = 19.8 away and fail, while an
        // inset of 7 gives 18.4 and passes.
        const Vector2 arcCenter = glm::clamp(corner, face.min + 20.0f, face.max - 20.0f);
        EXPECT_LT(glm::distance(corner, arcCenter), 20 - 0.5f) << "the cover reaches a smooth edge";
    }

    struct Case {
        const char* change;
        std::function<void(Image&)> apply;
    };
    // Each change by itself must be enough to lose the cover.
    const std::vector<Case> uncovered{
        {"see-through", [](Image& image) { image.color = kWhite.WithAlpha(0.95f); }},
        {"in a faded group", [](Image& image) { image.GetObject().AddComponent<CanvasGroup>().alpha = 0.5f; }},
        {"turned",
         [](Image& image) {
             image.GetTransform().SetLocalEuler({0, 0, 10});
         }},
        {"filled in part", [](Image& image) { image.fillAmount = 0.9f; }},
        {"small",
         [](Image& image) {
             RectTransform::Of(image.GetObject()).SetPlacement({.size = {100, 300}});
         }},
    };
    for (const Case& unseen : uncovered) {
        auto& other = Put<Image>(Root(), {.size = {400, 300}});
        unseen.apply(other);
        // The box has a cover of its own, so it must be hidden before the list can be empty. Each
        // tried image is hidden in turn for the same reason.
        box.GetObject().SetActive(false);
        EXPECT_THAT(Draw().Covers(), testing::IsEmpty()) << unseen.change;
        other.GetObject().SetActive(false);
    }
}

TEST_F(CanvasPaintTest, AHiddenPanelFadesOutWithoutTakingTouchesEvenWhileTimeStands) {
    Time::SetScale(0);
    SceneObject& panel = Put<Transition>(Root()).GetObject();
    Put<Transition>(panel).GetObject().AddComponent<Image>();
    // A space leaves no vertices, so the 4 expected below are the single quad of the image.
    Put<Text>(panel).SetText(" ");
    Wait(1);

    panel.SetActive(false);
    Frame();
    ASSERT_EQ(Draw().Vertices().size(), 4U) << "once, although both transitions are leaving";
    EXPECT_LT(Draw().Vertices()[0].color.a, 255);
    EXPECT_THAT(Canvases::VisibleTexts(), testing::IsEmpty());
    Wait(0.2f);
    EXPECT_THAT(Draw().Vertices(), testing::IsEmpty());

    // Shown and hidden again with no frame between, so there is nothing on screen to fade out.
    panel.SetActive(true);
    panel.SetActive(false);
    EXPECT_THAT(Draw().Vertices(), testing::IsEmpty()) << "a panel that was never seen does not flash";
}

TEST_F(CanvasPaintTest, AFullAtlasGrowsAndKeepsWhatItHolds) {
    Atlas atlas;
    std::vector<std::pair<AtlasRegion, Pixel>> added;
    for (std::uint8_t i = 0; i < 14; ++i) {
        // The index is the red value, so a region that was lost or overwritten shows a wrong
        // pixel.
        const Pixel pixel{i, 0, 0, 255};
        added.emplace_back(atlas.Add(500, 300 + 100 * (i % 2), [pixel](int, int) { return pixel.ToColor(); }), pixel);
    }
    EXPECT_NE(added.front().first.texture, added.back().first.texture);
    // Read after the last region was added, so that damage done to the early ones by growing would
    // be seen.
    for (const auto& [region, pixel] : added) {
        EXPECT_EQ(Painted(region, region.uv.min), pixel);
        EXPECT_EQ(Painted(region, region.uv.max), pixel);
    }
}

// Rows of four heights, of which the third and fourth each fit below one of the first two. Packed page after page
// they would take three.
TEST_F(CanvasPaintTest, AnAtlasFillsTheRoomLeftOnEarlierPagesBeforeOpeningAnother) {
    Atlas atlas;
    std::vector<std::pair<AtlasRegion, Pixel>> added;
    // A set, so a page that takes several regions counts once.
    std::set<const Texture*> pages;
    // Going back to earlier pages can pair 500 with 300 and 600 with 400, which makes two pages of
    // 800 and 1000.
    for (const int height : {500, 600, 300, 400}) {
        const Pixel pixel{static_cast<std::uint8_t>(height / 100), 0, 0, 255};
        added.emplace_back(atlas.Add(2000, height, [pixel](int, int) { return pixel.ToColor(); }), pixel);
        pages.insert(added.back().first.texture);
    }
    EXPECT_EQ(pages.size(), 2);
    for (const auto& [region, pixel] : added) {
        EXPECT_EQ(Painted(region, region.uv.min), pixel);
        EXPECT_EQ(Painted(region, region.uv.max), pixel);
    }
}

TEST_F(CanvasPaintTest, AnAnimatorRaisesEachEventOnceALapAndRestsAfterATrigger) {
    // Outside the range of a pose, so it tells a clip that never ran from one at its start.
    float posed = -1;
    int steps = 0;
    auto& animator = Add<Animator>();
    animator.clips = {
        {.name = "Walk", .loops = true, .events = {{0.01f, "Step"}, {1, "Step"}}, .speedParameter = "speed"},
        {.name = "Pop", .duration = 0.5f, .pose = [&posed](Animator&, float t) { posed = t; }}};
    animator.EventReached.Add({animator, [&steps] { ++steps; }});
    Wait(1);
    // The speed has not been set yet and counts as 0, so the walk stands still.
    EXPECT_EQ(steps, 0);

    animator.SetFloat("speed", 2);
    Wait(1.25f);
    // 1.25 seconds at speed 2 make 2.5 laps, with steps at 0.01, 1, 1.01, 2 and 2.01.
    EXPECT_EQ(steps, 5);

    animator.SetTrigger("Pop");
    Wait(1);
    // The clip takes half a second and then holds its last pose. The walk does not resume, so the
    // steps stay at 5.
    EXPECT_EQ(posed, 1);
    EXPECT_EQ(steps, 5);
}

}  // namespace
