// Short ways to put the yard's toy-like models together and to stand them somewhere.
#pragma once

#include <cstdint>

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Shapes.h"
#include "engine/physics/Collider.h"

namespace Toys {

using engine::Mesh;
using engine::Vector3;

inline constexpr engine::Material kMatt{.gloss = 0.15f};
inline constexpr engine::Material kPlastic{.gloss = 0.5f};

// Painted pieces around `at`; colours are 0xRRGGBB.
Mesh Block(Vector3 size, Vector3 at, std::uint32_t color, float rounding = 0);
Mesh Blob(Vector3 radii, Vector3 at, std::uint32_t color, int sides = 12);
Mesh Drum(float radius, float height, Vector3 at, std::uint32_t color, int sides = 16);
// Flat, with its face at y = 0.
Mesh RoundedTile(engine::Vector2 size, float radius, float thickness);
Mesh StarTile(float radius, float thickness);

engine::SceneObject& ChildAt(engine::SceneObject& parent, std::string name, Vector3 at);
engine::MeshRenderer& Stand(engine::SceneObject& parent, std::string name, engine::MeshPtr mesh, Vector3 at,
                            const engine::Material& material = kMatt);
// A flat model that shadows fall on.
engine::MeshRenderer& Inlay(engine::SceneObject& parent, std::string name, const Mesh& mesh, Vector3 at);
void AddTrigger(engine::SceneObject& object, int layer, Vector3 size, Vector3 center);

}  // namespace Toys
