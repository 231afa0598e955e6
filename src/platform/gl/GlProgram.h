#pragma once

#include <filesystem>
#include <string>

#include <GLES3/gl3.h>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace platform {

// The shaders `name`.vert and `name`.frag, linked. A uniform that they do not use can be set to no effect.
class GlProgram {
public:
    // `preamble` is put before both. Throws std::runtime_error when one is missing or refused.
    GlProgram(const std::filesystem::path& folder, const std::string& name, const std::string& preamble = {});
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    static std::string ReadSource(const std::filesystem::path& file);

    void Use() const;
    // These need the program to be in use.
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, engine::Vector3 value) const;
    void Set(const char* uniform, engine::Vector4 value) const;
    void Set(const char* uniform, const engine::Matrix4& value) const;
    // Without its alpha.
    void Set(const char* uniform, engine::Color value) const;

private:
    void Attach(GLenum stage, const std::filesystem::path& file, const std::string& preamble) const;

    GLuint program;
};

}  // namespace platform
