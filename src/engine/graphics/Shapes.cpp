/*
 * Builds meshes mostly from flat lines. A profile or outline becomes a list of corners with
 * normals, which `Turn` carries round the y axis and `Swept` round an outline, and `Rings` joins
 * the results. A hard edge is two corners at one point with different normals. `AddTriangle` drops
 * the empty strip between them and takes the winding from the normals, so wrong normals turn a
 * surface inside out. `Dome` places its vertices directly, and a spring is a coil and two plates
 * at four levels of detail.
 */
#include "engine/graphics/Shapes.h"

#include "engine/core/Shared.h"

namespace engine::Shapes {
namespace {

// The cosine of the sharpest bend that is still shaded smoothly.
constexpr float kSmoothBend = 0.64f;
constexpr int kBevelSteps = 3;

// In a profile, x runs outward and y up; in an outline, the two are the mesh's x and z.
struct Corner {
    Vector2 point{0};
    Vector2 normal{0};
};

Vector2 OnCircle(float turns) {
    return {std::cos(2 * kPi * turns), std::sin(2 * kPi * turns)};
}

float Share(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

// Winds the triangle to agree with its normals, and leaves it out if it has no area.
void AddTriangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& vertices = mesh.vertices;
    const Vector3 first = vertices[b].position - vertices[a].position;
    const Vector3 second = vertices[c].position - vertices[a].position;
    const Vector3 face = glm::cross(first, second);
    // Both sides grow with the square of the size, so the same shapes are dropped at any scale.
    // Quads that collapse at a pole lose one of their halves here.
    if (glm::length(face) <= 1e-5f * (SquaredLength(first) + SquaredLength(second))) {
        return;
    }
    if (glm::dot(face, vertices[a].normal + vertices[b].normal + vertices[c].normal) < 0) {
        std::swap(b, c);
    }
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// A surface of closed rings, each joined to the next.
template <class VertexAt>
Mesh Rings(std::size_t rings, int sides, VertexAt vertexAt) {
    Mesh mesh;
    for (std::size_t ring = 0; ring < rings; ++ring) {
        for (int side = 0; side < sides; ++side) {
            mesh.vertices.push_back(vertexAt(ring, side));
        }
    }
    const auto stride = static_cast<std::uint32_t>(sides);
    for (std::uint32_t here = 0; here + stride < mesh.vertices.size(); ++here) {
        // The next vertex on the same ring, where the last side wraps to the first: with 4 sides,
        // vertex 7 gives 7 - 3 + 0 = 4.
        const std::uint32_t beside = here - here % stride + (here + 1) % stride;
        AddTriangle(mesh, here, beside, here + stride);
        AddTriangle(mesh, beside, beside + stride, here + stride);
    }
    return mesh;
}

// Normals lie to the right of the line. A sharp bend yields two corners, one for each side of it.
std::vector<Corner> Corners(std::span<const Vector2> line, bool closed) {
    const auto rightOf = [](Vector2 step) { return Vector2(step.y, -step.x); };
    const std::size_t count = line.size();
    std::vector<Corner> corners;
    for (std::size_t i = 0; i < count; ++i) {
        // An end of an open line has no step on one side. The zero used instead makes the test
        // below 0 >= 0, so the end yields one corner with its only segment's normal.
        const Vector2 before = closed || i > 0 ? rightOf(line[i] - line[(i + count - 1) % count]) : Vector2(0);
        const Vector2 after = closed || i + 1 < count ? rightOf(line[(i + 1) % count] - line[i]) : Vector2(0);
        // A bend of 45 degrees (cosine 0.71) is smoothed and one of 60 (cosine 0.5) is split. In a
        // smoothed corner the longer segment weighs more, since the steps keep their lengths.
        if (glm::dot(before, after) >= kSmoothBend * glm::length(before) * glm::length(after)) {
            corners.push_back({line[i], Normalized(before + after)});
        } else {
            corners.push_back({line[i], Normalized(before)});
            corners.push_back({line[i], Normalized(after)});
        }
    }
    return corners;
}

// Adds `steps` + 1 corners, both ends included. With a radius of 0 they share one point but keep
// their normals, which is how a bevel of 0 gives a sharp edge.
void AddArc(std::vector<Corner>& profile, Vector2 center, float radius, float fromTurns, float toTurns, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const Vector2 normal = OnCircle(Lerp(fromTurns, toTurns, Share(step, steps)));
        profile.push_back({center + normal * radius, normal});
    }
}

// Nothing closes the ends, so a solid needs a profile that starts and finishes at x = 0, or one
// that returns to its start.
Mesh Turn(const std::vector<Corner>& profile, int sides) {
    return Rings(profile.size(), sides, [&](std::size_t ring, int side) {
        const Vector2 out = OnCircle(Share(side, sides));
        const auto turned = [out](Vector2 flat) { return Vector3(out.x * flat.x, flat.y, out.y * flat.x); };
        return MeshVertex{turned(profile[ring].point), turned(profile[ring].normal)};
    });
}

// The rim of a slab whose edge is at x = 0 and whose top is at y = 0.
std::vector<Corner> Rim(float height, float bevel) {
    std::vector<Corner> profile{{{0, -height}, {0, -1}}, {{0, -height}, {1, 0}}};
    AddArc(profile, Vector2(-bevel), bevel, 0, 0.25f, bevel > 0 ? kBevelSteps : 1);
    return profile;
}

// For each corner, the step that moves both of its sides outward by 1.
std::vector<Vector2> Mitres(const std::vector<Corner>& corners) {
    std::vector<Vector2> mitres;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        mitres.push_back(corners[i].normal);
        // `Corners` puts both halves of a split corner side by side, and they need the same step
        // or the surface would tear. For normals (1, 0) and (0, 1), the sum (1, 1) over a dot
        // product of 1 gives (1, 1). The floor of 0.1 limits how far a needle-sharp corner shoots
        // out.
        if (i > 0 && corners[i].point == corners[i - 1].point) {
            const Vector2 sum = corners[i].normal + corners[i - 1].normal;
            mitres[i] = mitres[i - 1] = sum / std::max(glm::dot(sum, corners[i].normal), 0.1f);
        }
    }
    return mitres;
}

// Where a corner of a profile lies when it is carried to a corner of an outline.
MeshVertex Swept(const Corner& onOutline, Vector2 mitre, const Corner& onProfile) {
    const Vector2 flat = onOutline.point + mitre * onProfile.point.x;
    const Vector2 out = onOutline.normal * onProfile.normal.x;
    return {{flat.x, onProfile.point.y, flat.y}, {out.x, onProfile.normal.y, out.y}};
}

// `Corners` points normals to the right of the line, which is outward only if the outline runs
// anticlockwise. The sum is twice the signed area; only its sign matters.
std::vector<Vector2> Anticlockwise(std::span<const Vector2> outline) {
    std::vector<Vector2> points(outline.begin(), outline.end());
    float area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vector2 next = points[(i + 1) % points.size()];
        area += points[i].x * next.y - points[i].y * next.x;
    }
    if (area < 0) {
        std::ranges::reverse(points);
    }
    return points;
}

