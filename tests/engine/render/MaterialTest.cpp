// Materials carry named parameters of four kinds; shaders are found by their exact names only.
#include "engine/core/Material.h"
#include "engine/render/Shader.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// These tests write parameters into a material by name, read them back through the getter of the
// same kind, and then ask for names or kinds that were not stored. They also look shaders up by
// name, which is the text a material holds in shaderName.
TEST(Material, NamedParametersReadBackAndMissingOnesGiveNeutralValues) {
    Material gradient("Gradient", std::string(Shader::kLinearAlphaGradient));
    gradient.SetColorArray("_Colors", {{1, 0, 0, 1}, {0, 0, 1, 1}});
    gradient.SetFloatArray("_ColorAnchors", {0.0f, 1.0f});
    gradient.SetFloat("_ColorCount", 2.0f);
    gradient.SetFloat("_ColorCount", 3.0f);  // a second write replaces the first
    gradient.SetColor("_Tint", {0.5f, 0.5f, 0.5f, 1.0f});

    EXPECT_EQ(gradient.GetColorArray("_Colors").size(), 2u);
    EXPECT_EQ(gradient.GetFloatArray("_ColorAnchors"), (std::vector<float>{0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(gradient.GetFloat("_ColorCount"), 3.0f);
    EXPECT_EQ(gradient.GetColor("_Tint"), (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_TRUE(gradient.HasProperty("_ColorAnchors"));

    // Reading an absent name does not fail, so a stored 0 and a missing float look alike; only
    // HasProperty tells them apart.
    EXPECT_FALSE(gradient.HasProperty("_Alphas"));
    EXPECT_FLOAT_EQ(gradient.GetFloat("_Alphas"), 0.0f);
    EXPECT_TRUE(gradient.GetFloatArray("_Alphas").empty());
    EXPECT_EQ(gradient.GetColor("_Colors"), Color{}) << "a colour array is not a colour";
    EXPECT_EQ(gradient.color, Color{}) << "the main colour is apart from the named parameters";
}

TEST(Shader, CatalogueFindsItsNamesExactlyAndNothingElse) {
    for (std::string_view name :
         {Shader::kStandard, Shader::kLinearAlphaGradient, Shader::kLinearGradient, Shader::kRadialAlphaGradient}) {
        const Shader* shader = Shader::Find(name);
        ASSERT_NE(shader, nullptr) << name;
        EXPECT_EQ(shader->name(), name);
    }
    // An unknown name gives null rather than a fallback shader, so a caller has to check the
    // result before using it.
    EXPECT_EQ(Shader::Find(""), nullptr);
    EXPECT_EQ(Shader::Find("velmo/sprites/lineargradient"), nullptr);
    // A material made without arguments already names a shader that the catalogue finds.
    EXPECT_EQ(Material().shaderName, Shader::kStandard);
}

}  // namespace
