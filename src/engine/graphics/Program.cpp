/*
 * Builds OpenGL ES programs from shader source and keeps the uniform values that one user wants
 * with them. Compiling attaches both stages, fixes the attribute numbers and links; a failure at
 * any step logs a line, deletes the handle and gives null. A state looks up each uniform's
 * location when it is set and stores the value beside it, without touching OpenGL's current
 * program. States can be compared, which lets the render pass join draws that match.
 */
#include "engine/graphics/Program.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/graphics/Device.h"
#include "engine/graphics/Texture.h"

namespace glim {
namespace {

// The position is scaled and shifted by -1 to reach clip space, which runs from -1 to 1. With a
// projection of 2 / 960 in x, position 0 lands at -1, 480 at 0 and 960 at 1.
constexpr std::string_view kVertexSource = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec2 u_projection;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

void main() {
    gl_Position = vec4(a_position * u_projection - 1.0, 0.0, 1.0);
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

constexpr std::string_view kFragmentPreamble = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
)";

template <class GetLog>
void logFailure(GLuint object, GetLog getLog) {
    // Starts empty so that there is text to read even if OpenGL writes no log. Only the first line
    // is passed on, and a longer log is cut to fit.
    char text[512] = "";
    getLog(object, sizeof text, nullptr, text);
    const std::string_view lines = text;
    logLine("Program", lines.substr(0, lines.find('\n')));
}

bool attachShader(GLuint program, GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    // The length is given explicitly because a string view need not end in a null character.
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) logFailure(shader, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here; it goes when the program does, so no
    // handle has to be kept.
    glDeleteShader(shader);
    return compiled;
}

bool link(GLuint program) {
    // Bindings take effect at the next link, so they must come before it. They give every program
    // the same attribute numbers, those of `Device::Attribute`.
    glBindAttribLocation(program, Device::kPositionAttribute, "a_position");
    glBindAttribLocation(program, Device::kColorAttribute, "a_color");
    glBindAttribLocation(program, Device::kTexCoordAttribute, "a_texCoord");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) logFailure(program, glGetProgramInfoLog);
    return linked;
}

}  // namespace

Ref<Program> Program::compile(std::string_view fragmentSource) {
    return compile(fragmentSource, kVertexSource);
}

Ref<Program> Program::compile(std::string_view fragmentSource, std::string_view vertexSource) {
    const GLuint handle = glCreateProgram();
    if (attachShader(handle, GL_VERTEX_SHADER, vertexSource) &&
        attachShader(handle, GL_FRAGMENT_SHADER, std::string(kFragmentPreamble).append(fragmentSource)) &&
        link(handle)) {
        // From here the object owns the handle and deletes it in its destructor.
        return makeRef<Program>(handle);
    }
    glDeleteProgram(handle);
    return nullptr;
}

Program::Program(unsigned handle) : m_handle(handle), m_projectionLocation(findUniform("u_projection")) {}

Program::~Program() {
    glDeleteProgram(m_handle);
}

int Program::findUniform(const char* name) const {
    return glGetUniformLocation(m_handle, name);
}

void ProgramState::setUniform(const char* name, std::initializer_list<float> values) {
    Uniform uniform{m_program ? m_program->findUniform(name) : -1};
    if (uniform.location < 0) return;
    // Values past the fourth are dropped, since a slot holds four.
    uniform.count = static_cast<int>(std::min(values.size(), uniform.values.size()));
    std::copy_n(values.begin(), uniform.count, uniform.values.begin());

    // Finds the slot that already holds this location, or else the first free one. Slots fill from
    // the front and are not emptied, so a held location is met before any free slot and is never
    // stored twice.
    const auto slot = std::ranges::find_if(
        m_uniforms, [&](const Uniform& held) { return held.location == uniform.location || held.location < 0; });
    if (slot == m_uniforms.end()) return logLine("Program", std::string("no room for the uniform ") + name);
    *slot = uniform;
}

void ProgramState::setSampler(const char* name, Texture* texture) {
    m_samplerLocation = m_program ? m_program->findUniform(name) : -1;
    // An unused sampler name also lets go of the texture set before.
    m_sampled = m_samplerLocation < 0 ? nullptr : texture;
}

// Slots are compared in order, so two states given the same uniforms in a different order count as
// different. That costs a separate batch but does not change the picture.
bool ProgramState::operator==(const ProgramState& other) const {
    return m_program.get() == other.m_program.get() && m_uniforms == other.m_uniforms &&
           m_sampled.get() == other.m_sampled.get();
}

}  // namespace glim
