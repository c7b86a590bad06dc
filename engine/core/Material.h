#pragma once
// Material: how a renderer's mesh is drawn: a name, the shader's name, the main colour and named parameters
// (floats, colours, arrays of either). Materials are shared by pointer: every renderer holding the same one draws
// its changes. A renderer's `material()` gives it its own copy first (see Renderer).

#include "engine/core/Math.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material {
public:
    /// A material drawn with `shaderName` (the standard lit shader unless told; empty for none).
    explicit Material(std::string name = "", std::string shaderName = "Standard");
    /// A new shared material.
    static MaterialPtr Create(std::string name, std::string shaderName = "Standard");

    std::string name;
    /// Name of the shader it is drawn with; empty when it has none (Shader::Find says whether it exists).
    std::string shaderName;
    /// The main colour (RGBA in [0, 1]); kept apart from the named parameters.
    Color color;

    void SetFloat(std::string_view name, float value);
    /// The float parameter `name`, or 0 when it is not set.
    float GetFloat(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value);
    /// The colour parameter `name`, or opaque white when it is not set.
    Color GetColor(std::string_view name) const;
    void SetFloatArray(std::string_view name, std::vector<float> values);
    /// The float array `name`, or an empty one when it is not set.
    const std::vector<float>& GetFloatArray(std::string_view name) const;
    void SetColorArray(std::string_view name, std::vector<Color> values);
    /// The colour array `name`, or an empty one when it is not set.
    const std::vector<Color>& GetColorArray(std::string_view name) const;
    /// True when a parameter of any kind is set under `name`.
    bool HasProperty(std::string_view name) const;

    const std::map<std::string, float, std::less<>>& floats() const { return m_floats; }
    const std::map<std::string, Color, std::less<>>& colors() const { return m_colors; }
    const std::map<std::string, std::vector<float>, std::less<>>& floatArrays() const { return m_floatArrays; }
    const std::map<std::string, std::vector<Color>, std::less<>>& colorArrays() const { return m_colorArrays; }

private:
    std::map<std::string, float, std::less<>> m_floats;
    std::map<std::string, Color, std::less<>> m_colors;
    std::map<std::string, std::vector<float>, std::less<>> m_floatArrays;
    std::map<std::string, std::vector<Color>, std::less<>> m_colorArrays;
};

}  // namespace engine
