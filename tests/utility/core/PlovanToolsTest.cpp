// The facade: operations started on the routine runner with their first step taken, start-and-end forms, shrinking
// to nothing, bounces on inactive objects, and the choice (or refusal) of interface components.
#include "utility/core/PlovanTools.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/utility/core/TimedFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace engine;
using PlovanLibrary::Core::PlovanTools;
using PlovanLibrary::Core::RoutineRunner;

using Facade = test::TimedFixture;

// Calls the static helpers the way a caller would and reads the result from the target, the
// interface components or the log. An accepted call starts a routine, takes its first step before
// returning and gives back a handle that converts to true; a refused one logs an error and starts
// nothing. The fixture's frames last a quarter second, so a one-second call without delay ends
// after four of them. UiFacade adds a canvas and an element for the helpers that need interface
// components.
TEST_F(Facade, RunsOnTheRoutineRunnerSoTheAnimationOutlivesAnInactiveTarget) {
    RoutineHandle handle = PlovanTools::LocalPosition(target, {4, 0, 0}, 1.0f);
    EXPECT_TRUE(handle);
    EXPECT_FLOAT_EQ(target.localPosition().x, 1.0f) << "first step taken before the call returns";
    object.SetActive(false);
    harness.Step(3);
    EXPECT_FLOAT_EQ(target.localPosition().x, 4.0f);
    RoutineRunner::StopOne(handle);  // stopping an ended routine does nothing
}

// The first step gives 0 + 4 / 4 = 1 in x, with y and z at 0. Had the start been read from the
// target, the 50s would still show.
TEST_F(Facade, StartAndEndFormsOverwriteTheStartBeforeTheFirstStep) {
    target.SetLocalPosition({50, 50, 50});
    PlovanTools::LocalPosition(target, Vector3(0, 0, 0), Vector3(4, 0, 0), 1.0f);
    test::ExpectNear(target.localPosition(), {1, 0, 0});

    GameObject& turned = GameObject::Create("Turned");
    PlovanTools::LocalEuler(turned.transform(), Vector3(0, 0, 0), Vector3(0, 0, 40), 1.0f);
    EXPECT_NEAR(turned.transform().localEulerAngles().z, 10.0f, 0.25f);
}

// The results are 1 + 4 = 5 in y and 2 * 1.5 = 3 in scale, both worked out from the value at the
// time of the call.
TEST_F(Facade, AddFormsAreRelativeToTheCurrentValue) {
    target.SetPosition({1, 1, 1});
    PlovanTools::PositionAdd(target, {0, 4, 0}, 1.0f);
    harness.Step(4);
    test::ExpectNear(target.position(), {1, 5, 1});

    target.SetLocalScale({2, 2, 2});
    PlovanTools::ScaleMultiply(target, 1.5f, 1.0f);
    harness.Step(4);
    test::ExpectNear(target.localScale(), {3, 3, 3});
}

TEST_F(Facade, ScaleTo0ShrinksToAThousandthThenDeactivatesAfterTheCallersCallback) {
    std::vector<std::string> order;
    // The callback records the state it sees, which fixes the order: the caller's code runs while
    // the object is still active, and the deactivation follows.
    PlovanTools::ScaleTo0(target, 1.0f, 0.0f, true, {}, [&] {
        order.push_back(object.activeSelf() ? "callback while active" : "callback while inactive");
    });
    harness.Step(5);
    EXPECT_EQ(order, (std::vector<std::string>{"callback while active"}));
    EXPECT_FALSE(object.activeSelf());
    // The tolerance is far below the default need of other checks because the end, 0.001, has to
    // be told apart from zero.
    test::ExpectNear(target.localScale(), {0.001f, 0.001f, 0.001f}, 1e-7f);
}

// Deactivation is part of completing, so a routine stopped after two frames leaves its object
// active and its scale above the end value. Only the kept object's call carries the counter, hence
// one completion.
TEST_F(Facade, ScaleTo0KeepsTheObjectActiveWhenToldOrWhenStoppedEarly) {
    GameObject& kept = GameObject::Create("Kept");
    PlovanTools::ScaleTo0(kept.transform(), 1.0f, 0.0f, false, {}, Count());
    RoutineHandle stopped = PlovanTools::ScaleTo0(target, 1.0f);
    harness.Step(2);
    RoutineRunner::StopOne(stopped);
    harness.Step(4);
    EXPECT_TRUE(kept.activeSelf());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(object.activeSelf());
    EXPECT_GT(target.localScale().x, 0.001f);
}

