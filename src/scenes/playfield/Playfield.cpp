#include "scenes/playfield/Playfield.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "playfield/balls/BallMovementStarter.h"
#include "playfield/balls/BallOrderManager.h"
#include "playfield/balls/BallsManager.h"
#include "playfield/looks/BallsVisualManager.h"
#include "playfield/merge/BallMergeController.h"
#include "playfield/patterns/PatternChanger.h"
#include "playfield/speed/ClickCounter.h"
#include "playfield/speed/PlayerInputManager.h"
#include "playfield/speed/SpeedManager.h"
#include "playfield/springs/LevelSpringPositionsManager.h"
#include "playfield/springs/Spring.h"
#include "playfield/springs/SpringStageController.h"
#include "playfield/view/CameraController.h"
#include "playfield/view/CameraPositionController.h"
#include "playfield/view/CameraRotateManager.h"
#include "playfield/view/GroundMaterialManager.h"
#include "playfield/view/GroundSizeController.h"
#include "scenes/playfield/Arena.h"
#include "scenes/playfield/Backdrop.h"
#include "scenes/playfield/BallPools.h"
#include "scenes/playfield/Boards.h"
#include "scenes/playfield/CameraTilt.h"
#include "scenes/playfield/MergeEffects.h"
#include "scenes/stage/StageContext.h"

using namespace engine;

