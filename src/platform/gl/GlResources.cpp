/*
 * Keeps one driver copy per texture and per mesh, found by the address of the original, and brings
 * it up to date when it is bound. Each copy watches its original through a weak pointer;
 * DropUnused uses that to sort out the dead, and has to run before a picture's first Bind. A
 * texture whose version has not changed costs only a bind, and a changed one only its patches
 * where these are known and the storage fits. Meshes are uploaded once, while mesh instances and
 * flat geometry are streamed anew at each Bind.
 */
#include "platform/gl/GlResources.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

using namespace engine;

// The vertex array remembers this layout, so binding a DrawList later only has to refill the two
// buffers.
GlResources::FlatGeometry::FlatGeometry() {
    glBindVertexArray(layout.Name());
    Describe<FlatVertex>(vertices, 0, 0,
                         {{3, GL_FLOAT, offsetof(FlatVertex, position)},
                          {2, GL_FLOAT, offsetof(FlatVertex, uv)},
                          {4, GL_UNSIGNED_BYTE, offsetof(FlatVertex, color)},
                          {1, GL_FLOAT, offsetof(FlatVertex, glyphEdge)}});
}

// A dead texture's copy passes through two calls. The first moves it into `spares`, where Bind may
// claim it during the next picture; the second deletes it if nobody did. The clearing has to come
// first, or copies moved in by the loop below would be deleted at once.
void GlResources::DropUnused() {
    if (!spares.empty()) {
        spares.clear();
        LetGoOfDeleted();
    }
    for (auto entry = textures.begin(); entry != textures.end();) {
        if (entry->second.original.expired()) {
            spares.push_back(std::move(entry->second));
            entry = textures.erase(entry);
        } else {
            ++entry;
        }
    }
    // Meshes have no spare stage: their copies go as soon as the original is found dead.
    std::erase_if(meshes, [](const auto& entry) { return entry.second.original.expired(); });
}

