/*
 * Draws a picture, which is a list of camera views with a flat canvas on top, into a target that
 * can then be read back or copied to the window. `GlRenderer` forwards to `Passes`, which holds
 * the shader programs, the uploaded resources and the state of the current frame. The views are
 * painted in order, each in its own slice of the far half of the depth range, and the models on
 * the canvas share the near half. The canvas goes in two rounds, before and after the samples are
 * resolved. Each kind of drawing sets its own depth and blending, so none relies on what the last
 * one left.
 */
#include "platform/gl/GlRenderer.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/Skin.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/GlResources.h"
#include "platform/gl/GlTarget.h"

namespace platform {

using namespace engine;

namespace {

// `Test` is for what may be hidden but must not hide anything drawn later.
enum class Depth { Ignore, Test, TestAndWrite };

void Switch(GLenum feature, bool on) {
    (on ? glEnable : glDisable)(feature);
}

void SetDepth(Depth depth) {
    Switch(GL_DEPTH_TEST, depth != Depth::Ignore);
    glDepthMask(depth == Depth::TestAndWrite);
}

// Every view gets a nearer slice of the depth buffer than the one before, which is far cheaper than clearing it.
void UseDepthSlice(float from, float to, std::size_t index, std::size_t count) {
    // Edges run from the far end to the near one. Two views between 0.5 and 1 get 0.75 to 1 and
    // then 0.5 to 0.75, so all of the second passes in front of the first.
    const auto edge = [&](std::size_t i) { return Lerp(to, from, static_cast<float>(i) / static_cast<float>(count)); };
    glDepthRangef(edge(index + 1), edge(index));
}

// The whole pixels that the meshes of these views touch; empty when they have none.
Rect MeshArea(std::span<const View> views, Vector2 displaySize) {
    // Starts inside out, with its least corner at the far end, so that the first instance sets
    // both corners and an area without instances stays empty.
    Rect area{displaySize, Vector2(0)};
    for (const View& view : views) {
        for (const MeshBatch& batch : view.meshes) {
            for (const MeshInstance& instance : batch.instances) {
                const auto& rows = instance.rows;
                // An instance carries the upper three rows of its matrix, while the constructor
                // takes columns, hence the transpose.
                const Matrix4 toWorld = glm::transpose(Matrix4(rows[0], rows[1], rows[2], Vector4(0, 0, 0, 1)));
                const Bounds box = batch.mesh->BoundsAt(instance.blend).Transformed(view.worldToClip * toWorld);
                const Vector2 middle = (Vector2(box.Center()) + 1.0f) * displaySize / 2.0f;
                // A ball's dome turns to face the eye, and so may reach as far along any axis as along its longest.
                const Vector2 half = Vector2(box.Size()) * displaySize / 4.0f;
                // Clip space is 2 units wide, so a quarter of the box's size times the display is
                // half its extent in pixels. A box 0.5 across in the middle of 1000 pixels has a
                // half of 125 and a reach of 157.25, and covers 342 to 658. The extra quarter and
                // pixel are a margin.
                const float reach = std::max(half.x, half.y) * 1.25f + 1;
                area = {glm::min(area.min, glm::floor(middle - reach)), glm::max(area.max, glm::ceil(middle + reach))};
            }
        }
    }
    return area;
}

void SetClip(const Rect& clip) {
    Switch(GL_SCISSOR_TEST, clip != kNoClip);
    // Both corners are rounded, and the size is taken from the results, so clips that share an
    // edge meet without a gap: 10.4 to 20.6 becomes 10 to 21, a width of 11. Clips that do not
    // overlap could give a negative size, which OpenGL rejects, so it is held at 0 and nothing is
    // drawn.
    const glm::ivec2 corner(glm::round(glm::clamp(clip.min, Vector2(0), kNoClip.max)));
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(glm::clamp(clip.max, Vector2(0), kNoClip.max))) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
}

std::string MeshPreamble(const std::filesystem::path& folder, std::initializer_list<std::string_view> names) {
    std::string defines;
    for (const std::string_view name : names) {
        defines += fmt::format("#define {}\n", name);
    }
    // The `.0` makes these floats, as GLSL ES does not mix integers and floats in arithmetic. The
    // lighting source comes after the defines, so that it can depend on them.
    return fmt::format("{}#define SKIN_TILE_SIZE {}.0\n#define SKIN_TILES_ACROSS {}.0\n{}", defines,
                       SkinSheet::kTileSize, SkinSheet::kTilesAcross, GlProgram::ReadSource(folder / "lighting.glsl"));
}

}  // namespace

class GlRenderer::Passes {
public:
    // One pair of mesh shaders is compiled four times, with different defines, so each variant
    // carries no more than its own kind of lighting.
    explicit Passes(const std::filesystem::path& folder)
        : sky(folder, "sky"),
          flat(folder, "flat"),
          ground(folder, "mesh", MeshPreamble(folder, {"LIT_BY_VERTEX", "GROUND"})),
          litByVertex(folder, "mesh", MeshPreamble(folder, {"LIT_BY_VERTEX"})),
          litByPixel(folder, "mesh", MeshPreamble(folder, {"LIT_BY_PIXEL"})),
          ball(folder, "mesh", MeshPreamble(folder, {"BALL"})) {}

