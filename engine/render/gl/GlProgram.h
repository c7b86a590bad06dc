#pragma once
// GlProgram: one linked GLSL ES 3.00 program, with its uniform locations looked up once by name.

#include <epoxy/gl.h>

#include <string>

namespace engine::gl {

struct GradientKeys;

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Compiles and links; false with the compiler's log in `error` (prefixed with `name`).
    [[nodiscard]] bool Build(const char* name, const char* vertexSource, const char* fragmentSource,
                             std::string& error);
    /// The location of uniform `name`; -1 when the program has none (the driver may drop unused ones).
    GLint Uniform(const char* name) const;
    void Use() const { glUseProgram(m_program); }
    GLuint id() const { return m_program; }

private:
    GLuint m_program = 0;
};

/// The uniforms of the gradient fragment shader, looked up once; UI images and world sprites both set them.
class GradientUniforms {
public:
    /// Looks the six key uniforms and the mode up in `program`.
    void Locate(const GlProgram& program);
    /// Sets them from `keys` on the program in use.
    void Apply(const GradientKeys& keys) const;

private:
    GLint m_uGradient = -1, m_uColors = -1, m_uColorAnchors = -1, m_uColorCount = -1, m_uAlphas = -1,
          m_uAlphaAnchors = -1, m_uAlphaCount = -1;
};

}  // namespace engine::gl
