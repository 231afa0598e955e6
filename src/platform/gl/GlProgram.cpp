/*
 * Builds an OpenGL program from a pair of shader files and sets its uniforms. The constructor has
 * `Attach` read and compile each stage, then links them, and any failure throws with the first
 * line of the driver's own log. After that, `Use` selects the program, and the `Set` overloads
 * look up a uniform by name and write to whichever program is in use.
 */
#include "platform/gl/GlProgram.h"

#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

namespace platform {

using namespace engine;

namespace {

template <class LogReader>
std::runtime_error Refusal(const std::string& name, GLuint object, LogReader readLog) {
    // Zeroed, so that a driver that writes no log leaves an empty text. A longer log is cut to
    // fit.
    std::array<char, 512> log{};
    readLog(object, log.size(), nullptr, log.data());
    const std::string_view text = log.data();
    return std::runtime_error(
        fmt::format("The graphics driver refused the shader {}: {}", name, text.substr(0, text.find('\n'))));
}

}  // namespace

GlProgram::GlProgram(const std::filesystem::path& folder, const std::string& name, const std::string& preamble)
    : program(glCreateProgram()) {
    Attach(GL_VERTEX_SHADER, folder / (name + ".vert"), preamble);
    Attach(GL_FRAGMENT_SHADER, folder / (name + ".frag"), preamble);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        throw Refusal(name, program, glGetProgramInfoLog);
    }
}

GlProgram::~GlProgram() {
    glDeleteProgram(program);
}

std::string GlProgram::ReadSource(const std::filesystem::path& file) {
    const std::ifstream stream(file);
    if (!stream) {
        throw std::runtime_error("Cannot read the shader " + file.string());
    }
    std::ostringstream text;
    // An empty file adds nothing and yields an empty string, not an error.
    text << stream.rdbuf();
    return text.str();
}

void GlProgram::Use() const {
    glUseProgram(program);
}

void GlProgram::Set(const char* uniform, float value) const {
    // An unknown name gives the location -1, which OpenGL ignores without an error. The other
    // overloads rely on this too.
    glUniform1f(glGetUniformLocation(program, uniform), value);
}

void GlProgram::Set(const char* uniform, Vector3 value) const {
    glUniform3fv(glGetUniformLocation(program, uniform), 1, glm::value_ptr(value));
}

void GlProgram::Set(const char* uniform, Vector4 value) const {
    glUniform4fv(glGetUniformLocation(program, uniform), 1, glm::value_ptr(value));
}

void GlProgram::Set(const char* uniform, const Matrix4& value) const {
    // GLM stores a matrix column by column, as OpenGL expects, so nothing is transposed.
    glUniformMatrix4fv(glGetUniformLocation(program, uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void GlProgram::Set(const char* uniform, Color value) const {
    Set(uniform, Vector3(value.r, value.g, value.b));
}

void GlProgram::Attach(GLenum stage, const std::filesystem::path& file, const std::string& preamble) const {
    const std::string source = "#version 300 es\nprecision highp float;\n" + preamble + "#line 1\n" + ReadSource(file);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // It lives on for as long as the program does.
    glDeleteShader(shader);
    GLint compiled = GL_FALSE;
    // The shader can still be asked after its deletion, because the program it is attached to
    // keeps it alive.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        throw Refusal(file.filename().string(), shader, glGetShaderInfoLog);
    }
}

}  // namespace platform
