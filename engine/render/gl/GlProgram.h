#pragma once
// GlProgram: one linked GLSL ES 3.00 program, with its uniform locations looked up once by name.

#include <epoxy/gl.h>

#include <string>

namespace engine::gl {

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

}  // namespace engine::gl