// The target's own scale of 2 is the value to settle on. Each phase takes two steps: 0 to 4 gives
// 2 and 4, then 4 to 2 gives 3 and 2. The first reading happens to equal the resting scale; the 4
// after it shows that the bounce is running.
TEST_F(Facade, BounceFrom0ActivatesAnInactiveTargetAndSettlesOnItsOwnScale) {
    target.SetLocalScale({2, 2, 2});
    object.SetActive(false);
    PlovanTools::BounceFrom0(target, {4, 4, 4}, 0.5f, 0.5f);
    EXPECT_TRUE(object.activeSelf());
    test::ExpectNear(target.localScale(), {2, 2, 2});  // halfway from zero to value1
    harness.Step(1);
    test::ExpectNear(target.localScale(), {4, 4, 4});  // value1 at the end of the first phase
    harness.Step(1);
    test::ExpectNear(target.localScale(), {3, 3, 3});
    harness.Step(2);
    test::ExpectNear(target.localScale(), {2, 2, 2});
}

// The peak is the target's scale times the factor, 2 * 3 = 6, so half of the first phase gives 3.
// Unlike BounceFrom0, the call must not activate the object.
TEST_F(Facade, BounceMultiplyFrom0LeavesAnInactiveTargetInactiveButStillAnimates) {
    target.SetLocalScale({2, 2, 2});
    object.SetActive(false);
    PlovanTools::BounceMultiplyFrom0(target, 3.0f, 0.5f, 0.5f, 0.0f, {}, Count());
    EXPECT_FALSE(object.activeSelf());
    test::ExpectNear(target.localScale(), {3, 3, 3});
    harness.Step(4);
    test::ExpectNear(target.localScale(), {2, 2, 2});
    EXPECT_EQ(completions, 1);
}

// The members are initialized in this order, after the base: the element needs the canvas as its
// parent, and rect is taken from the element. Reordering them would use a reference before it is
// bound.
struct UiFacade : test::TimedFixture {
    GameObject& canvas = CreateCanvas("Canvas");
    GameObject& element = CreateUIObject("Element", &canvas.transform());
    RectTransform& rect = *element.GetComponent<RectTransform>();
};

// The anchored position has two components: 10 + 8 = 18 and 10 - 4 = 6. The z of 500 is there to
// show up if it were applied.
TEST_F(UiFacade, PositionAddUIMovesTheAnchoredPositionAndIgnoresZ) {
    rect.SetAnchoredPosition({10, 10});
    PlovanTools::PositionAddUI(element.transform(), {8, -4, 500}, 1.0f);
    harness.Step(4);
    EXPECT_EQ(rect.anchoredPosition(), Vector2(18, 6));
    EXPECT_NEAR(element.transform().localPosition().z, 0.0f, 1e-5f);
}

TEST_F(UiFacade, ColourGoesToTheImageBeforeASpriteRendererOrATextOnTheSameObject) {
    Image& image = element.AddComponent<Image>();
    Text& text = element.AddComponent<Text>();
    // Both start opaque, so the text's alpha still being 1 at the end proves that only the image
    // was faded.
    image.color = text.color = Color{1, 1, 1, 1};
    PlovanTools::OpacityImageUI(element.transform(), 0.0f, 1.0f);
    harness.Step(4);
    EXPECT_FLOAT_EQ(image.color.a, 0.0f);
    EXPECT_FLOAT_EQ(text.color.a, 1.0f);

    GameObject& label = CreateUIObject("Label", &canvas.transform());
    Text& only = label.AddComponent<Text>();
    // This object has a text and no image, so the colour falls through to the text.
    PlovanTools::ColorImageUI(label.transform(), Color{0, 0, 0, 1}, 1.0f);
    harness.Step(4);
    EXPECT_EQ(only.color, (Color{0, 0, 0, 1}));
}

// Only alpha moves, from 1 to 0.5; the distinct red, green and blue values would reveal a channel
// that was overwritten.
TEST_F(UiFacade, OpacityMaterialFadesTheMaterialsOwnColour) {
    MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(Material::Create("Body"));
    renderer.sharedMaterial()->color = Color{0.2f, 0.4f, 0.6f, 1.0f};
    PlovanTools::OpacityMaterial(target, 0.5f, 1.0f);
    harness.Step(4);
    EXPECT_EQ(renderer.material()->color, (Color{0.2f, 0.4f, 0.6f, 0.5f}));
}

