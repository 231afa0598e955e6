/*
 * Colours a spring's mesh and its sparks after the ball it carries, and sets the mesh's girth by
 * the current stage. On being enabled the spring takes its size at once; later stage changes tween
 * to it over half a second.
 */
#include "playfield/looks/SpringLook.h"

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "playfield/balls/Ball.h"
#include "playfield/springs/SpringController.h"
#include "playfield/springs/SpringStageController.h"

using namespace engine;

void SpringLook::OnEnable() {
    Listen(springController->BallChanged, [this] { TakeBallColor(); });
    Listen(SpringStageController::Instance()->StageChanged, [this] { Resize(); });
    // A tween still running from before would overwrite the scale set next.
    resizing.Kill();
    springController->meshRenderer->GetTransform().SetLocalScale(Size());
}

void SpringLook::TakeBallColor() const {
    // Without a ball, the last colour stays.
    if (const Ref<Ball> ball = springController->Ball()) {
        springController->meshRenderer->GetMaterial().color = ball->levelColor;
        sparks->startColor = ball->levelColor;
    }
}

Vector3 SpringLook::Size() const {
    const auto stage = static_cast<std::size_t>(SpringStageController::Instance()->CurrentStage());
    // With 3 girths, stage 1 takes the second and stage 5 is held to index 2, the last. The list
    // must have at least one entry.
    const float girth = girths[std::min(stage, girths.size() - 1)];
    return {girth, girth, 1};
}

void SpringLook::Resize() {
    resizing.Kill();
    resizing = Tweens::Scale(springController->meshRenderer->GetTransform(), Size(), 0.5f);
}
