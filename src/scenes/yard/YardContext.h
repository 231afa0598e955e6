// What the yard's builders share.
#pragma once

#include "engine/core/ObjectTemplate.h"

struct YardContext {
    engine::SceneObject& managers;
    engine::SceneObject& world;
    // On the canvas: the first for what is pinned to the world, the second for what lies over that.
    engine::SceneObject& signs;
    engine::SceneObject& hud;
    engine::ObjectTemplate crate;
    engine::ObjectTemplate coin;
};
