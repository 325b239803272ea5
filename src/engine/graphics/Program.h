#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

#include "engine/core/Object.h"

namespace glim {

class Texture;

/// A fragment shader linked with the engine's one vertex stage. Main thread only.
class Program : public Object {
public:
    /// The source is compiled after a preamble that sets the precision and declares `v_texCoord`, the premultiplied
    /// `v_fragmentColor` and the sampler `u_texture`. One that does not compile gives null and a log line.
    static Ref<Program> compile(std::string_view fragmentSource);
    /// The same with a vertex stage of the caller's, which feeds the attributes `a_position`, `a_color` and
    /// `a_texCoord` through to the fragment stage and places them with `u_projection` as the engine's own does.
    static Ref<Program> compile(std::string_view fragmentSource, std::string_view vertexSource);
    ~Program() override;

    /// -1 when the program does not use the uniform.
    int findUniform(const char* name) const;

private:
    friend struct Factory;
    friend class Device;

    explicit Program(unsigned handle);

    unsigned m_handle;
    int m_projectionLocation;
};

/// A program with the uniform values of one user. Users of a program each have their own.
class ProgramState {
public:
    explicit ProgramState(Program* program = nullptr) : m_program(program) {}

    Program* getProgram() const { return m_program; }
    /// Sets a float or a vector of up to four. A name that the program does not use is ignored.
    void setUniform(const char* name, std::initializer_list<float> values);
    /// Sets the one sampler that a program may have besides `u_texture`.
    void setSampler(const char* name, Texture* texture);

    bool operator==(const ProgramState& other) const;

private:
    friend class Device;

    static constexpr int kMaxUniforms = 8;

    struct Uniform {
        int location = -1;
        int count = 0;
        std::array<float, 4> values{};

        bool operator==(const Uniform&) const = default;
    };

    Ref<Program> m_program;
    std::array<Uniform, kMaxUniforms> m_uniforms;
    Ref<Texture> m_sampled;
    int m_samplerLocation = -1;
};

}  // namespace glim
