/*
 * Plays a merge as one sequence: the objects move to a ring around the centre, then the centre
 * spins while they draw in, and then the particles play and the end action runs. With the default
 * times that is 1 second and then 2. The objects become children of the centre first, because its
 * spin is what turns them.
 */
#include "playfield/merge/MergeAnimationManager.h"

#include "engine/tween/Tweens.h"
#include "playfield/merge/MergeParticleController.h"

using namespace engine;

void MergeAnimationManager::Animate(Color color, std::span<const Ref<Transform>> objects, const Handler<>& endAction) {
    for (const Ref<Transform>& gathered : objects) {
        gathered->GetObject().SetParent(rotateCenter->GetObject());
    }
    const Tween sequence = Tweens::Sequence(this);
    SetPositions(sequence, objects);
    sequence.Append(Spin());
    // Joined to the spin rather than appended, so that turning and drawing in run side by side and
    // make the spiral. Local zero is the centre itself, whatever its rotation.
    for (const Ref<Transform>& gathered : objects) {
        sequence.Join(Tweens::MoveLocal(*gathered, Vector3(0), rotateTime));
    }
    sequence.OnComplete([this, color, endAction] {
        mergeParticleController->ChangeColor(color);
        mergeParticleController->PlayParticle();
        endAction();
    });
}

void MergeAnimationManager::SetPositions(Tween sequence, std::span<const Ref<Transform>> objects) const {
    for (std::size_t place = 0; place < objects.size(); ++place) {
        // Shares the full circle out evenly: three objects stand at 0, 120 and 240 degrees.
        const float angle = 2 * kPi * static_cast<float>(place) / static_cast<float>(objects.size());
        const Vector3 offset = Vector3(std::cos(angle), 0, std::sin(angle)) * distanceFromCenter;
        // Joined, so that all the objects set off together and arrive at the same moment.
        sequence.Join(Tweens::Move(*objects[place], rotateCenter->Position() + offset, moveCenterTime));
    }
}

Tween MergeAnimationManager::Spin() {
    const Vector3 start = rotateCenter->Euler();
    const auto turn = [this](Vector3 angles) { rotateCenter->SetEuler(angles); };
    // Tweens plain angles, because a rotation cannot tell whole turns from none: a multiplier of
    // 10 adds 3600 degrees to the starting angle.
    return Tweens::Value(this, start, start + kUp * (360 * rotateMultiplier), rotateTime, turn).SetEase(rotateEase);
}