// The half of a sphere that faces -z: a fine rim, since only that shows, round a coarse middle.
Mesh Dome(int inner, int rimPerInner) {
    // The indices below rely on the order of the vertices: rim, inner ring, tip. For `Dome(12, 3)`
    // that is 36 + 12 + 1.
    const int rim = inner * rimPerInner;
    Mesh mesh;
    const auto add = [&mesh](Vector2 flat, float z) { mesh.vertices.push_back({Vector3(flat, z) * 0.5f, -kForward}); };
    for (int i = 0; i < rim; ++i) {
        add(OnCircle(Share(i, rim)), 0);
    }
    for (int i = 0; i < inner; ++i) {
        add(OnCircle(Share(2 * i + 1, 2 * inner)) * 0.7f, -0.74f);
    }
    add(Vector2(0), -1.04f);
    for (int i = 0; i < rim; ++i) {
        // Each inner corner serves `rimPerInner` rim edges: with 3, edges 0 to 2 run to inner
        // corner 0, which stands half a step round to face their middle.
        AddTriangle(mesh, i, (i + 1) % rim, rim + i / rimPerInner);
    }
    for (int i = 0; i < inner; ++i) {
        const int next = (i + 1) % inner;
        // Fills the gap between two neighbouring fans, which meet at this rim corner.
        AddTriangle(mesh, rim + i, rim + next, next * rimPerInner);
        AddTriangle(mesh, rim + i, rim + next, rim + inner);
    }
    mesh.isBall = true;
    return mesh;
}

// A crowded board shows balls a dozen pixels across, whose outline needs far fewer corners.
MeshPtr BallMesh() {
    Mesh ball = Dome(12, 3);
    ball.simpler = Dome(6, 3).Share();
    ball.simplerBelowPixels = 24;
    return ball.Share();
}

struct SharedBall {
    MeshPtr mesh = BallMesh();
};

// How finely a spring is cut. `wireSides` must be at least 3, as `Coil` divides by the root of
// cos(pi / wireSides), which vanishes at 2.
struct SpringDetail {
    int stepsPerTurn;
    int wireSides;
    int plateSides;
    bool roundsPlates;
};