namespace {

// Balls merge here, and new ones drop from here.
constexpr Vector3 kAboveCenter{0, 3.6f, 0};

template <class Manager>
Manager& AddManager(SceneObject& parent, std::string name) {
    return parent.AddChild(std::move(name)).AddComponent<Manager>();
}

void AddSpeed(SceneObject& managers, Playfield& field) {
    AddManager<ClickCounter>(managers, "Clicks");
    field.playerInputManager = AddManager<PlayerInputManager>(managers, "Input");
    field.speedManager = AddManager<SpeedManager>(managers, "Speed");
    field.speedManager->playerInputManager = field.playerInputManager;
    // Three taps a second hold the speed well up its range, and five reach the top.
    field.speedManager->increaseSpeed = 6;
    field.speedManager->decreaseSpeed = 0.5f;
    field.speedManager->decreaseCurve = Curve::Linear(0, 0.3f, 1, 0.9f);
}

void AddBalls(SceneObject& managers, const PlayfieldOptions& options, Playfield& field) {
    field.poolManager = AddManager<PoolManager>(managers, "Pools");
    field.poolManager->pools = BallPools(options, kAboveCenter);
    AddManager<BallsVisualManager>(managers, "BallLooks");

    auto& balls = AddManager<BallsManager>(managers, "Balls");
    auto& merge = AddManager<BallMergeController>(managers, "Merge");
    balls.ballMovementStarter = AddManager<BallMovementStarter>(managers, "BallClock");
    balls.ballMergeController = merge;
    balls.offset = std::ldexp(1.0f, -options.boardStages);
    merge.ballsManager = balls;
    for (const BallLevel& result : std::span(Shared<PlayfieldContent>().ballLevels).subspan(1)) {
        merge.ballsColor.push_back(result.color);
    }
    BuildMergeEffects(managers, merge, kAboveCenter);
    field.ballsManager = balls;
    field.ballMergeController = merge;
}

void AddBoard(SceneObject& managers, const PlayfieldOptions& options, Playfield& field) {
    const auto& content = Shared<PlayfieldContent>();
    // The scene holds its usual board, which serves unless the remote configuration lists one for this stage.
    Instantiate(BoardTemplate(content.shapes.at(options.stageIndex), options.boardStages));
    AddManager<LevelSpringPositionsManager>(managers, "Boards");

    auto& order = AddManager<BallOrderManager>(managers, "BallOrder");
    order.ballsManager = field.ballsManager;
    auto& controller = AddManager<SpringStageController>(managers, "SpringStages");
    controller.ballsManager = field.ballsManager;
    controller.ballOrderManager = order;
    controller.maxDistance = content.boardRadii.back();
    field.springStageController = controller;

    field.specialCouple = AddSpecialCouple(SceneObject::Create("SpecialCouple"));
}

// The changer starts its tier's cycle over whenever a ball comes or goes, so a busy player would only ever see one
// pattern of each. With a tier of its own, every ball count takes the cycle up at another place.
std::vector<PatternLevelInfo> TierForEveryCount(const std::vector<PatternLevelInfo>& tiers, int mostBalls) {
    std::vector<PatternLevelInfo> byCount;
    for (std::size_t tier = 0; tier < tiers.size(); ++tier) {
        const int end = tier + 1 < tiers.size() ? tiers[tier + 1].ballCount : mostBalls + 1;
        for (PatternLevelInfo info = tiers[tier]; info.ballCount < end; ++info.ballCount) {
            byCount.push_back(info);
            std::ranges::rotate(info.patternTypes, info.patternTypes.begin() + 1);
        }
    }
    return byCount;
}

void AddPatterns(SceneObject& managers, const PlayfieldOptions& options, Playfield& field) {
    const auto& content = Shared<PlayfieldContent>();
    auto& changer = AddManager<PatternChanger>(managers, "Patterns");
    changer.ballsManager = field.ballsManager;
    changer.patternData = content.patternData;
    const std::vector<PatternLevelInfo>& tiers = content.patternTiers.at(options.stageIndex);
    if (tiers.size() == 1) {
        // For stages where balls are bought every few seconds: a single cycle runs on whatever the player does.
        changer.useAllType = true;
        changer.allPatternLevelInfo = tiers.front();
    } else {
        changer.levelInfos = TierForEveryCount(tiers, 1 << (options.boardStages - 1));
    }
    changer.changePatternTime = content.patternSeconds;
    changer.changeTime = content.patternGlide;
    field.patternChanger = changer;
}

Camera& AddCamera(const Playfield& field) {
    SceneObject& rig = SceneObject::Create("CameraRig");
    // The camera fits the board to the screen's height. The rig's scale takes it on until the board fits the width.
    rig.GetTransform().SetLocalScale(Vector3(2.1f));
    auto& drag = rig.AddComponent<CameraRotateManager>();
    drag.minValuesX = 32;
    drag.rotateSpeed = 0.2f;
    rig.AddComponent<CameraTilt>().drag = drag;

    SceneObject& eye = rig.AddChild("Camera");
    eye.GetTransform().SetLocalPosition(kForward * -30.0f);
    eye.GetTransform().SetLocalScale(1.0f / rig.GetTransform().LocalScale());
    auto& camera = eye.AddComponent<Camera>();
    camera.fieldOfView = 26;
    camera.narrowestAspect = 9.0f / 16;
    camera.lensShift = {0, 0.043f};
    camera.nearClip = 10;
    camera.farClip = 300;
    eye.AddComponent<CameraPositionController>().springStageManager = field.springStageController;

    auto& shaker = eye.AddComponent<CameraController>();
    shaker.virtualCam = camera;
    field.ballMergeController->StopMerging.Add({shaker, [&shaker] { shaker.Shake(0.1f, 2, 0.18f); }});
    return camera;
}

void AddScenery(int stageIndex, const Playfield& field) {
    const auto& content = Shared<PlayfieldContent>();
    Camera& camera = AddCamera(field);
    auto& backdrop = camera.GetObject().AddChild("Backdrop").AddComponent<Backdrop>(camera);

    // The size controller multiplies this scale by the board's radius.
    SceneObject& ground = SceneObject::Create("Ground");
    ground.GetTransform().SetLocalScale(Vector3(1 / content.boardRadii.back()));
    ground.AddComponent<GroundSizeController>().springStageController = field.springStageController;
    auto& arena = ground.AddComponent<Arena>();
    arena.springStageController = field.springStageController;
    arena.clock = field.ballsManager->ballMovementStarter;
    arena.specialCouple = field.specialCouple;

    // The remote configuration knows only the floor's colours; the rest of their palette comes with them.
    const auto followFloor = [&content, &arena, &backdrop](const GroundColor& floor) {
        const auto palette = std::ranges::find(content.palettes, floor, &Palette::ground);
        if (palette != content.palettes.end()) {
            arena.Paint(*palette);
            backdrop.Paint(*palette);
        }
    };
    auto& paint = ground.AddComponent<GroundMaterialManager>();
    paint.m_renderer = {arena.Floor()};
    paint.Painted.Add({arena, followFloor});
    const GroundColor& own = content.palettes.at(stageIndex).ground;
    paint.SetGroundColor(own.color, own.shadowColor);
}

}  // namespace

Playfield BuildPlayfield(SceneObject& managers, const PlayfieldOptions& options) {
    Playfield field;
    AddSpeed(managers, field);
    AddBalls(managers, options, field);
    AddBoard(managers, options, field);
    AddPatterns(managers, options, field);
    AddScenery(options.stageIndex, field);
    return field;
}
