// Colours of materials, images, sprite renderers and texts; fill amounts; the bare interpolation; the gradient
// materials.
#include "engine/core/Gradient.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/utility/core/TimedFixture.h"
#include "utility/core/Actions/ColorImageUI.h"
#include "utility/core/Actions/ColorMaterial.h"
#include "utility/core/Actions/FillImageUI.h"
#include "utility/core/Actions/GradientCreator.h"
#include "utility/core/Actions/GradientUI.h"
#include "utility/core/Actions/Interpolation.h"
#include "utility/core/EasingTools/Easing.h"

#include <vector>

namespace {

using namespace engine;
using PlovanLibrary::Core::EasingTools::Easing;
namespace Actions = PlovanLibrary::Core::Actions;

using ColorOperation = test::TimedFixture;

// Compares channel by channel with a small tolerance, since interpolated colours carry rounding
// errors.
void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

// The two colours differ in red, blue and alpha, so a half-done fade shows in three channels at
// once; green stays 0 throughout.
const Color kRed{1, 0, 0, 1};
const Color kClearBlue{0, 0, 1, 0};

TEST_F(ColorOperation, MaterialColourChangesOnTheRenderersOwnCopyOnly) {
    MaterialPtr shared = Material::Create("Shared");
    shared->color = kRed;
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(shared);
    MeshRenderer& neighbour = GameObject::Create("Neighbour").AddComponent<MeshRenderer>();
    neighbour.SetSharedMaterial(shared);

    Actions::ColorMaterial fade(target, kClearBlue, 1.0f, 0.0f, {}, Count());
    Run(fade);
    // A quarter of the one-second fade is done as soon as Run returns: red goes from 1 to 0.75,
    // blue from 0 to 0.25, and alpha from 1 to 0.75.
    ExpectColor(renderer.material()->color, {0.75f, 0, 0.25f, 0.75f});
    harness.Step(4);
    ExpectColor(renderer.material()->color, kClearBlue);
    // The neighbour still draws with the shared material, so a write to it instead of to the
    // renderer's own copy would recolour both objects.
    ExpectColor(shared->color, kRed);
    EXPECT_EQ(completions, 1);
}

TEST_F(ColorOperation, MaterialColourWithoutAMeshRendererIsReportedAndNeverCompletes) {
    Actions::ColorMaterial fade(target, kClearBlue, 1.0f, 0.0f, {}, Count());
    Run(fade);
    // Six frames outlast the one-second duration, as four were enough to finish the fade in the
    // test above; a completion that was merely late would be counted by now.
    harness.Step(6);
    EXPECT_EQ(completions, 0);
    // The text is matched literally, including the object's name, so rewording the message in the
    // operation breaks this test.
    EXPECT_TRUE(
        harness.log.Contains(LogLevel::Error, "ColorMaterial : 'Target' n'a pas de MeshRenderer avec un matériau"));
}

TEST_F(ColorOperation, EachKindOfColourTargetIsWrittenUntilTheEndColour) {
    Image& image = GameObject::Create("Image").AddComponent<Image>();
    SpriteRenderer& sprite = GameObject::Create("Sprite").AddComponent<SpriteRenderer>();
    Text& text = GameObject::Create("Text").AddComponent<Text>();
    image.color = sprite.color = text.color = kRed;
    Actions::ColorImageUI onImage(image, kClearBlue, 1.0f, 0.0f);
    Actions::ColorImageUI onSprite(sprite, kClearBlue, 1.0f, 0.0f);
    Actions::ColorImageUI onText(text, kClearBlue, 1.0f, 0.0f);
    // A sprite renderer is kept in a slot of its own, `target2()`, and `target()` stays null for
    // it, so code reading the target has to look at both.
    EXPECT_EQ(onSprite.target(), nullptr);
    EXPECT_EQ(onSprite.target2(), &sprite);
    Run(onImage);
    Run(onSprite);
    Run(onText);
    // All three stand at the same quarter although they were started one after another: Run takes
    // an operation's first step without moving on those already running.
    for (const Color* c : {&image.color, &sprite.color, &text.color}) ExpectColor(*c, {0.75f, 0, 0.25f, 0.75f});
    harness.Step(4);
    for (const Color* c : {&image.color, &sprite.color, &text.color}) ExpectColor(*c, kClearBlue);
}

TEST_F(ColorOperation, FillAmountRunsFromItsGivenStart) {
    Image& image = object.AddComponent<Image>();
    // This fill differs from the operation's start of 0.2 on purpose. A quarter of the way from
    // 0.2 to 0.6 is 0.3, whereas starting from the image's own 0.9 would give 0.825.
    image.SetFillAmount(0.9f);
    Actions::FillImageUI fill(image, 0.2f, 0.6f, 1.0f, 0.0f, {}, Count());
    Run(fill);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.3f);
    harness.Step(4);
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.6f);
    EXPECT_EQ(completions, 1);
}

