/*
 * Describes the pools of balls for a playfield, with a function in each that builds one ball.
 * AddBallParts gives both kinds their common parts and an empty body; BuildBall and
 * BuildSpecialBall then set what differs and hang a model in that body. The balls are left
 * inactive. The build functions hold copies of what they need, so they can run after BallPools has
 * returned.
 */
#include "scenes/playfield/BallPools.h"

#include <array>

#include "playfield/balls/Ball.h"
#include "playfield/balls/BallMoneyController.h"
#include "playfield/balls/BallMovementController.h"
#include "playfield/balls/BallRolling.h"
#include "playfield/looks/BallGlide.h"
#include "playfield/looks/BallVisualManager.h"
#include "playfield/springs/SpringStageController.h"
#include "scenes/playfield/BallLooks.h"
#include "scenes/playfield/PlayfieldContent.h"
#include "scenes/stage/StageContext.h"

using namespace engine;

namespace {

// One entry per ball level. The first two levels share a text, and so do the last two.
constexpr std::array<PoolType, PlayfieldContent::kBallLevels> kMoneyTexts{
    PoolType::DollarText,   PoolType::DollarText,   PoolType::DollarText_1, PoolType::DollarText_2,
    PoolType::DollarText_3, PoolType::DollarText_4, PoolType::DollarText_5, PoolType::DollarText_5};

// What every ball has. Returns the child that holds the model.
template <class Movement>
SceneObject& AddBallParts(SceneObject& object, PoolType type, Color color, Vector3 birthplace) {
    // Comes before the components are added, so that the ball is out of play while its fields are
    // still being filled in.
    object.SetActive(false);
    object.GetTransform().SetLocalScale(Vector3(Shared<PlayfieldContent>().SpringScale()));
    object.AddComponent<PoolObject>().poolType = type;
    auto& ball = object.AddComponent<Ball>();
    ball.ballRadius = Shared<PlayfieldContent>().ballRadius;
    ball.levelColor = color;
    object.AddComponent<BallMoneyController>();

    auto& glide = object.AddComponent<BallGlide>();
    glide.movement = object.AddComponent<Movement>();
    // The look hangs from a child of its own, so the glide can move it apart from the ball itself.
    glide.body = object.AddChild("Body").GetTransform();
    glide.birthplace = birthplace;

    object.AddComponent<DirectionCalculator>();
    object.AddComponent<BallRotator>().speed = 90;
    return glide.body->GetObject();
}

void BuildBall(SceneObject& object, int level, bool merges, Vector3 birthplace) {
    const auto& content = Shared<PlayfieldContent>();
    const BallLevel& data = content.ballLevels[level];
    SceneObject& body =
        AddBallParts<BallMovementController>(object, SpringStageController::GetBallType(level), data.color, birthplace);

    Ball& ball = *object.GetComponent<Ball>();
    ball.ballLevel = level;
    // The highest level has no type above it to ask for, so it is marked as having none.
    ball.nextBallType = merges ? SpringStageController::GetBallType(level + 1) : PoolType::None;
    BallMoneyController& money = *object.GetComponent<BallMoneyController>();
    money.earnMoneyConstant = data.pay;
    money.dollarEffect = kMoneyTexts[level];

    auto& visual = object.AddComponent<BallVisualManager>();
    visual.ballVisuals = Shared<BallLooks>().byLevel[level];
    // The classic look, which BallLooks puts first at every level. The player's choice of set
    // plays no part here.
    visual.meshObject = Instantiate(visual.ballVisuals->ballVisuals.front().levelPrefab, body);
    // The model is 1 across, so twice the radius is its full size. Dividing by the spring scale
    // undoes the scale that AddBallParts put on the ball: at a scale of 0.8 and a radius of 0.5
    // the model gets 1.25, which comes out as 1.
    visual.meshObject->GetTransform().SetLocalScale(Vector3(2 * ball.ballRadius / content.SpringScale()));
}

void BuildSpecialBall(SceneObject& object, Vector3 birthplace) {
    const auto& content = Shared<PlayfieldContent>();
    SceneObject& body = AddBallParts<SpecialBallMovementController>(object, PoolType::SpecialBall,
                                                                    content.specialBallColor, birthplace);
    Ball& ball = *object.GetComponent<Ball>();
    ball.save = false;
    // Must come before the model is scaled below, which reads the radius to match it.
    ball.ballRadius *= 1.35f;
    object.GetComponent<BallMoneyController>()->dollarEffect = PoolType::DollarText_6;
    SceneObject& model = Instantiate(Shared<BallLooks>().special, body);
    model.GetTransform().SetLocalScale(Vector3(2 * ball.ballRadius / content.SpringScale()));
}

}  // namespace

std::vector<PoolManager::ObjectPool> BallPools(const PlayfieldOptions& options, Vector3 birthplace) {
    // Beyond the ordinary stages there is a single level, whose balls do not merge.
    const int levelCount = options.stageIndex < kStageCount ? PlayfieldContent::kBallLevels : 1;
    // The number of spring couples once all board stages are open, as in BoardBuilder. There must
    // be at least one stage: 1 gives a single couple, 5 give 16.
    const int couples = 1 << (options.boardStages - 1);
    std::vector<PoolManager::ObjectPool> pools;
    for (int level = 0; level < levelCount; ++level) {
        const PoolType type = SpringStageController::GetBallType(level);
        const auto build = [=, addToBall = options.addToBall](SceneObject& object) {
            BuildBall(object, level, level + 1 < levelCount, birthplace);
            // The extra parts are optional, and go on last so that they find a finished ball. The
            // special ball does not get them.
            if (addToBall) {
                addToBall(object);
            }
        };
        // Balls are bought at the lowest level, and merging keeps the others few.
        pools.push_back({{PoolObject::GetTypeStr(type), build}, level == 0 ? couples : couples / 4, type});
    }
    const auto buildSpecial = [birthplace](SceneObject& object) { BuildSpecialBall(object, birthplace); };
    pools.push_back({{"SpecialBall", buildSpecial}, 1, PoolType::SpecialBall});
    return pools;
}