void GlResources::Bind(const Texture& texture, bool withMipmaps) {
    const glm::ivec2 size(texture.Width(), texture.Height());
    const auto [entry, isNew] = textures.try_emplace(&texture);
    TextureCopy& copy = entry->second;
    if (isNew) {
        const auto spare = std::ranges::find_if(
            spares, [&](const TextureCopy& old) { return old.size == size && old.withMipmaps == withMipmaps; });
        if (spare != spares.end()) {
            copy = std::move(*spare);
            // Only the spare's storage is wanted. Its version counted another texture's changes
            // and could equal this one's by chance, which would skip the upload and show the old
            // picture.
            copy.version = 0;
            spares.erase(spare);
        }
    }
    glBindTexture(GL_TEXTURE_2D, copy.texture.Name());
    if (copy.version == texture.Version()) {
        return;
    }
    // A copy made just now has size 0 by 0, so it does not fit a texture of any real size and gets
    // its storage below. A spare fits by the way it was chosen.
    const bool fits = copy.size == size && copy.withMipmaps == withMipmaps;
    const auto changes = texture.ChangesSince(copy.version);
    if (fits && changes) {
        for (const TexturePatch& patch : *changes) {
            Upload(texture, patch);
        }
    } else if (const auto blank = texture.Blank()) {
        if (!fits) {
            MakeStorage(copy, size, withMipmaps, nullptr);
        }
        FillTexture(size, *blank);
        // A texture that began as one plain colour is rebuilt by filling with that colour and
        // replaying its patches in order. This relies on such a texture still having its whole
        // list of changes since the first version.
        const auto sinceMade = texture.ChangesSince(Texture::kFirstVersion);
        for (const TexturePatch& patch : *sinceMade) {
            Upload(texture, patch);
        }
    } else if (texture.Pixels().empty()) {
        throw std::logic_error("A texture that keeps no pixels cannot be drawn by a second device.");
    } else if (fits) {
        // Filling the copy in place lets the driver keep its memory. Storage made anew would sit beside the old for as
        // long as a picture that is still being drawn refers to that.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, texture.Pixels().data());
    } else {
        MakeStorage(copy, size, withMipmaps, texture.Pixels().data());
    }
    // A spare still refers to its dead original here. Without this line the next DropUnused would
    // throw out a copy that is in use.
    copy.original = texture.weak_from_this();
    copy.version = texture.Version();
    texture.Copied();
    // OpenGL's default filter expects mipmaps, and a texture without them would count as
    // incomplete and not show its pixels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, withMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The uploads above touch only the full-size level, so the smaller ones are derived again
    // after every change.
    if (withMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

// The bound texture's storage, anew, with `pixels` or undefined.
void GlResources::MakeStorage(TextureCopy& copy, glm::ivec2 size, bool withMipmaps, const Pixel* pixels) {
    copy.size = size;
    copy.withMipmaps = withMipmaps;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

// A band at a time, so that a large sheet is never held whole beside the driver's copy.
void GlResources::FillTexture(glm::ivec2 size, Pixel colour) {
    constexpr int kBandRows = 32;
    const std::vector<Pixel> band(static_cast<std::size_t>(size.x) * std::min(size.y, kBandRows), colour);
    // The last band may be short: a sheet 100 rows high is filled from rows 0, 32, 64 and 96, the
    // last time with only 4 rows.
    for (int bottom = 0; bottom < size.y; bottom += kBandRows) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, bottom, size.x, std::min(kBandRows, size.y - bottom), GL_RGBA,
                        GL_UNSIGNED_BYTE, band.data());
    }
}

void GlResources::Upload(const Texture& texture, const TexturePatch& patch) {
    const Pixel* source = patch.pixels.data();
    if (patch.pixels.empty()) {
        // The block is read in place from the whole picture.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.Width());
        // In a texture 256 wide, a block with its corner at (10, 3) starts at pixel 3 * 256 + 10 =
        // 778. The row length set above makes the driver skip the rest of each row of the whole
        // picture.
        source =
            texture.Pixels().data() + static_cast<std::ptrdiff_t>(patch.corner.y) * texture.Width() + patch.corner.x;
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, patch.corner.x, patch.corner.y, patch.size.x, patch.size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, source);
    // The row length is state of the context, not of one upload. Left set, it would skew the next
    // upload whose rows are packed tightly; 0 means just that.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

// The mesh's vertex array must be bound before Upload, which records the layout and the index
// buffer in it. All meshes share one instance buffer, so a batch has to be drawn before the next
// one is bound.
void GlResources::Bind(const MeshBatch& batch) {
    const auto [entry, isNew] = meshes.try_emplace(&batch.Shown());
    glBindVertexArray(entry->second.layout.Name());
    if (isNew) {
        Upload(batch.Shown(), entry->second);
    }
    Fill(GL_ARRAY_BUFFER, instances, std::span(batch.instances), GL_STREAM_DRAW);
}

// The index buffer's binding belongs to the vertex array. Were that not bound first, the indices
// would replace those of whichever mesh was bound last.
void GlResources::Bind(const DrawList& list) {
    glBindVertexArray(flat.layout.Name());
    Fill(GL_ARRAY_BUFFER, flat.vertices, list.Vertices(), GL_STREAM_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, flat.indices, list.Indices(), GL_STREAM_DRAW);
}

void GlResources::Upload(const Mesh& mesh, MeshCopy& copy) const {
    copy.original = mesh.weak_from_this();
    Fill(GL_ARRAY_BUFFER, copy.vertices, std::span(mesh.vertices), GL_STATIC_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, std::span(mesh.indices), GL_STATIC_DRAW);
    Describe<MeshVertex>(copy.vertices, 0, 0,
                         {{3, GL_FLOAT, offsetof(MeshVertex, position)},
                          {3, GL_FLOAT, offsetof(MeshVertex, normal)},
                          {3, GL_FLOAT, offsetof(MeshVertex, blendOffset)},
                          {4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, paint)}});
    // The four vertex attributes above take locations 0 to 3, so the instance's begin at 4. The
    // divisor of 1 moves them on once per instance instead of once per vertex. `rows` alone takes
    // three locations, 4 to 6.
    Describe<MeshInstance>(instances, 4, 1,
                           {{4, GL_FLOAT, offsetof(MeshInstance, rows)},
                            {4, GL_FLOAT, offsetof(MeshInstance, rows) + sizeof(Vector4)},
                            {4, GL_FLOAT, offsetof(MeshInstance, rows) + 2 * sizeof(Vector4)},
                            {4, GL_UNSIGNED_BYTE, offsetof(MeshInstance, color)},
                            {4, GL_UNSIGNED_BYTE, offsetof(MeshInstance, shadowColor)},
                            {4, GL_UNSIGNED_BYTE, offsetof(MeshInstance, finish)},
                            {1, GL_FLOAT, offsetof(MeshInstance, blend)},
                            {1, GL_FLOAT, offsetof(MeshInstance, skinTile)}});
}

}  // namespace platform
