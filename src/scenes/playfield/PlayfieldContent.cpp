/*
 * Reads the four data files into one content object and checks the rules that the rest of the play
 * field relies on. The order in the constructor matters: the boards' check uses the ball radius,
 * and the patterns' icons use the boards' shapes. The queries at the end can then index and
 * dereference what was read without checks of their own. BoardShape::PointAt serves the icons here
 * as well as the figure on the board.
 */
#include "scenes/playfield/PlayfieldContent.h"

#include <algorithm>

#include "engine/core/DataNode.h"
#include "scenes/stage/StageContext.h"

using namespace engine;

namespace {

// The six stages and the four bonus stages.
constexpr std::size_t kBoardCount = kStageCount + 4;

// In the frame before it turns, a ball at the greatest speed that is still paid can be this share of its path away.
constexpr float kLongestLastStep = 0.088f;

// A wave from 0 to 1 with its troughs pinched, though not quite to a point.
float Pinched(float wave) {
    // Without it the root would be infinitely steep at 0 and give a true point.
    constexpr float kRounding = 0.035f;
    // Keeps 0 and 1 where they are and lifts what lies between: 0.25 becomes about 0.42.
    return InverseLerp(std::sqrt(kRounding), std::sqrt(1 + kRounding), std::sqrt(wave + kRounding));
}

BoardShape ReadShape(const DataNode& node) {
    // 0 passes too, and gives a plain circle whatever the depth.
    const int corners = node["corners"].AsInt(0, 16);
    node["corners"].Expect(corners % 2 == 0, "an even number, so that every spring faces its like");
    return {.name = node["name"].AsText(),
            .corners = corners,
            .depth = node["depth"].AsFloat(0, 0.3f),
            .sharpness = node["sharpness"].AsFloat(-1, 1),
            .turn = node["turn"].AsFloat(),
            .arch = node["arch"].AsFloat(0, 1.5f)};
}

Palette ReadPalette(const DataNode& node) {
    return {.ground = {node["floor"].AsColor(), node["shadow"].AsColor()},
            .sky = {.top = node["skyTop"].AsColor(), .bottom = node["skyBottom"].AsColor(), .glow = 0.2f},
            .cloud = node["cloud"].AsColor(),
            .wall = node["wall"].AsColor(),
            .body = node["body"].AsColor(),
            .petal = node["petal"].AsColor()};
}

float DistanceToLine(Vector2 point, Vector2 from, Vector2 to) {
    // The floor under the divisor guards against two equal ends; the distance is then simply the
    // one to `from`.
    const float along = glm::dot(point - from, to - from) / std::max(SquaredLength(to - from), 1e-9f);
    return glm::distance(point, Lerp(from, to, along));
}

// The figure with a few balls on it, inside the board's outline.
Sprite PatternIcon(PatternType type, float constant, const BoardShape& shape) {
    constexpr int kSteps = 70;
    constexpr int kStepsToABall = 10;
    std::vector<Vector2> figure;
    for (int step = 0; step <= kSteps; ++step) {
        const float angle = kPi * static_cast<float>(step) / kSteps;
        // The same rose as on the board, at phase 0. The factor keeps it clear of the rim, which
        // is drawn at 0.94.
        figure.push_back(shape.PointAt(angle) * std::cos(constant * angle) * 0.74f);
    }
    // Gives the distance to the nearest stroke or ball, below 0 inside it. The figure and the
    // shape are captured by value, so nothing here refers to this call's locals.
    return Sprite::Shape("pattern " + std::string(EnumName(type)), [figure, shape](Vector2 point) {
        // x comes before y because angles run clockwise from straight ahead, as in PointAt.
        const float rim = glm::length(shape.PointAt(std::atan2(point.x, point.y))) * 0.94f;
        float distance = std::abs(glm::length(point) - rim) - 0.035f;
        for (int step = 0; step < kSteps; ++step) {
            distance = std::min(distance, DistanceToLine(point, figure[step], figure[step + 1]) - 0.028f);
        }
        // Steps 0, 10 and so on to 70 make eight balls. With an odd constant the first and the
        // last fall together.
        for (int step = 0; step <= kSteps; step += kStepsToABall) {
            distance = std::min(distance, glm::distance(point, figure[step]) - 0.085f);
        }
        return distance;
    });
}

PatternLevelInfo ReadTier(const DataNode& node) {
    // TierForEveryCount rotates the cycle by one, which needs at least one entry.
    return {node["balls"].AsInt(1), node["cycle"].List(&DataNode::AsEnum<PatternType>, 1)};
}

void ReadBalls(PlayfieldContent& content) {
    const DataNode file = DataNode::Load("balls.json");
    const auto read = [](const DataNode& node) { return BallLevel{node["pay"].AsPositive(), node["color"].AsColor()}; };
    content.ballLevels = file["levels"].List(read, PlayfieldContent::kBallLevels, PlayfieldContent::kBallLevels);
    content.ballRadius = file["radius"].AsPositive();
    content.specialBallColor = file["specialColor"].AsColor();
}

void ReadBoards(PlayfieldContent& content) {
    const DataNode file = DataNode::Load("boards.json");
    content.springLength = file["springLength"].AsPositive();
    content.squashedLength = file["squashedLength"].AsFloat(0, content.springLength);
    content.shapes = file["shapes"].List(ReadShape, kBoardCount);
    // Never shorter than the spring, which is never shorter than its squashed length, so the
    // travel below can't be negative.
    content.springReach = file["springReach"].AsFloat(content.springLength);
    const float travel = content.springReach - content.squashedLength;
    for (const DataNode& node : file["radii"].Items(1)) {
        const float radius = node.AsFloat(1.5f * content.springReach);
        // What a ball's centre covers from one turn to the other. Say the radius is 10 and the
        // squashed length and ball radius are 0.5 each: the path is 18, and the springs need a
        // travel of more than 18 * 0.088 = 1.584.
        const float path = 2 * (radius - content.squashedLength - content.ballRadius);
        node.Expect(path * kLongestLastStep < travel, "a board small enough for its springs to catch a fast ball");
        content.boardRadii.push_back(radius);
    }
}

void ReadPatterns(PlayfieldContent& content) {
    const DataNode file = DataNode::Load("patterns.json");
    content.patternSeconds = file["seconds"].AsPositive();
    content.patternGlide = file["glide"].AsPositive();
    for (const DataNode& node : file["patterns"].Items()) {
        const auto type = node["type"].AsEnum<PatternType>();
        node["type"].Expect(content.patternData.Find(type) == nullptr, "a type that no other pattern has");
        // A ball that ran ahead of the clock would turn twice at its first spring.
        const float constant = node["constant"].AsFloat(0, 16);
        const BoardShape& shape = content.shapes[node["board"].AsInt(0, kBoardCount - 1)];
        content.patternData.patterns.push_back(
            {type, constant, node["name"].AsText(), PatternIcon(type, constant, shape)});
    }
    // Types can't repeat, so an equal count means that none is missing. OpeningPattern relies on
    // this when it dereferences what Find returns.
    file["patterns"].Expect(content.patternData.patterns.size() == kEnumMembers<PatternType>.size(),
                            "a pattern of every type");
    for (const DataNode& stage : file["tiersByStage"].Items(kBoardCount)) {
        const auto& tiers = content.patternTiers.emplace_back(stage.List(ReadTier));
        // A tier lasts until the next one's ball count, so the order matters. Of two tiers with
        // equal counts, the earlier gets no ball count at all.
        stage.Expect(std::ranges::is_sorted(tiers, {}, &PatternLevelInfo::ballCount), "tiers in rising ball count");
    }
}

}  // namespace

