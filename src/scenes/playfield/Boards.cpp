/*
 * Builds the springs of a board and the places they take as it grows. BoardBuilder goes through
 * the stages in order: AddLayout lists a place for each spring open at that stage, and AddStage
 * then creates the springs that are new in it. Both lean on the filling order of the lanes, in
 * which the first 1, 2, 4 and so on are evenly spread. Springs are made inactive by AddSpring,
 * which also serves the special couple that stands on posts.
 */
#include "scenes/playfield/Boards.h"

#include <fmt/format.h>

#include "engine/core/Shared.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Shapes.h"
#include "playfield/looks/SpringLook.h"
#include "playfield/springs/Spring.h"
#include "playfield/springs/SpringController.h"
#include "playfield/springs/SpringManager.h"
#include "playfield/springs/SpringParticleManager.h"
#include "playfield/springs/SpringStageLocator.h"
#include "scenes/stage/StageContext.h"

using namespace engine;

namespace {

// Shared by the mesh and Girths, which must agree on it for the pads to fit side by side.
constexpr float kPadRadius = 0.54f;

// Held through Shared, so that all springs draw the same mesh.
struct SpringMesh {
    MeshPtr mesh = Shapes::Spring({.length = Shared<PlayfieldContent>().springLength,
                                   .squashedLength = Shared<PlayfieldContent>().squashedLength,
                                   .coilRadius = 0.38f,
                                   .wireRadius = 0.08f,
                                   .turns = 4,
                                   .padRadius = kPadRadius,
                                   .padThickness = 0.22f,
                                   .wireColor = Color::Hex(0x98A6D8)});
};

// A lane's number is its place round the half circle. These are in the order in which they are filled: 0, the one
// half-way round, the two between those, and so on, each as far as can be from the one before.
std::vector<int> LanesInFillingOrder(int laneCount) {
    std::vector<int> lanes{0};
    for (int step = laneCount / 2; step > 0; step /= 2) {
        // Runs over a copy, because adding to the list while walking through it would break the
        // walk.
        for (const int earlier : std::vector(lanes)) {
            lanes.push_back(earlier + step);
        }
    }
    return lanes;
}

ParticleSystem& AddSparks(SceneObject& spring, float distance) {
    auto& sparks = spring.AddChild("Sparks").AddComponent<ParticleSystem>();
    sparks.GetTransform().SetLocalPosition({0, 0.5f, distance});
    sparks.motif = Motif::Sparkle;
    sparks.burstCount = 5;
    sparks.direction = Normalized(Vector3(0, 1, 0.5f));
    sparks.spread = 65;
    sparks.speed = {4, 8};
    sparks.drag = 4;
    sparks.gravity = 3;
    sparks.size = {0.55f, 0.95f};
    sparks.lifetime = {0.35f, 0.6f};
    sparks.endSize = 0.1f;
    sparks.spin = 200;
    return sparks;
}

// It begins inactive. `girths` is its thickness by the highest open stage.
Spring& AddSpring(SceneObject& parent, float arch, std::vector<float> girths) {
    const auto& content = Shared<PlayfieldContent>();
    SceneObject& object = parent.AddChild("Spring");
    object.SetActive(false);
    object.GetTransform().SetLocalScale(Vector3(content.SpringScale()));
    // Undoes the scale of the spring, so that whatever hangs below it can be placed and sized in
    // the board's own units.
    SceneObject& fullSize = object.AddChild("FullSize");
    fullSize.GetTransform().SetLocalScale(Vector3(1 / content.SpringScale()));

    auto& controller = object.AddComponent<SpringController>();
    SceneObject& slide = fullSize.AddChild("Slide");
    controller.meshTransform = slide.GetTransform();
    controller.meshRenderer = AddModel(slide, "Coil", Shared<SpringMesh>().mesh, {.gloss = 0.8f});
    // The controller sits on the scaled object, so this length is divided by the scale to come out
    // right.
    controller.minDistance = content.squashedLength / content.SpringScale();
    controller.maxDistance = content.springReach;
    controller.springSoundPercentage = 92;

    auto& spring = object.AddComponent<Spring>();
    spring.springController = controller;
    spring.curvedMotion = arch;
    spring.lastPosition = fullSize.AddChild("Turn").GetTransform();
    // The centre of a ball that touches the pad of a fully squashed spring.
    spring.lastPosition->SetLocalPosition(kForward * (content.squashedLength + content.ballRadius));

    auto& look = object.AddComponent<SpringLook>();
    look.springController = controller;
    look.sparks = AddSparks(fullSize, content.squashedLength);
    look.girths = std::move(girths);
    object.AddComponent<SpringParticleManager>().particle = look.sparks;
    return spring;
}

// Lives just for the length of one build. It keeps a reference to the shape, which must outlast
// it.
class BoardBuilder {
public:
    BoardBuilder(SceneObject& root, const BoardShape& shape, int stageCount)
        : root(root),
          board(root.AddComponent<SpringManager>()),
          shape(shape),
          stageCount(stageCount),
          lanes(LanesInFillingOrder(1 << (stageCount - 1))) {}

