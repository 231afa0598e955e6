// The designer's part of the play field, read from balls.json, boards.json, palettes.json and patterns.json. Reached
// through Shared<PlayfieldContent>().
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Atmosphere.h"
#include "playfield/patterns/PatternInfo.h"
#include "playfield/view/GroundColorInfo.h"

struct BallLevel {
    // For one bounce, before the income multiplier.
    float pay = 1;
    engine::Color color;
};

// An outline that is the same after half a turn, so that every lane passes through the centre.
struct BoardShape {
    std::string name;
    // The outline comes furthest out this many times, and dips between them by `depth`, a share of its radius.
    int corners = 0;
    float depth = 0;
    // From -1, round lobes with narrow notches, through 0, an even wave, to 1, points with broad bays.
    float sharpness = 0;
    // Degrees from straight ahead to the first corner.
    float turn = 0;
    // How high the balls leap over the centre.
    float arch = 0;

    // The point of the outline, as (x, z), at an angle clockwise from straight ahead. Corners lie at a distance of 1.
    engine::Vector2 PointAt(float radians) const;
};

struct Palette {
    GroundColor ground;
    engine::Sky sky;
    engine::Color cloud;
    engine::Color wall;
    engine::Color body;
    // The wash inside the figure that the balls draw.
    engine::Color petal;
};

struct PlayfieldContent {
    static constexpr int kBallLevels = 8;

    std::vector<BallLevel> ballLevels;
    engine::Color specialBallColor;
    float ballRadius = 0;
    float springLength = 0;
    float squashedLength = 0;
    // How far from a spring's foot a turning ball is still paid. A fast ball was last seen well short of the pad.
    float springReach = 0;
    // From the centre to the corners, by the highest open stage.
    std::vector<float> boardRadii;
    // These three go by stage index, bonus stages included.
    std::vector<BoardShape> shapes;
    std::vector<Palette> palettes;
    std::vector<std::vector<PatternLevelInfo>> patternTiers;
    // One for every type, with its name and icon.
    PatternData patternData;
    // The seconds from one pattern to the next, and those of a glide by four units of the constant.
    float patternSeconds = 0;
    float patternGlide = 0;

    PlayfieldContent();

    // By ball level.
    std::vector<float> BallPay() const;
    // Those of the ordinary stages.
    std::vector<GroundColor> GroundColors() const;
    // The figure that a stage begins with, before its first change of pattern.
    const PatternInfo& OpeningPattern(int stageIndex) const;
    // A spring's scale shortens its squash but not its reach. Balls have the same scale, since a merged ball passes its
    // own on to its springs.
    float SpringScale() const { return springLength / springReach; }
    // Stages beyond the table are no larger than its last.
    float BoardRadius(int stage) const;
};
