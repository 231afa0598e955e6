// Draws pictures with OpenGL ES 3.0. It needs nothing but a context, which must be current whenever it is made, used
// or destroyed. The context's own framebuffer needs neither depth nor multisampling.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/graphics/RenderDevice.h"

namespace platform {

class GlRenderer final : public engine::RenderDevice {
public:
    // Throws std::runtime_error, with one clear line, when a shader is missing or refused.
    explicit GlRenderer(const std::filesystem::path& shaderFolder);
    ~GlRenderer() override;

    // Draws off screen, at the picture's size.
    void Draw(const engine::Picture& picture) override;
    engine::Texture ReadPixels() override;
    engine::RenderStatistics Statistics() const override;

    // Copies the last picture to the window that the context is current on; the caller then swaps.
    void CopyToWindow();
    // Returns once the driver has really drawn everything, for measuring.
    void Finish();

private:
    class Passes;
    std::unique_ptr<Passes> passes;
};

}  // namespace platform