    void Build() {
        root.AddComponent<BoardOutline>().shape = shape;
        board.springParent = root.AddChild("Springs").GetTransform();
        board.springStagePositions = root.AddChild("Layouts").AddComponent<SpringStagePositions>();
        // Sized ahead of the stages, because AddStage writes to places in it by lane number, out
        // of order.
        board.totalSprings.resize(lanes.size());
        for (int stage = 0; stage < stageCount; ++stage) {
            AddStage(stage, AddLayout(stage));
        }
    }

private:
    SpringStageLocator& AddLayout(int stage) {
        SceneObject& holder = board.springStagePositions->GetObject().AddChild(fmt::format("Stage{}", stage));
        auto& layout = holder.AddComponent<SpringStageLocator>();
        layout.springManager = board;
        layout.stageIndex = stage;
        // With 8 lanes, stage 2 opens lanes 0, 4, 2 and 6, which stand at 0, 90, 45 and 135
        // degrees. Lanes cover half the circle, and the opposite springs fill the rest.
        for (const int lane : std::span(lanes).first(1U << stage)) {
            const float degrees = 180 * static_cast<float>(lane) / static_cast<float>(lanes.size());
            const Vector2 end = shape.PointAt(glm::radians(degrees)) * content.BoardRadius(stage);
            layout.stagePositions.emplace_back(end.x, content.ballRadius, end.y);
            // Turns the spring back towards the centre. Its partner stands across from it, and so
            // needs no half turn.
            layout.stageRotations.emplace_back(0, degrees + 180, 0);
            layout.stagePositions.emplace_back(-end.x, content.ballRadius, -end.y);
            layout.stageRotations.emplace_back(0, degrees, 0);
        }
        board.springStagePositions->stagePositions.emplace_back(layout);
        return layout;
    }

    void AddStage(int stage, const SpringStageLocator& layout) {
        const std::size_t openCouples = 1U << stage;
        std::vector<OppositeSprings> couples;
        // Earlier stages have already made the first half. Stage 0 makes place 0, stage 1 place 1,
        // stage 2 places 2 and 3, and stage 3 places 4 to 7.
        for (std::size_t place = openCouples / 2; place < openCouples; ++place) {
            // AddLayout writes two entries per couple, so the couple at place 3 has entries 6 and
            // 7.
            Spring& first = PlaceSpring(layout, 2 * place);
            Spring& second = PlaceSpring(layout, 2 * place + 1);
            // Stored by lane rather than by filling order, so that couples next to each other in
            // the list are also next to each other on the board.
            board.totalSprings[lanes[place]] = couples.emplace_back(first, second);
        }
        // The stage's radius is passed as a share of the largest, the size at which the arena's
        // outline is built.
        board.AddSpringStage(couples, content.BoardRadius(stage) / content.boardRadii.back());
    }

    Spring& PlaceSpring(const SpringStageLocator& layout, std::size_t entry) const {
        Spring& spring = AddSpring(board.springParent->GetObject(), shape.arch, Girths());
        spring.GetTransform().SetLocalPosition(layout.stagePositions[entry]);
        spring.GetTransform().SetLocalEuler(layout.stageRotations[entry]);
        return spring;
    }

    // Pads may just touch on a full stage.
    std::vector<float> Girths() const {
        std::vector<float> girths;
        for (int stage = 0; stage < stageCount; ++stage) {
            // The circle on which the pads stand when the springs are at full length, taken at the
            // middle of the outline's depth.
            const float padCircle = content.BoardRadius(stage) * (1 - shape.depth / 2) - content.springLength;
            // Half the circle shared among the open couples, which is the room for one spring. For
            // a pad circle of 6, stage 4 leaves 1.18, enough for a full pad of 1.08. Stage 5
            // leaves 0.59, which gives a girth of 0.55.
            const float room = kPi * padCircle / static_cast<float>(1 << stage);
            girths.push_back(std::min(room / (2 * kPadRadius), 1.0f));
        }
        return girths;
    }

    const PlayfieldContent& content = Shared<PlayfieldContent>();
    SceneObject& root;
    SpringManager& board;
    const BoardShape& shape;
    int stageCount;
    std::vector<int> lanes;
};

}  // namespace

ObjectTemplate BoardTemplate(const BoardShape& shape, int stageCount) {
    // The shape is copied into the function, so the template does not depend on the caller's one.
    return {shape.name, [shape, stageCount](SceneObject& root) { BoardBuilder(root, shape, stageCount).Build(); }};
}

std::vector<ObjectTemplate> StageBoardTemplates() {
    std::vector<ObjectTemplate> boards;
    // There must be at least kStageCount shapes. Any after those get no board here.
    for (const BoardShape& shape : std::span(Shared<PlayfieldContent>().shapes).first(kStageCount)) {
        boards.push_back(BoardTemplate(shape));
    }
    return boards;
}

OppositeSprings AddSpecialCouple(SceneObject& parent) {
    // The arena lifts these springs above the wall by the post's height, so the post hangs down
    // from them by as much. The extra 0.6 of length lets its ends sink into the wall and the knob.
    const MeshPtr post = Shapes::Capsule(0.3f, kSpecialPostHeight + 0.6f, 10)
                             .Move({0, -kSpecialPostHeight / 2, -0.2f})
                             .Add(Shapes::Sphere(0.55f, 14).Move({0, 0, -0.2f}))
                             .Share();
    const Material gold{.color = Shared<PlayfieldContent>().specialBallColor, .gloss = 1, .metal = 0.6f};
    const auto addSpringOnPost = [&]() -> Spring& {
        // A single girth, as this couple does not share its room with a growing board. It may
        // therefore be thicker than the 1 that Girths allows.
        Spring& spring = AddSpring(parent, 2.2f, {1.3f});
        // The post hangs from the part that the controller moves, so it goes along with the coil.
        AddModel(spring.springController->meshTransform->GetObject(), "Post", post, gold).castsShadows = false;
        return spring;
    };
    // The arena sets the first of the two on the left and the second on the right.
    return {addSpringOnPost(), addSpringOnPost()};
}
