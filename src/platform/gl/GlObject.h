// Owners of OpenGL's numbered objects, the description of vertex layouts, and a way to make a driver let go of
// what was deleted.
#pragma once

#include <cstddef>
#include <span>
#include <utility>

#include <GLES3/gl3.h>

namespace platform {

template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &name); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    // OpenGL ignores the name 0, which is what a moved-from object is left with.
    GlObject(GlObject&& other) noexcept : name(std::exchange(other.name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(name, other.name);
        return *this;
    }
    ~GlObject() { Delete(1, &name); }

    GLuint Name() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

template <class T>
void Fill(GLenum target, const GlBuffer& buffer, std::span<const T> items, GLenum usage) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

// OpenGL takes a place in a buffer in the guise of a pointer.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

struct GlAttribute {
    GLint components;
    // Bytes are read as 0 to 1.
    GLenum type;
    std::size_t offset;
};

// Feeds consecutive shader inputs from a buffer of `Item`, one to a vertex or, with a divisor of 1, to an instance.
template <class Item>
void Describe(const GlBuffer& buffer, GLuint location, GLuint divisor, std::initializer_list<GlAttribute> attributes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
    for (const auto& [components, type, offset] : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, type, type != GL_FLOAT, sizeof(Item), BufferOffset(offset));
        glVertexAttribDivisor(location++, divisor);
    }
}

// A software driver keeps each batch of drawing that it has finished, with a hold on every surface and texture that
// the batch used, until it takes that batch up again for new drawing. It takes up the first batch that is free, and
// makes another only when all are busy, so a batch made at a busy moment may go unused, and keep deleted surfaces of
// 20 MiB and more for as long as the game runs. A burst of small batches, each handed over before the last is done,
// takes them up one after another, and so makes the driver let go. The burst draws on the window's own framebuffer,
// which is replaced whole before it is shown, and leaves that bound.
inline void LetGoOfDeleted() {
    // Enough, in every run here, to reach the batch that held the old surfaces.
    constexpr int kBatches = 16;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    for (int batch = 0; batch < kBatches; ++batch) {
        glClear(GL_COLOR_BUFFER_BIT);
        glFlush();
    }
    glFinish();
}

}  // namespace platform
