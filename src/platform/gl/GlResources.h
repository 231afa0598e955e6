// The driver's copies of meshes and textures. Each is made on first use and kept for as long as its original lives.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Picture.h"
#include "platform/gl/GlObject.h"

namespace platform {

class GlResources {
public:
    // Must come before each picture, since a new original may have taken the address of a dead one.
    void DropUnused();

    void Bind(const engine::Texture& texture, bool withMipmaps = false);
    void Bind(const engine::MeshBatch& batch);
    void Bind(const engine::DrawList& list);

private:
    struct TextureCopy {
        std::weak_ptr<const engine::Texture> original;
        std::uint64_t version = 0;
        glm::ivec2 size{0};
        bool withMipmaps = false;
        GlTexture texture;
    };

    struct Geometry {
        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;
    };

    struct MeshCopy : Geometry {
        std::weak_ptr<const engine::Mesh> original;
    };

    struct FlatGeometry : Geometry {
        FlatGeometry();
    };

    void Upload(const engine::Mesh& mesh, MeshCopy& copy) const;
    static void MakeStorage(TextureCopy& copy, glm::ivec2 size, bool withMipmaps, const engine::Pixel* pixels);
    static void FillTexture(glm::ivec2 size, engine::Pixel colour);
    static void Upload(const engine::Texture& texture, const engine::TexturePatch& patch);

    std::unordered_map<const engine::Texture*, TextureCopy> textures;
    // Copies whose originals are gone, kept until the next picture. A game that starts again paints textures of the
    // same sizes, and filling an old copy lets the driver reuse its memory where a new one would sit beside it.
    std::vector<TextureCopy> spares;
    std::unordered_map<const engine::Mesh*, MeshCopy> meshes;
    GlBuffer instances;
    FlatGeometry flat;
};

}  // namespace platform