// The wave is 0 at a corner and 1 half-way to the next. With 4 corners, no turn and a depth of
// 0.2, the distance is 1 at 0 degrees and 0.8 at 45.
Vector2 BoardShape::PointAt(float radians) const {
    const float wave = (1 - std::cos(static_cast<float>(corners) * (radians - glm::radians(turn)))) / 2;
    // Above 0 the outline falls away quickly from a corner, below 0 slowly. A wave of 0.25 dips by
    // about 0.42 at sharpness 1 and by 0.16 at -1.
    const float dip = Lerp(wave, sharpness > 0 ? Pinched(wave) : 1 - Pinched(1 - wave), std::abs(sharpness));
    return Vector2(std::sin(radians), std::cos(radians)) * (1 - depth * dip);
}

PlayfieldContent::PlayfieldContent()
    : palettes(DataNode::Load("palettes.json")["palettes"].List(ReadPalette, kBoardCount)) {
    ReadBalls(*this);
    ReadBoards(*this);
    ReadPatterns(*this);
}

std::vector<float> PlayfieldContent::BallPay() const {
    std::vector<float> pay(ballLevels.size());
    std::ranges::transform(ballLevels, pay.begin(), &BallLevel::pay);
    return pay;
}

std::vector<GroundColor> PlayfieldContent::GroundColors() const {
    std::vector<GroundColor> colors(kStageCount);
    std::ranges::transform(std::span(palettes).first(kStageCount), colors.begin(), &Palette::ground);
    return colors;
}

// Goes through the tiers and their cycles in order and takes the first pattern whose constant is
// exactly 1. A stage without one gets the first pattern in the file. An index past the table
// throws.
const PatternInfo& PlayfieldContent::OpeningPattern(int stageIndex) const {
    for (const PatternLevelInfo& tier : patternTiers.at(stageIndex)) {
        for (const PatternType type : tier.patternTypes) {
            if (const PatternInfo& pattern = *patternData.Find(type); pattern.constant == 1) {
                return pattern;
            }
        }
    }
    return patternData.patterns.front();
}

float PlayfieldContent::BoardRadius(int stage) const {
    // With five radii, stage 9 gets the fifth. A negative stage turns into a huge unsigned number,
    // and so gets the last one too.
    return boardRadii[std::min(static_cast<std::size_t>(stage), boardRadii.size() - 1)];
}
