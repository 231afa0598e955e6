/*
 * Samples the curve through the balls' places at 181 lane angles over half a turn, fills it with a
 * fan of petals and lays a ribbon over them. The ball clock and the pattern's constant are read
 * for each point, so the figure moves and changes with the balls. OnUpdate eases the opacity that
 * Draw then multiplies into both colours.
 */
#include "scenes/playfield/FigureThread.h"

#include <array>

#include "engine/core/Time.h"
#include "engine/graphics/Motif.h"
#include "engine/graphics/Picture.h"
#include "playfield/balls/BallMovementStarter.h"
#include "playfield/balls/BallsManager.h"
#include "playfield/patterns/PatternChanger.h"

using namespace engine;

namespace {

constexpr int kPoints = 181;
constexpr float kHalfWidth = 0.14f;
// Fewer balls than this draw no figure.
constexpr int kFewestBalls = 4;

using Points = std::array<Vector3, kPoints>;

// The ends of a figure that does not close fade away.
Pixel TintAt(const Points& points, int place, Color color) {
    // At the last angle the foot lies opposite the first. An odd constant also reverses the swing,
    // so the two ends meet; an even one leaves them apart.
    const float gap = Clamp01(glm::distance(points.front(), points.back()));
    // 1 at either end and 0 eight points in; at place 4 it is a half.
    const float nearEnd = InverseLerp(8, 0, static_cast<float>(std::min(place, kPoints - 1 - place)));
    return Pixel::From(color.WithAlpha(color.a * (1 - gap * nearEnd)));
}

// Clear at the heart, and deepening toward the tips.
void AddPetals(DrawList& list, const Points& points, Vector3 heart, Color color) {
    const Vector2 solid = MotifSheet::Uv(Motif::Dot, {0, 0});
    std::array<FlatVertex, kPoints + 1> fan;
    fan[0] = {heart, solid, Pixel::From(color.WithAlpha(color.a * 0.25f))};
    for (int i = 0; i < kPoints; ++i) {
        fan[i + 1] = {points[i], solid, TintAt(points, i, color)};
    }
    list.AddFan(fan);
}

void AddThread(View& view, const Points& points, Color color) {
    std::array<FlatVertex, 2 * kPoints> ribbon;
    for (int i = 0; i < kPoints; ++i) {
        const Vector3 course = points[std::min(i + 1, kPoints - 1)] - points[std::max(i - 1, 0)];
        // Square to both the course and the line of sight, so the ribbon shows its full width from
        // every side.
        const Vector3 side = Normalized(glm::cross(course, view.TowardEye(points[i]))) * kHalfWidth;
        const Pixel tint = TintAt(points, i, color);
        ribbon[2 * i] = {points[i] - side, MotifSheet::Uv(Motif::Shadow, {-0.9f, 0}), tint};
        ribbon[2 * i + 1] = {points[i] + side, MotifSheet::Uv(Motif::Shadow, {0.9f, 0}), tint};
    }
    view.effects.AddStrip(ribbon);
}

}  // namespace

Vector3 FigureThread::PointAt(float angle) const {
    const auto& content = Shared<PlayfieldContent>();
    const Vector2 foot = shape.PointAt(angle) * (content.boardRadii.back() * GetTransform().LocalScale().x);
    const Vector2 turn = foot - Normalized(foot) * (content.squashedLength + content.ballRadius);
    const float phase = 2 * kPi * BallsManager::Instance()->ballMovementStarter->percent;
    // 1 and -1 are the two ends of a lane. With constant 1 at phase 0, the ball at angle pi / 2 is
    // at the centre.
    const float swing = std::cos(phase - PatternChanger::Instance()->currentConstant * angle);
    // The whole arch at swing 0, none of it at the turns.
    return {turn.x * swing, content.ballRadius + shape.arch * std::cos(swing * kPi / 2), turn.y * swing};
}

void FigureThread::OnUpdate() {
    const float wanted = BallsManager::Instance()->BallCount() >= kFewestBalls ? 0.8f : 0;
    // At most one unit a second, so the full 0.8 takes 0.8 seconds.
    opacity += std::clamp(wanted - opacity, -Time::Delta(), Time::Delta());
}

void FigureThread::Draw(View& view) const {
    if (opacity <= 0) {
        return;
    }
    Points points;
    for (int i = 0; i < kPoints; ++i) {
        points[i] = PointAt(kPi * static_cast<float>(i) / (kPoints - 1));
    }
    view.effects.SetTexture(&Shared<MotifSheet>().GetTexture());
    AddPetals(view.effects, points, {0, Shared<PlayfieldContent>().ballRadius + shape.arch, 0},
              petalColor.WithAlpha(opacity * 0.72f));
    AddThread(view, points, threadColor.WithAlpha(opacity));
}
