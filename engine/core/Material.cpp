/*
 * Stores named shader parameters in four separate maps, one per kind, with the setters going
 * through Put and the getters through Get. Because the kinds do not share a map, one name can hold
 * a float and a colour at once, and HasProperty has to ask all four.
 */
#include "engine/core/Material.h"

namespace engine {

namespace {
template <class Map, class Value>
void Put(Map& map, std::string_view name, Value value) {
    // Searching by string_view first means that overwriting an existing name builds no
    // std::string; only a new name pays for the key.
    if (auto found = map.find(name); found != map.end()) {
        found->second = std::move(value);
    } else {
        map.emplace(std::string(name), std::move(value));
    }
}

// The result refers either into the map or to `fallback` itself, so the fallback must outlive the
// caller's use of it; the getters therefore pass function statics, not temporaries.
template <class Map, class Value>
const Value& Get(const Map& map, std::string_view name, const Value& fallback) {
    auto found = map.find(name);
    return found == map.end() ? fallback : found->second;
}
}  // namespace

Material::Material(std::string name, std::string shaderName)
    : name(std::move(name)), shaderName(std::move(shaderName)) {}

MaterialPtr Material::Create(std::string name, std::string shaderName) {
    return std::make_shared<Material>(std::move(name), std::move(shaderName));
}

void Material::SetFloat(std::string_view name, float value) { Put(m_floats, name, value); }

float Material::GetFloat(std::string_view name) const {
    static const float kNone = 0.0f;
    return Get(m_floats, name, kNone);
}

void Material::SetColor(std::string_view name, const Color& value) { Put(m_colors, name, value); }

Color Material::GetColor(std::string_view name) const {
    static const Color kNone{};
    return Get(m_colors, name, kNone);
}

void Material::SetFloatArray(std::string_view name, std::vector<float> values) {
    Put(m_floatArrays, name, std::move(values));
}

const std::vector<float>& Material::GetFloatArray(std::string_view name) const {
    static const std::vector<float> kNone;
    return Get(m_floatArrays, name, kNone);
}

void Material::SetColorArray(std::string_view name, std::vector<Color> values) {
    Put(m_colorArrays, name, std::move(values));
}

const std::vector<Color>& Material::GetColorArray(std::string_view name) const {
    static const std::vector<Color> kNone;
    return Get(m_colorArrays, name, kNone);
}

bool Material::HasProperty(std::string_view name) const {
    return m_floats.contains(name) || m_colors.contains(name) || m_floatArrays.contains(name) ||
           m_colorArrays.contains(name);
}

}  // namespace engine
