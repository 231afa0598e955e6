#include "platform/gl/GlTarget.h"

namespace platform {

using namespace engine;

namespace {

// Every OpenGL ES 3.0 driver offers this many.
constexpr int kSamples = 4;

}  // namespace

void GlTarget::Begin(int newWidth, int newHeight) {
    if (newWidth != width || newHeight != height) {
        width = newWidth;
        height = newHeight;
        glBindFramebuffer(GL_FRAMEBUFFER, finished.Name());
        Store(finishedColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, sampled.Name());
        Store(sampledColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples);
        Store(sampledDepth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, kSamples);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, sampled.Name());
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void GlTarget::Resolve() const {
    Copy(sampled.Name(), finished.Name());
}

void GlTarget::CopyToWindow() const {
    Copy(finished.Name(), 0);
}

Texture GlTarget::ReadPixels() const {
    Texture picture(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, finished.Name());
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.EditPixels().data());
    return picture;
}

void GlTarget::Store(const GlRenderbuffer& buffer, GLenum attachment, GLenum format, int samples) const {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

void GlTarget::Copy(GLuint from, GLuint to) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace platform
