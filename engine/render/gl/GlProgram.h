#pragma once
// GlProgram: one linked GLSL ES 3.00 program, with its uniform locations looked up once by name; and the vertex
// layouts the passes read their buffers with.

#include "engine/core/Status.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <span>

namespace engine::gl {

struct GradientKeys;

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Compiles and links; fails with the compiler's log, prefixed with `name`.
    Status Build(const char* name, const char* vertexSource, const char* fragmentSource);
    /// The location of uniform `name`; -1 when the program has none (the driver may drop unused ones).
    GLint Uniform(const char* name) const;
    void Use() const { glUseProgram(m_program); }
    GLuint id() const { return m_program; }

private:
    GLuint m_program = 0;
};

/// One attribute of a vertex layout: `floats` floats (1 to 4) at `offset` bytes into each element.
struct VertexAttribute {
    GLuint location;
    GLint floats;
    size_t offset;
};

enum class AttributeRate { PerVertex, PerInstance };

/// Points `attributes` of the bound vertex array at `buffer`, elements of `stride` bytes from element `first` on,
/// and enables them. Per-instance attributes advance once per instance.
void PointAttributes(GLuint buffer, GLsizei stride, std::span<const VertexAttribute> attributes,
                     AttributeRate rate = AttributeRate::PerVertex, size_t first = 0);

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