TEST(Interpolation, WithAnElasticEaseItCanCompleteWithoutEverPassingTheExactEnd) {
    // Frames of 0.3 s: the last step lands at t = 1.2, where EaseOutElastic is just below 1.
    test::Harness harness(0.3f);
    harness.Step(1);
    std::vector<float> values;
    int completions = 0;
    Actions::Interpolation interp(
        0.0f, 100.0f, 1.0f, 0.0f, [&](float v) { values.push_back(v); }, &Easing::EaseOutElastic,
        [&] { ++completions; });
    PlovanLibrary::Core::RoutineRunner::Instance().StartRoutine(interp.Execute());
    harness.Step(5);
    EXPECT_EQ(completions, 1);
    // The four calls belong to t = 0.3, 0.6, 0.9 and 1.2. The time is not clamped to 1 before
    // easing, and completion does not write the end value, so a caller that needs exactly 100 must
    // set it in its completion callback.
    ASSERT_EQ(values.size(), 4u) << "one call per step, none at completion";
    EXPECT_LT(values.back(), 100.0f);
    EXPECT_GT(values.back(), 99.9f);
    for (float v : values) EXPECT_NE(v, 100.0f);
}

TEST_F(ColorOperation, GradientUIPlacesOneColourKeyPerFrameAtEvenAnchorsThenCompletes) {
    Image& image = object.AddComponent<Image>();
    // The middle key's time of 0.9 is deliberately uneven: anchors taken from the keys would give
    // 0.9 where even spacing gives 0.5. The list of alpha keys is left empty.
    Gradient gradient({{kRed, 0.0f}, {Color{0, 1, 0, 1}, 0.9f}, {Color{0, 0, 1, 1}, 1.0f}}, {});
    Actions::GradientUI op(image, gradient, Actions::GradientUI::GradientType::RadialAlpha, 0.0f, Count());
    ASSERT_NE(op.shader(), nullptr);
    EXPECT_EQ(op.shader()->name(), "Velmo/Sprites/RadialAlphaGradient");
    Run(op);
    harness.Step(2);
    // The image gets its material only when the operation is finished, so a gradient with some of
    // its keys still to be placed is never shown on it.
    EXPECT_EQ(image.material, nullptr) << "three keys take three frames";
    harness.Step(1);
    ASSERT_NE(image.material, nullptr);
    EXPECT_EQ(completions, 1);

    const Material& m = *image.material;
    EXPECT_EQ(m.shaderName, "Velmo/Sprites/RadialAlphaGradient");
    // Colours keep the order of the keys. With three keys the anchors are index / 2, that is 0,
    // 0.5 and 1.
    EXPECT_EQ(m.GetColorArray("_Colors"), (std::vector<Color>{kRed, {0, 1, 0, 1}, {0, 0, 1, 1}}));
    EXPECT_EQ(m.GetFloatArray("_ColorAnchors"), (std::vector<float>{0.0f, 0.5f, 1.0f}))
        << "the keys' times are not used";
    // No alpha keys were given, yet the material receives five fully opaque alphas with anchors of
    // their own, independent of the number of colour keys.
    EXPECT_EQ(m.GetFloatArray("_Alphas"), (std::vector<float>{1, 1, 1, 1, 1}));
    EXPECT_EQ(m.GetFloatArray("_AlphaAnchors"), (std::vector<float>{0.0f, 0.3f, 0.5f, 0.7f, 1.0f}));
    // The counts are stored as floats and must match the lengths of the arrays above, three
    // colours and five alphas.
    EXPECT_FLOAT_EQ(m.GetFloat("_ColorCount"), 3.0f);
    EXPECT_FLOAT_EQ(m.GetFloat("_AlphaCount"), 5.0f);
}

TEST_F(ColorOperation, GradientUIOnASpriteRendererAfterItsDelay) {
    SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
    Actions::GradientUI op(sprite, Gradient(), Actions::GradientUI::GradientType::Linear, 0.5f, Count());
    Run(op);
    // Two frames are taken up by the 0.5 s delay, so nothing is assigned yet; the next two are
    // enough for the default gradient, which has two colour keys.
    harness.Step(2);
    EXPECT_EQ(sprite.material, nullptr);
    harness.Step(2);
    ASSERT_NE(sprite.material, nullptr);
    EXPECT_EQ(sprite.material->shaderName, "Velmo/Sprites/LinearGradient");
    EXPECT_EQ(completions, 1);
}

TEST(GradientCreator, BuildsTheMaterialAtOnceAndFindsNoShaderForAnUnknownType) {
    using Type = Actions::GradientCreator::GradientType;
    Gradient single({{kRed, 0.3f}}, {});
    // The creator returns its material directly, so this test needs neither a harness nor any
    // frames.
    MaterialPtr one = Actions::GradientCreator(single, Type::LinearAlpha).ExecuteReturn();
    EXPECT_EQ(one->shaderName, "Velmo/Sprites/LinearAlphaGradient");
    // Even spacing divides by the number of keys minus one, which is zero for a single key, so
    // this case needs a result of its own: 0, and not the key's time of 0.3.
    EXPECT_EQ(one->GetFloatArray("_ColorAnchors"), (std::vector<float>{0.0f})) << "a single key sits at 0";

    Actions::GradientCreator unknown(Gradient(), static_cast<Type>(7));
    EXPECT_EQ(unknown.shader(), nullptr);
    // Even without a shader the result is a material and not null, with an empty shader name and
    // the gradient's anchors filled in. Callers that must detect an unknown type have to check
    // `shader()`, not the returned pointer.
    MaterialPtr none = unknown.ExecuteReturn();
    EXPECT_EQ(none->shaderName, "");
    EXPECT_EQ(none->GetFloatArray("_ColorAnchors"), (std::vector<float>{0.0f, 1.0f}));
}

}  // namespace