// The sprite has no image, so the gradient goes to its renderer, by default with the alpha variant
// of the linear shader.
TEST_F(UiFacade, GradientGoesOnTheImageElseTheSpriteRenderer) {
    GameObject& sprite = GameObject::Create("Sprite");
    SpriteRenderer& renderer = sprite.AddComponent<SpriteRenderer>();
    PlovanTools::GradientImageUI(sprite.transform(), Gradient());
    harness.Step(2);
    ASSERT_NE(renderer.material, nullptr);
    EXPECT_EQ(renderer.material->shaderName, "Velmo/Sprites/LinearAlphaGradient");

    using Type = PlovanLibrary::Core::Actions::GradientCreator::GradientType;
    // Builds the material without a target; asking for Linear explicitly selects the shader
    // without alpha.
    MaterialPtr direct = PlovanTools::GradientMaterialCreator(Gradient(), Type::Linear);
    EXPECT_EQ(direct->shaderName, "Velmo/Sprites/LinearGradient");
}

// Each refusal: the call, and the error line it must log.
struct Refusal {
    const char* name;
    // Takes the transform to try the call on and returns the helper's handle, which converts to
    // false when the call is refused.
    std::function<RoutineHandle(Transform&)> call;
    const char* error;
};

TEST_F(UiFacade, OperationsRefuseATargetWithoutTheComponentTheyNeed) {
    // The messages are compared character for character, accents included, so a change of wording
    // in the library has to be repeated here.
    const char* notUI = "Le composant n'est pas un élément d'UI";
    const char* notImage = "Le composant n'est pas une image";
    const std::vector<Refusal> refusals{
        {"PositionUI", [](Transform& t) { return PlovanTools::PositionUI(t, Vector2(1, 1), 1.0f); }, notUI},
        {"PositionUI start-end",
         [](Transform& t) { return PlovanTools::PositionUI(t, Vector2(0, 0), Vector2(1, 1), 1.0f); }, notUI},
        {"PositionAddUI", [](Transform& t) { return PlovanTools::PositionAddUI(t, Vector3(1, 1, 0), 1.0f); }, notUI},
        {"EulerUI", [](Transform& t) { return PlovanTools::EulerUI(t, 45.0f, 1.0f); }, notUI},
        {"EulerUI start-end", [](Transform& t) { return PlovanTools::EulerUI(t, 0.0f, 45.0f, 1.0f, 0.0f); }, notUI},
        {"EulerAddUI", [](Transform& t) { return PlovanTools::EulerAddUI(t, 45.0f, 1.0f); }, notUI},
        {"OpacityImageUI", [](Transform& t) { return PlovanTools::OpacityImageUI(t, 0.5f, 1.0f); }, notImage},
        {"ColorImageUI", [](Transform& t) { return PlovanTools::ColorImageUI(t, Color{}, 1.0f); }, notImage},
        {"ColorImageUI start-end", [](Transform& t) { return PlovanTools::ColorImageUI(t, Color{}, Color{}, 1.0f); },
         notImage},
        {"GradientImageUI", [](Transform& t) { return PlovanTools::GradientImageUI(t, Gradient()); }, notImage},
        {"FillImageUI", [](Transform& t) { return PlovanTools::FillImageUI(t, 1.0f); }, notImage},
        {"FillImageUI start-end", [](Transform& t) { return PlovanTools::FillImageUI(t, 0.2f, 0.8f, 1.0f); }, notImage},
    };
    // A plain object has no UI rectangle; a UI element with a text but no image is no image for the fill.
    Text& text = element.AddComponent<Text>();
    (void)text;
    for (const Refusal& refusal : refusals) {
        // Clearing the log for each case lets the check below demand exactly one error, not merely
        // that the message occurs.
        harness.log.Clear();
        // The fill forms get the element, which has a rectangle and a text, to show that neither
        // replaces an image. The prefix covers both the plain and the start-end form.
        Transform& subject = std::string(refusal.name).starts_with("FillImageUI") ? element.transform() : target;
        EXPECT_FALSE(refusal.call(subject)) << refusal.name;
        EXPECT_EQ(harness.log.messages(LogLevel::Error), (std::vector<std::string>{refusal.error})) << refusal.name;
    }
    // After all the refusals, no routine may have been left on the runner.
    EXPECT_EQ(harness.engine.routines().count(), 0u);
}

// The values are 10 plus quarters of the span of 10. Four frames follow the step inside the call,
// yet only four values arrive: the last frame completes without handing over the end a second
// time.
TEST_F(Facade, InterpHandsTheValueToItsCallback) {
    std::vector<float> values;
    PlovanTools::Interp([&](float v) { values.push_back(v); }, 10.0f, 20.0f, 1.0f, 0.0f, {}, Count());
    harness.Step(4);
    EXPECT_EQ(values, (std::vector<float>{12.5f, 15.0f, 17.5f, 20.0f}));
    EXPECT_EQ(completions, 1);
}

}  // namespace
