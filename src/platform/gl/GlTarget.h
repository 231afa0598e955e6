#pragma once

#include <optional>

#include "engine/graphics/Texture.h"
#include "platform/gl/GlObject.h"

namespace platform {

// The off-screen surface that pictures are drawn on. It is multisampled, which is what smooths every edge.
class GlTarget {
public:
    // Binds the surface, at that size, and clears it.
    void Begin(int newWidth, int newHeight);
    // Merges the samples into the finished picture. What is drawn afterwards goes straight onto that, with no depth.
    void Resolve() const;

    void CopyToWindow() const;
    engine::Texture ReadPixels() const;

private:
    struct Surfaces {
        GlFramebuffer sampled;
        GlRenderbuffer sampledColor;
        GlRenderbuffer sampledDepth;
        GlFramebuffer finished;
        GlRenderbuffer finishedColor;
    };

    void Make();
    void Copy(GLuint from, GLuint to) const;

    // Empty until the first picture.
    std::optional<Surfaces> surfaces;
    int width = 0;
    int height = 0;
};

}  // namespace platform