    void Draw(const Picture& picture) {
        statistics = {};
        skins = picture.skins;
        resources.DropUnused();
        target.Begin(picture.width, picture.height);
        // Triangles whose corners run clockwise on screen face the viewer. OpenGL's default is the
        // opposite, and with it culling would remove the wrong side.
        glFrontFace(GL_CW);
        glDepthFunc(GL_LEQUAL);
        // Alpha has factors of its own so that the target keeps its coverage. Half-transparent
        // paint over an opaque pixel gives 0.5 + 1 * 0.5 = 1, where the factor used for color
        // would leave 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        for (std::size_t i = 0; i < picture.cameras.size(); ++i) {
            UseDepthSlice(0.5f, 1, i, picture.cameras.size());
            DrawView(picture.cameras[i]);
        }
        DrawCanvas(picture);
    }

    GlTarget target;
    RenderStatistics statistics;

private:
    // Solid models come before see-through ones, which blend with what is already there, and the
    // overlays come last.
    void DrawView(const View& view) {
        // The sky comes after the shadows, so that it wipes away those that hang over the ground's edge.
        DrawMeshes(view, Surface::Ground);
        DrawInView(view.shadows, view, Depth::Ignore);
        if (view.sky) {
            DrawSky(*view.sky);
            // A software driver can now fill the backdrop on other cores while this one sets up the meshes.
            glFlush();
        }
        DrawMeshes(view, Surface::Solid);
        DrawMeshes(view, Surface::SeeThrough);
        DrawOverlays(view);
    }

    // Effects can be hidden by the view's meshes, while labels lie over all of them. It is
    // separate from `DrawView` because the second round over the canvas repeats this part without
    // the meshes.
    void DrawOverlays(const View& view) {
        DrawInView(view.effects, view, Depth::Test);
        DrawInView(view.labels, view, Depth::Ignore);
    }

    void DrawSky(const Sky& colors) {
        // Tested against the ground's depth but not written, so the sky stays behind the ground
        // and cannot hide the models that follow.
        SetDepth(Depth::Test);
        glDisable(GL_BLEND);
        sky.Use();
        sky.Set("top", colors.top);
        sky.Set("bottom", colors.bottom);
        sky.Set("glow", colors.glow);
        // There is no vertex data: the shader has to place the three corners by itself.
        glBindVertexArray(0);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        Count(3);
    }

    // Runs once for each kind of surface and skips the batches of the others, so a view's batches
    // may be listed in any mix.
    void DrawMeshes(const View& view, Surface surface) {
        for (const MeshBatch& batch : view.meshes) {
            if (batch.surface != surface || batch.instances.empty()) {
                continue;
            }
            // See-through models write no depth, or a near one drawn first would cut out those
            // behind it.
            SetDepth(surface == Surface::SeeThrough ? Depth::Test : Depth::TestAndWrite);
            // A fading view blends its solid models as well, since its opacity applies to them
            // too.
            Switch(GL_BLEND, surface == Surface::SeeThrough || view.opacity < 1);
            glEnable(GL_CULL_FACE);
            resources.Bind(skins ? *skins : *bare, true);
            resources.Bind(batch);
            UseMeshProgram(batch, view);
            const std::size_t corners = batch.Shown().indices.size();
            glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(corners), GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(batch.instances.size()));
            // A mesh of 36 indices with 10 instances counts as one call and 120 triangles.
            Count(corners * batch.instances.size());
        }
    }

    void UseMeshProgram(const MeshBatch& batch, const View& view) const {
        // The order decides: a ball keeps its program on any surface, and ground ignores
        // `litByVertex`.
        const GlProgram& program = batch.mesh->isBall                 ? ball
                                   : batch.surface == Surface::Ground ? ground
                                   : batch.Shown().litByVertex        ? litByVertex
                                                                      : litByPixel;
        // With up (0, 1, 0) and right (1, 0, 0) this is (0, 0, -1). Swapping the operands would
        // turn it round. The glint below is built from these axes alone, so it follows the view
        // and not the light.
        const Vector3 back = glm::cross(view.up, view.right);
        program.Use();
        program.Set("worldToClip", view.worldToClip);
        program.Set("eye", view.eye);
        program.Set("viewUp", view.up);
        program.Set("pixelsPerUnit", view.pixelsPerUnit);
        program.Set("opacity", view.opacity);
        program.Set("towardLight", -Normalized(view.light.direction));
        program.Set("towardGlint", glm::normalize(view.up * 0.75f - view.right * 0.55f + back * 0.5f));
        program.Set("shade", view.light.shade);
        program.Set("skyColor", view.sky ? view.sky->top : kWhite);
    }

    void DrawInView(const DrawList& list, const View& view, Depth depth) {
        // An empty list is left out before anything is bound, and adds no draw call, which
        // `DrawCanvasBatches` relies on.
        if (!list.Indices().empty()) {
            BeginFlat(list, view.worldToClip, view.opacity, depth);
            for (const DrawList::Batch& batch : list.Batches()) {
                DrawFlat(batch);
            }
        }
    }

    // The canvas smooths its own edges and is far cheaper on plain pixels, so it is multisampled only where it has
    // meshes. It is drawn there first, and everywhere else after the samples are resolved.
    void DrawCanvas(const Picture& picture) {
        const Vector2 size(picture.width, picture.height);
        const Rect sampled = MeshArea(picture.canvasModels, size);
        if (!sampled.IsEmpty()) {
            DrawCanvasBatches(picture, sampled, true);
        }
        target.Resolve();
        // Set after the first round, which has to paint this area, and before the second, which
        // has to leave it alone.
        spared = sampled;
        DrawCanvasBatches(picture, kNoClip, false);
        // `BeginFlat` also serves the shadows, effects and labels of the cameras, so a leftover
        // area would cut a hole in them in the next frame.
        spared = {};
    }

    void DrawCanvasBatches(const Picture& picture, const Rect& area, bool withMeshes) {
        // Canvas positions are pixels from the lower left corner: on a width of 800, x = 400 lands
        // in the middle, at 0.
        const Matrix4 toClip =
            glm::ortho(0.0f, static_cast<float>(picture.width), 0.0f, static_cast<float>(picture.height));
        // Tells whether the canvas's own buffers and program are still bound, so that consecutive
        // flat batches share one `BeginFlat`.
        bool isBound = false;
        std::size_t modelsDrawn = 0;
        for (const DrawList::Batch& batch : picture.canvas->Batches()) {
            SetClip(batch.clip.Intersection(area));
            if (batch.models) {
                // The nth batch with models belongs to the nth view of `canvasModels`, so the
                // picture must have a view for each such batch, in the same order.
                UseDepthSlice(0, 0.5f, modelsDrawn, picture.canvasModels.size());
                const int callsBefore = statistics.drawCalls;
                const View& models = picture.canvasModels[modelsDrawn++];
                withMeshes ? DrawView(models) : DrawOverlays(models);
                // A view that drew nothing has not disturbed the bindings, so the canvas can go on
                // without binding again. This is common in the second round, where the meshes are
                // left out.
                isBound = isBound && statistics.drawCalls == callsBefore;
                continue;
            }
            if (!std::exchange(isBound, true)) {
                BeginFlat(*picture.canvas, toClip, 1, Depth::Ignore);
            }
            DrawFlat(batch);
        }
        // The scissor also limits clearing and the drawing of the next frame, so it must not stay
        // on.
        SetClip(kNoClip);
    }

    void BeginFlat(const DrawList& list, const Matrix4& toClip, float opacity, Depth depth) {
        SetDepth(depth);
        glEnable(GL_BLEND);
        // Flat shapes may wind either way, and culling left on by the meshes would drop some of
        // them.
        glDisable(GL_CULL_FACE);
        resources.Bind(list);
        flat.Use();
        flat.Set("toClip", toClip);
        flat.Set("opacity", opacity);
        flat.Set("spared", Vector4(spared.min, spared.max));
    }

    // Needs `BeginFlat` for the same list first, as the offset counts into the index buffer bound
    // there: index 6 starts at byte 24. A batch without a texture gets a white pixel, so that one
    // program serves both kinds.
    void DrawFlat(const DrawList::Batch& batch) {
        resources.Bind(batch.texture ? *batch.texture : *white);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
        Count(batch.indexCount);
    }

    void Count(std::size_t corners) {
        ++statistics.drawCalls;
        statistics.triangles += static_cast<int>(corners / 3);
    }

    GlProgram sky;
    GlProgram flat;
    // The ground is lit by its own rule, and a program of its own spares every other model that rule's inputs.
    GlProgram ground;
    GlProgram litByVertex;
    GlProgram litByPixel;
    GlProgram ball;
    GlResources resources;
    std::shared_ptr<Texture> white = std::make_shared<Texture>(1, 1, kWhite);
    std::shared_ptr<Texture> bare = std::make_shared<Texture>(1, 1);
    // Borrowed from the picture and replaced at the start of each `Draw`.
    const Texture* skins = nullptr;
    // Pixels that flat drawing leaves as they are.
    Rect spared;
};

GlRenderer::GlRenderer(const std::filesystem::path& shaderFolder) : passes(std::make_unique<Passes>(shaderFolder)) {}

// Defined here, where `Passes` is complete, because the owning pointer has to be able to delete
// it.
GlRenderer::~GlRenderer() = default;

void GlRenderer::Draw(const Picture& picture) {
    passes->Draw(picture);
}

Texture GlRenderer::ReadPixels() {
    return passes->target.ReadPixels();
}

RenderStatistics GlRenderer::Statistics() const {
    return passes->statistics;
}

void GlRenderer::CopyToWindow() {
    passes->target.CopyToWindow();
}

// Waits until the driver has carried out everything asked of it, unlike the flush in `DrawView`,
// which hands work over and goes on.
void GlRenderer::Finish() {
    glFinish();
}

}  // namespace platform
