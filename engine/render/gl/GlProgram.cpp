/*
 * Turns GLSL sources into a linked program and feeds programs their vertex buffers and gradient
 * uniforms. Build compiles the two stages, links them and returns the driver's log on failure;
 * once it succeeds, Uniform can look locations up. GradientUniforms needs Locate on the built
 * program first, then Apply while that program is in use. PointAttributes writes into whichever
 * vertex array is bound when it is called.
 */
#include "engine/render/gl/GlProgram.h"

#include "engine/render/gl/RenderMath.h"

#include <glm/gtc/type_ptr.hpp>

#include <fmt/format.h>

#include <vector>

namespace engine::gl {
namespace {

// The reported length counts the closing zero and is 0 when there is no log; the buffer holds at
// least one zero byte, so the string built from it always ends.
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(size_t(std::max(length, 1)), '\0');
    if (isProgram) glGetProgramInfoLog(object, length, nullptr, text.data());
    else glGetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

// The shader, or 0 with the compiler's log in `log`.
GLuint Compile(GLenum stage, const char* source, std::string& log) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        log = InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (m_program) glDeleteProgram(m_program);
}

Status GlProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource) {
    std::string log;
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, log);
    if (!vertex) return Status::Failure(fmt::format("{} vertex shader: {}", name, log));
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, log);
    if (!fragment) {
        glDeleteShader(vertex);
        return Status::Failure(fmt::format("{} fragment shader: {}", name, log));
    }
    m_program = glCreateProgram();
    glAttachShader(m_program, vertex);
    glAttachShader(m_program, fragment);
    glLinkProgram(m_program);
    // Deleting an attached shader only marks it: it goes when the program does, so neither path
    // below has shaders left to clean up.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::string problem = fmt::format("{} program: {}", name, InfoLog(m_program, true));
        glDeleteProgram(m_program);
        // Zero keeps the destructor from deleting the program a second time.
        m_program = 0;
        return Status::Failure(std::move(problem));
    }
    return Status::Ok();
}

GLint GlProgram::Uniform(const char* name) const { return glGetUniformLocation(m_program, name); }

void PointAttributes(GLuint buffer, GLsizei stride, std::span<const VertexAttribute> attributes, AttributeRate rate,
                     size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Byte offset of element `first`: with a stride of 32, element 10 starts at 320, and an
    // attribute at offset 12 is read from 332.
    const size_t base = first * size_t(stride);
    for (const VertexAttribute& a : attributes) {
        glEnableVertexAttribArray(a.location);
        glVertexAttribPointer(a.location, a.floats, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(base + a.offset));
        // Set in both cases, because the vertex array keeps the divisor of an earlier call.
        glVertexAttribDivisor(a.location, rate == AttributeRate::PerInstance ? 1 : 0);
    }
}

void GradientUniforms::Locate(const GlProgram& program) {
    m_uGradient = program.Uniform("uGradient");
    m_uColors = program.Uniform("uColors");
    m_uColorAnchors = program.Uniform("uColorAnchors");
    m_uColorCount = program.Uniform("uColorCount");
    m_uAlphas = program.Uniform("uAlphas");
    m_uAlphaAnchors = program.Uniform("uAlphaAnchors");
    m_uAlphaCount = program.Uniform("uAlphaCount");
}

void GradientUniforms::Apply(const GradientKeys& keys) const {
    // GL ignores a location of -1, so a uniform the driver dropped needs no check here. The key
    // arrays go up at full length whatever the counts are.
    glUniform1i(m_uGradient, int(keys.mode));
    glUniform4fv(m_uColors, GradientKeys::kMaxKeys, glm::value_ptr(keys.colors[0]));
    glUniform1fv(m_uColorAnchors, GradientKeys::kMaxKeys, keys.colorAnchors.data());
    glUniform1i(m_uColorCount, keys.colorCount);
    glUniform1fv(m_uAlphas, GradientKeys::kMaxKeys, keys.alphas.data());
    glUniform1fv(m_uAlphaAnchors, GradientKeys::kMaxKeys, keys.alphaAnchors.data());
    glUniform1i(m_uAlphaCount, keys.alphaCount);
}

}  // namespace engine::gl
