#include "platform/gl/GlTarget.h"

namespace platform {

using namespace engine;

namespace {

// Every OpenGL ES 3.0 driver offers this many.
constexpr int kSamples = 4;

void Store(const GlRenderbuffer& buffer, GLenum attachment, GLenum format, int samples, int width, int height) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

}  // namespace

void GlTarget::Begin(int newWidth, int newHeight) {
    if (!surfaces || newWidth != width || newHeight != height) {
        width = newWidth;
        height = newHeight;
        Make();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, surfaces->sampled.Name());
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlTarget::Resolve() const {
    Copy(surfaces->sampled.Name(), surfaces->finished.Name());
}

void GlTarget::CopyToWindow() const {
    if (surfaces) {
        Copy(surfaces->finished.Name(), 0);
    }
}

Texture GlTarget::ReadPixels() const {
    Texture picture(width, height);
    if (!surfaces) {
        return picture;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, surfaces->finished.Name());
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.EditPixels().data());
    return picture;
}

// The multisampled surfaces are the largest things the driver holds. The old are let go of before the new are made,
// so that the driver never holds both sizes at once.
void GlTarget::Make() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    if (surfaces) {
        surfaces.reset();
        LetGoOfDeleted();
    }
    Surfaces& made = surfaces.emplace();
    glBindFramebuffer(GL_FRAMEBUFFER, made.finished.Name());
    Store(made.finishedColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, made.sampled.Name());
    Store(made.sampledColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples, width, height);
    // Sixteen bits are plenty for a board seen from close by, and at four samples a pixel they halve the largest
    // surface but one: pictures with 24 bits differed only in single pixels where two meshes cross.
    Store(made.sampledDepth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, kSamples, width, height);
}

void GlTarget::Copy(GLuint from, GLuint to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace platform