// Faces +z, from z = 0 to `thickness`.
Mesh Plate(float radius, float thickness, const SpringDetail& detail) {
    if (detail.roundsPlates) {
        return Cylinder(radius, thickness, detail.plateSides, thickness * 0.4f)
            .Move(kUp * thickness * 0.5f)
            .Rotate({90, 0, 0});
    }
    // Four rings instead of the rounded cylinder's ten. The slanted normals at the rim are shared
    // by face and edge, so it is shaded as if it were round.
    const std::vector<Corner> profile{
        {{0, 0}, {0, -1}}, {{radius, 0}, {0.8f, -0.6f}}, {{radius, thickness}, {0.8f, 0.6f}}, {{0, thickness}, {0, 1}}};
    return Turn(profile, detail.plateSides).Rotate({90, 0, 0});
}

// The wire's centre line squashes and its section does not, so it stays round.
Mesh Coil(const SpringShape& shape, const SpringDetail& detail) {
    const int steps = shape.turns * detail.stepsPerTurn;
    // A wire of few sides looks thinner than its circle.
    const float wireRadius = shape.wireRadius / std::sqrt(std::cos(kPi / static_cast<float>(detail.wireSides)));
    Mesh coil = Rings(steps + 1, detail.wireSides, [&](std::size_t ring, int side) {
        const int step = static_cast<int>(ring);
        const Vector3 out(OnCircle(Share(step, detail.stepsPerTurn)), 0);
        const Vector2 section = OnCircle(Share(side, detail.wireSides));
        const Vector3 normal = out * section.x + kForward * section.y;
        const float along = Share(step, steps);
        // The wire ends halfway into each plate, which hides the open ends of the tube: by default
        // z runs from 0.05 to 0.95.
        const float z = Lerp(shape.padThickness / 2, shape.length - shape.padThickness / 2, along);
        // The last value is the offset at full blend. It is the same for a whole ring and follows
        // the wire: by default 0 at the foot, -0.3 halfway and -0.6 at the pad.
        return MeshVertex{out * shape.coilRadius + kForward * z + normal * wireRadius, normal,
                          kForward * (shape.squashedLength - shape.length) * along};
    });
    return coil.Paint(shape.wireColor);
}

Mesh SpringAt(const SpringShape& shape, const SpringDetail& detail) {
    const Vector3 travel = kForward * (shape.squashedLength - shape.length);
    const Mesh plate = Plate(shape.padRadius, shape.padThickness, detail);
    // The foot has no blend and the pad moves by the full travel, just as the coil's two ends do,
    // so the parts stay joined while squashing.
    Mesh spring = Coil(shape, detail)
                      .Add(Mesh(plate).Paint(shape.footColor))
                      .Add(Mesh(plate).Move(kForward * (shape.length - shape.padThickness)).BlendTo([=](Vector3 rest) {
                          return rest + travel;
                      }));
    spring.litByVertex = !detail.roundsPlates;
    return spring;
}

}  // namespace

MeshPtr Ball() {
    return Shared<SharedBall>().mesh;
}

Mesh Sphere(float radius, int sides) {
    return Capsule(radius, 2 * radius, sides);
}

Mesh Box(Vector3 size) {
    const Vector2 half = Vector2(size.x, size.z) * 0.5f;
    const std::array outline{half, Vector2(-half.x, half.y), -half, Vector2(half.x, -half.y)};
    return Extrude(outline, size.y).Move(kUp * size.y * 0.5f);
}

Mesh RoundedBox(Vector3 size, float cornerRadius) {
    // A sphere cut into eighths, each pushed out to its corner.
    constexpr int kSteps = kBevelSteps + 1;
    const Vector3 inner = glm::max(size * 0.5f - cornerRadius, 0.0f);
    std::vector<Corner> profile;
    AddArc(profile, {0, -inner.y}, cornerRadius, -0.25f, 0, kBevelSteps);
    AddArc(profile, {0, inner.y}, cornerRadius, 0, 0.25f, kBevelSteps);
    return Rings(profile.size() + 2, 4 * kSteps, [&](std::size_t ring, int side) {
        // The first and last rings gather all their vertices in the middle of the bottom and top,
        // which closes those flat faces.
        if (ring == 0 || ring > profile.size()) {
            const Vector3 pole = ring == 0 ? -kUp : kUp;
            return MeshVertex{pole * (inner.y + cornerRadius), pole};
        }
        const auto& [point, normal] = profile[ring - 1];
        const int quarter = side / kSteps;
        // Each quarter starts in the direction where the one before it ended: sides 3 and 4 both
        // give 3/12 of a turn, but belong to different corners. The flat side lies between them,
        // with equal normals at both ends.
        const Vector2 out = OnCircle(Share(side - quarter, 4 * kBevelSteps));
        const Vector2 corner = glm::sign(OnCircle(Share(2 * quarter + 1, 8))) * Vector2(inner.x, inner.z);
        const Vector2 flat = corner + out * point.x;
        return MeshVertex{{flat.x, point.y, flat.y}, {out.x * normal.x, normal.y, out.y * normal.x}};
    });
}

