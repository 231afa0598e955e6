/*
 * Draws the bonus stages' decorations from their themes, palettes and board shapes. The preview
 * and the bunting are pictures moved by loops, whose motion depends only on the phase t and
 * repeats after a whole turn, so it has no visible seam. The festive sky is made of particle
 * systems placed under the backdrop, which must exist before AddFestiveSky is called.
 */
#include "scenes/bonus/BonusArt.h"

#include <cmath>

#include "engine/core/Shared.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "scenes/bonus/BonusContent.h"
#include "scenes/kit/Loop.h"
#include "scenes/playfield/Backdrop.h"
#include "scenes/playfield/PlayfieldContent.h"
#include "scenes/stage/StageContext.h"

using namespace engine;

namespace BonusArt {
namespace {

// Themes are counted from 0 for the bonus stages alone, unlike palettes and shapes; at() throws
// for a number beyond them.
const BonusTheme& ThemeOf(int number) {
    return Shared<BonusContent>().themes.at(number);
}

Sprite BoardSprite(const BoardShape& shape, const Palette& palette) {
    const Sprite outline = Sprite::Shape("board " + shape.name, [shape](Vector2 point) {
        // Negative inside the outline and positive outside. The point is compared with the edge in
        // its own direction: where the edge is 1 away, a point at 0.5 gives 0.9 * (0.5 - 0.94),
        // about -0.4. The 0.9 tempers the result, since the gap along a ray is longer than the
        // shortest way to a slanting edge.
        return 0.9f * (glm::length(point) - 0.94f * glm::length(shape.PointAt(std::atan2(point.x, point.y))));
    });
    // Listed from back to front: the ground's smaller layers come last, or the wall would cover
    // them.
    return Sprite::Layers({{outline, palette.body, 0.97f, {0, -0.11f}},
                           {outline, Lerp(palette.wall, Theme::kInk, 0.25f), 1, {0, -0.04f}},
                           {outline, palette.wall},
                           {outline, palette.ground.shadowColor, 0.87f},
                           {outline, palette.ground.color, 0.85f, {0, -0.012f}}});
}

// Each runs to and fro on a straight lane, and together they make a circle that rolls inside the board.
void AddRollingBalls(Image& board, Vector2 reach, float size) {
    constexpr int kBalls = 7;
    for (int i = 0; i < kBalls; ++i) {
        // Half a turn of lanes is enough, as a lane serves both directions. Delaying each ball by
        // its lane's angle puts them all on a circle half as wide as the reach, spaced at twice
        // that angle: lanes 25.7 degrees apart give balls 51.4 degrees apart, which closes the
        // circle with seven.
        const float lane = kPi * static_cast<float>(i) / kBalls;
        const Color color = Shared<PlayfieldContent>().ballLevels.at(i).color;
        Image& ball = Kit::Picture(board, Art::Ball(color), Place::Center(0, 0, size, size));
        const auto roll = [&rect = ball.GetRect(), reach, lane](Animator&, float t) {
            rect.SetAnchoredPosition(reach * Vector2(std::sin(lane), std::cos(lane)) * std::cos(2 * kPi * t - lane));
        };
        Kit::Loop(ball, 2.6f, roll);
    }
}

// A triangle with its tip at y = -0.86 and its flat top at 0.86, where it is about 0.79 wide to
// each side. The 0.9 turns the sideways gap to a slanting edge into roughly the straight distance,
// and taking off 0.06 swells the shape.
float FlagDistance(Vector2 point) {
    return std::max(point.y - 0.86f, (std::abs(point.x) - 0.46f * (point.y + 0.86f)) * 0.9f) - 0.06f;
}

// From 0 at both ends of a swag to 1 in its middle.
float Sag(float along) {
    return 4 * along * (1 - along);
}

void AddFlag(SceneObject& swag, float along, Color color) {
    constexpr Vector2 kSize{58, 70};
    const Vector2 anchor(along, 1 - Sag(along));
    Image& flag =
        Kit::Picture(swag, Sprite::Shape("flag", FlagDistance), {anchor, anchor, {0, 0}, kSize, {0.5f, 0.93f}}, color);
    const Vector2 room = RectTransform::Of(swag).Size();
    // The slope of 1 - Sag is 8 * along - 4, scaled here to the swag's real size. On a swag 200
    // wide and 50 high, a flag at 0.25 gets atan2(-100, 200), about -27 degrees, and one in the
    // middle hangs level.
    const float slope = glm::degrees(std::atan2((8 * along - 4) * room.y, room.x));
    const auto sway = [slope, along](Animator& self, float t) {
        // Subtracting the flag's place delays it a little against the one before, so the sway
        // travels along the string.
        self.GetTransform().SetLocalEuler({0, 0, slope + 7 * std::sin(2 * kPi * (t - along))});
    };
    Kit::Loop(flag, 1.8f, sway);
}

// Short straight pieces, whose anchors follow the swag when the screen's width changes.
void AddString(SceneObject& swag, int pieces) {
    const Vector2 room = RectTransform::Of(swag).Size();
    const float share = 1 / static_cast<float>(pieces);
    for (int i = 0; i < pieces; ++i) {
        const float from = static_cast<float>(i) * share;
        const float rise = (Sag(from) - Sag(from + share)) * room.y;
        // The middle between the piece's two ends. The first of four pieces runs from a sag of 0
        // to one of 0.75, so it is centred at 0.625 and tilts downwards.
        const float height = 1 - (Sag(from) + Sag(from + share)) / 2;
        Image& piece = Kit::Picture(swag, Art::Rounded(3), {{from, height}, {from + share, height}, {0, 0}, {8, 6}});
        piece.GetTransform().SetLocalEuler({0, 0, glm::degrees(std::atan2(rise, share * room.x))});
    }
}

// In the backdrop's units the usual screen is 2 high.
void AddShower(SceneObject& sky, const BonusTheme& theme) {
    auto& shower = sky.AddChild("Shower").AddComponent<ParticleSystem>();
    shower.GetTransform().SetLocalPosition({0, 0.25f, -0.2f});
    shower.motif = theme.shower;
    shower.palette = theme.shower == Motif::Coin ? std::vector{Theme::kGold} : theme.colors;
    shower.burstCount = 0;
    shower.rate = 30;
    shower.playOnEnable = true;
    // A piece falls at most 0.22 * 4 = 0.88 units in its life, less than half the screen, so
    // pieces have to appear all over the sky and not just at its top.
    shower.area = {1.5f, 2.2f, 0};
    shower.lifetime = {2.5f, 4};
    shower.direction = -kUp;
    shower.spread = 14;
    shower.speed = {0.1f, 0.22f};
    shower.drag = 0;
    shower.size = {0.03f, 0.06f};
    shower.endSize = 0.7f;
    shower.spin = 200;
    shower.tumbles = theme.shower != Motif::Ring;
}

void AddFirework(SceneObject& sky, const BonusTheme& theme, Vector2 at, float period) {
    auto& sparks = sky.AddChild("Firework").AddComponent<ParticleSystem>();
    sparks.GetTransform().SetLocalPosition({at, -0.2f});
    sparks.motif = Motif::Sparkle;
    sparks.palette = theme.colors;
    sparks.burstCount = 36;
    sparks.lifetime = {0.9f, 1.3f};
    sparks.speed = {0.55f, 0.75f};
    sparks.drag = 3;
    sparks.size = {0.03f, 0.06f};

    auto& fuse = sparks.GetObject().AddComponent<Animator>();
    // The pose moves nothing: the clip serves as a repeating timer, and its event sets off one
    // burst in each period.
    fuse.clips = {{.duration = period, .loops = true, .pose = [](Animator&, float) {}, .events = {{0.3f, "Burst"}}}};
    fuse.EventReached.Add({sparks, [&sparks] { sparks.Play(); }});
}

}  // namespace

void AddPreview(Kit::Parent parent, int number, const Placement& place) {
    const auto& content = Shared<PlayfieldContent>();
    // Palettes and shapes list the ordinary stages first, so with six of those, bonus stage 1 has
    // entry 7.
    const Palette& palette = content.palettes.at(kStageCount + number);
    const BoxStyle sky{
        .radius = Theme::kRadius, .color = palette.sky.bottom, .sheen = 1, .sheenColor = palette.sky.top};
    Image& window = Kit::Picture(parent, Sprite::Box(sky), place);
    Kit::Picture(window, Art::Rays(), Place::Fill(), kWhite.WithAlpha(0.4f));
    AddBunting(window, number, Place::TopBand(26, 36, 10), 2, 5);

    // Everything on the board scales with the height of the window: 100 gives a board of 120 by
    // 76, balls of about 11 and a reach of about 34 by 21.
    const Vector2 size = Vector2(1.2f, 0.76f) * place.size.y;
    Image& board = Kit::Picture(window, BoardSprite(content.shapes.at(kStageCount + number), palette),
                                Place::Center(0, -0.06f * place.size.y, size.x, size.y));
    AddRollingBalls(board, size * 0.28f, size.y * 0.14f);
}

void AddBunting(Kit::Parent parent, int number, const Placement& place, int swags, int flagsToASwag) {
    const std::vector<Color>& colors = ThemeOf(number).colors;
    SceneObject& bunting = Kit::Group(parent, "Bunting", place);
    // Counts on across the swags, so the colours do not start over at each one: with three colours
    // and five flags to a swag, the second swag begins with the third colour.
    std::size_t flags = 0;
    for (int column = 0; column < swags; ++column) {
        SceneObject& swag = Kit::Group(bunting, "Swag", Place::Column(column, swags));
        for (int i = 0; i < flagsToASwag; ++i) {
            // The half keeps flags off the joints between swags: five sit at 0.1, 0.3, 0.5, 0.7
            // and 0.9.
            const float along = (static_cast<float>(i) + 0.5f) / static_cast<float>(flagsToASwag);
            AddFlag(swag, along, colors[flags++ % colors.size()]);
        }
        AddString(swag, flagsToASwag);
    }
}

void AddFestiveSky(int number) {
    SceneObject& sky = FindFirst<Backdrop>()->GetObject();
    const BonusTheme& theme = ThemeOf(number);
    AddShower(sky, theme);
    // The four periods differ, so the bursts drift apart and do not keep going off together.
    AddFirework(sky, theme, {-0.4f, 0.42f}, 2.3f);
    AddFirework(sky, theme, {0.38f, 0.46f}, 3.1f);
    AddFirework(sky, theme, {-0.38f, -0.4f}, 3.7f);
    AddFirework(sky, theme, {0.42f, -0.36f}, 2.9f);
}

}  // namespace BonusArt
