#include "engine/render/gl/GlProgram.h"

#include "engine/render/gl/RenderMath.h"

#include <glm/gtc/type_ptr.hpp>

#include <fmt/format.h>

#include <vector>

namespace engine::gl {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(size_t(std::max(length, 1)), '\0');
    if (isProgram) glGetProgramInfoLog(object, length, nullptr, text.data());
    else glGetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

GLuint Compile(GLenum stage, const char* source, std::string& error) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (m_program) glDeleteProgram(m_program);
}

bool GlProgram::Build(const char* name, const char* vertexSource, const char* fragmentSource, std::string& error) {
    std::string problem;
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, problem);
    if (!vertex) {
        error = fmt::format("{} vertex shader: {}", name, problem);
        return false;
    }
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, problem);
    if (!fragment) {
        glDeleteShader(vertex);
        error = fmt::format("{} fragment shader: {}", name, problem);
        return false;
    }
    m_program = glCreateProgram();
    glAttachShader(m_program, vertex);
    glAttachShader(m_program, fragment);
    glLinkProgram(m_program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(m_program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = fmt::format("{} program: {}", name, InfoLog(m_program, true));
        glDeleteProgram(m_program);
        m_program = 0;
        return false;
    }
    return true;
}

GLint GlProgram::Uniform(const char* name) const { return glGetUniformLocation(m_program, name); }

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
    glUniform1i(m_uGradient, int(keys.mode));
    glUniform4fv(m_uColors, GradientKeys::kMaxKeys, glm::value_ptr(keys.colors[0]));
    glUniform1fv(m_uColorAnchors, GradientKeys::kMaxKeys, keys.colorAnchors.data());
    glUniform1i(m_uColorCount, keys.colorCount);
    glUniform1fv(m_uAlphas, GradientKeys::kMaxKeys, keys.alphas.data());
    glUniform1fv(m_uAlphaAnchors, GradientKeys::kMaxKeys, keys.alphaAnchors.data());
    glUniform1i(m_uAlphaCount, keys.alphaCount);
}

}  // namespace engine::gl
