// The marked places that the player steps on, and the signs that name them.
#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/math/Color.h"
#include "scenes/yard/YardContext.h"

class PlayerInteractionArea;

struct PadLook {
    // Of the pad's object.
    const char* name;
    const char* label;
    const char* icon;
    // Strong enough for white text.
    engine::Color color;
};

// Its zone reports a player who stands still, unless `interactWhenMoving` is set afterwards.
PlayerInteractionArea& BuildPad(const YardContext& yard, engine::Vector3 at, const PadLook& look);
// Paints an arrow on the pad, `heading` degrees clockwise from up the screen.
void AddArrow(PlayerInteractionArea& pad, float heading, engine::Color color);
// An empty box on the canvas that stays over a point near `anchor`.
engine::SceneObject& Pin(const YardContext& yard, engine::Transform& anchor, engine::Vector3 offset,
                         engine::Vector2 size);