Mesh Cylinder(float radius, float height, int sides, float bevel) {
    const int steps = bevel > 0 ? kBevelSteps : 1;
    std::vector<Corner> profile{{{0, -height / 2}, {0, -1}}};
    // The arc's centre is set in by the bevel both ways, so rounding leaves the overall size
    // unchanged.
    AddArc(profile, {radius - bevel, bevel - height / 2}, bevel, -0.25f, 0, steps);
    AddArc(profile, {radius - bevel, height / 2 - bevel}, bevel, 0, 0.25f, steps);
    profile.push_back({{0, height / 2}, {0, 1}});
    return Turn(profile, sides);
}

Mesh Capsule(float radius, float height, int sides) {
    // A height below twice the radius gives 0, and the result is a sphere of that radius.
    const float reach = std::max(height / 2 - radius, 0.0f);
    // Matches the steps round the axis: 16 sides give 4 steps of 22.5 degrees to each
    // quarter-turn.
    const int steps = std::max(sides / 4, 1);
    std::vector<Corner> profile;
    AddArc(profile, {0, -reach}, radius, -0.25f, 0, steps);
    AddArc(profile, {0, reach}, radius, 0, 0.25f, steps);
    return Turn(profile, sides);
}

Mesh Cone(float radius, float height, int sides) {
    return Lathe(std::array{Vector2(0, -height / 2), Vector2(radius, -height / 2), Vector2(0, height / 2)}, sides);
}

Mesh Torus(float radius, float tubeRadius, int sides, int tubeSides) {
    std::vector<Corner> profile;
    // The last corner repeats the first, because `Rings` does not join its last ring to its first.
    AddArc(profile, {radius, 0}, tubeRadius, 0, 1, tubeSides);
    return Turn(profile, sides);
}

// The order from the bottom up puts the outside on the right of the line; the reverse order would
// turn the normals and triangles inward.
Mesh Lathe(std::span<const Vector2> profile, int sides) {
    return Turn(Corners(profile, false), sides);
}

Mesh Extrude(std::span<const Vector2> outline, float height, float bevel) {
    const std::vector<Corner> corners = Corners(Anticlockwise(outline), true);
    const std::vector<Vector2> mitres = Mitres(corners);
    const std::vector<Corner> rim = Rim(height, bevel);
    Vector2 middle(0);
    for (const Vector2 point : outline) {
        middle += point / static_cast<float>(outline.size());
    }
    // The extra first and last rings collapse to `middle` and close the slab with fans, so an
    // outline point hidden from there would make triangles overlap. `middle` is the mean of the
    // points, not the centre of the area.
    return Rings(rim.size() + 2, static_cast<int>(corners.size()), [&](std::size_t ring, int side) {
        if (ring == 0 || ring > rim.size()) {
            return MeshVertex{{middle.x, ring == 0 ? -height : 0, middle.y}, ring == 0 ? -kUp : kUp};
        }
        return Swept(corners[side], mitres[side], rim[ring - 1]);
    });
}

Mesh Sweep(std::span<const Vector2> outline, std::span<const Vector2> profile) {
    const std::vector<Corner> corners = Corners(Anticlockwise(outline), true);
    const std::vector<Vector2> mitres = Mitres(corners);
    const std::vector<Corner> section = Corners(profile, false);
    // Adds no rings at the middle, so the band stays open where the profile ends.
    return Rings(section.size(), static_cast<int>(corners.size()),
                 [&](std::size_t ring, int side) { return Swept(corners[side], mitres[side], section[ring]); });
}

MeshPtr Spring(const SpringShape& shape) {
    // What the eye judges is the width of a turn, while stand-ins go by the size of the whole.
    const float sizePerWidth = std::max(shape.length / (2 * shape.coilRadius), 1.0f);
    // A full board shows a hundred springs or more, each a few pixels across, and their corners cost more than
    // their pixels on a software driver.
    Mesh coarse = SpringAt(shape, {8, 3, 8, false});
    // Levels are built from the coarsest up, since each holds the next simpler one. With 4 turns,
    // the coil has 4 * 6 * 3 * 2 = 144 triangles here and 1232 in the finest.
    coarse.simpler = SpringAt(shape, {6, 3, 6, false}).Share();
    // By default `sizePerWidth` is 1 / 0.32 = 3.125, so the three switches come at about 31, 41
    // and 88 pixels.
    coarse.simplerBelowPixels = 10 * sizePerWidth;
    Mesh medium = SpringAt(shape, {13, 4, 14, false});
    medium.simpler = coarse.Share();
    medium.simplerBelowPixels = 13 * sizePerWidth;
    Mesh fine = SpringAt(shape, {22, 7, 28, true});
    fine.simpler = medium.Share();
    fine.simplerBelowPixels = 28 * sizePerWidth;
    fine.shadowDensity = 0.45f;
    return fine.Share();
}

}  // namespace engine::Shapes
