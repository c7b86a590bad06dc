// Whole frames drawn by the GL backend into a window on SDL's offscreen driver, read back and looked at: objects
// where the engine's camera projects them, light from the light's side, batching, render textures, canvases,
// shadows, particles, and a warm scene drawn without allocating.
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/platform/WindowFixture.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/Harness.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Counts the C++ allocations made while `g_counting` is set (the renderer's own, not the GL driver's).
namespace {
using test::g_allocations;
using test::g_counting;
using test::kCountingAllocations;
}  // namespace

namespace {

using namespace engine;

// Channels are plain ints, so the differences in Near can go below zero without wrapping and
// failure messages print numbers, not characters.
struct Rgb {
    int r, g, b;
};

// A test builds its scene through the engine, calls Draw to step the harness and copy the screen
// into `pixels`, then samples that copy with At. Nothing is drawn between Draw calls, so a change
// to the scene shows only after the next one.
class GlFrames : public test::OffscreenWindow {
protected:
    void SetUp() override {
        OpenWindow(240, 320);
        // A skip inside OpenWindow returns from that call only, so SetUp has to stop by itself
        // before it asks for a GL renderer without a window.
        if (IsSkipped()) return;
        Result<std::unique_ptr<GlRenderer>> created = GlRenderer::Create({});
        ASSERT_TRUE(created) << created.Message();
        renderer = std::move(*created);
        harness = std::make_unique<test::Harness>();
        window->UpdateScreen();
        // The engine gets a plain pointer; the fixture keeps ownership, so the renderer has to
        // outlive the harness.
        harness->engine.SetRenderer(renderer.get());
        RenderSettings::Reset();
    }
    void TearDown() override {
        // The engine goes first, while the renderer it points to is still alive, and before the
        // global settings it draws with are put back for the next test.
        harness.reset();
        RenderSettings::Reset();
        Screen::Reset();
    }

    // Draws `frames` frames and reads the screen back.
    void Draw(int frames = 1) {
        harness->Step(frames);
        renderer->ReadScreen(pixels, width, height);
    }
    Rgb At(float x, float y) const {
        // Coordinates are cut to whole pixels and clamped, so a point off the screen reads the
        // nearest edge pixel instead of memory outside the buffer. Draw must have run before, as
        // the size is zero until then.
        const int px = std::clamp(int(x), 0, width - 1), py = std::clamp(int(y), 0, height - 1);
        // Four bytes a pixel, rows counted from the bottom of the screen: on a screen 240 wide,
        // (205, 85) starts at byte (85 * 240 + 205) * 4 = 82420. The fourth byte is left out of
        // the result.
        const uint8_t* p = &pixels[(size_t(py) * size_t(width) + size_t(px)) * 4];
        return {p[0], p[1], p[2]};
    }
    // The tolerance holds for each channel by itself, not for their sum, so a colour may be off by
    // 3 in red, green and blue at once and still match.
    static bool Near(Rgb a, Rgb b, int tolerance = 3) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
    // Adding a half rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128. Channels are
    // expected within 0 to 1, as nothing clamps them.
    static Rgb Of(const Color& c) { return {int(c.r * 255 + 0.5f), int(c.g * 255 + 0.5f), int(c.b * 255 + 0.5f)}; }

    Camera& MakeCamera(Vector3 position, Vector3 euler = {0, 0, 0}) {
        GameObject& eye = GameObject::Create("Main Camera");
        // The tag marks this as the main camera, which tests later fetch with Camera::main(); the
        // portrait camera further down goes without it.
        eye.tag = "MainCamera";
        Camera& camera = eye.AddComponent<Camera>();
        eye.transform().SetPosition(position);
        eye.transform().SetEulerAngles(euler);
        return camera;
    }
    // Each call makes its own mesh and its own material, so two boxes from here never share a
    // mesh. The batching test relies on that for its extra draws.
    static MeshRenderer& MakeBox(const char* name, Vector3 at, Color color, std::string_view shader = Shader::kUnlit,
                                 Vector3 size = Vector3(1.0f)) {
        GameObject& object = GameObject::Create(name);
        MeshRenderer& r = object.AddComponent<MeshRenderer>();
        // The namespace is needed: inside the class a bare MakeBox finds this helper and the
        // lookup stops there.
        r.mesh = engine::MakeBox(size);
        r.SetSharedMaterial(Material::Create(name, std::string(shader)));
        // The material was made for this box alone, so colouring the shared one changes no other
        // object, and no own copy is made as material() would.
        r.sharedMaterial()->color = color;
        object.transform().SetPosition(at);
        return r;
    }

    // Declared before the harness and therefore destroyed after it, should the harness still be
    // there when the fixture goes.
    std::unique_ptr<GlRenderer> renderer;
    std::unique_ptr<test::Harness> harness;
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
};

TEST_F(GlFrames, ObjectsAreDrawnWhereTheEnginesCameraProjectsThem) {
    // Turned about two axes and away from the origin, so that a swapped axis or a wrong sign can't
    // hide behind symmetry.
    Camera& camera = MakeCamera({1, 2, -8}, {10, 20, 0});
    const Transform& eye = camera.transform();
    // Places a point in the plane 9 units in front of the eye, measured along the camera's own
    // axes, so the offsets translate directly into right and up on the screen.
    auto ahead = [&](float right, float up) {
        return eye.position() + eye.forward() * 9.0f + eye.right() * right + eye.up() * up;
    };
    struct Case {
        const char* name;
        Vector3 at;
        Color color;
    };
    // Right, left, above and below the line of sight of a camera turned right and down.
    const Case cases[] = {{"Right", ahead(2.0f, 0.0f), {1, 0, 0, 1}},
                          {"Left", ahead(-2.0f, 0.5f), {0, 1, 0, 1}},
                          {"High", ahead(0.5f, 3.0f), {0, 0, 1, 1}},
                          {"Low", ahead(-0.5f, -3.0f), {1, 1, 0, 1}}};
    // The centres lie more than 3 units apart and the boxes are 0.8 wide, so none covers another's
    // centre. Unlit keeps their colours exact for the comparison.
    for (const Case& c : cases) MakeBox(c.name, c.at, c.color, Shader::kUnlit, Vector3(0.8f));
    Draw();
    for (const Case& c : cases) {
        const Vector3 screen = camera.WorldToScreenPoint(c.at);
        // Checked before sampling, because At would quietly clamp a point off the side to the edge
        // pixel.
        ASSERT_GT(screen.x, 0.0f) << c.name;
        ASSERT_LT(screen.x, float(width)) << c.name;
        EXPECT_TRUE(Near(At(screen.x, screen.y), Of(c.color))) << c.name << " at " << screen.x << ", " << screen.y;
    }
    // This compares the camera's projections alone. Together with the colours found at those
    // points it also rules out a mirrored picture.
    const Vector3 right = camera.WorldToScreenPoint(cases[0].at), left = camera.WorldToScreenPoint(cases[1].at);
    EXPECT_GT(right.x, left.x) << "world right is screen right (no mirror from the handedness conversion)";
}

TEST_F(GlFrames, AFaceTowardsTheLightIsBrighterThanOneAwayFromIt) {
    MakeCamera({0, 0, -5});
    MakeBox("Box", {0, 0, 0}, {1, 1, 1, 1}, Shader::kStandard, Vector3(2.0f));
    GameObject& sun = GameObject::Create("Sun");
    Light& light = sun.AddComponent<Light>();
    light.type = LightType::Directional;
    sun.transform().SetForward({0, 0, 1});  // shining the way the camera looks: onto the face it sees
    Draw();
    // At returns a copy, which the second Draw can't change when it overwrites `pixels`.
    const Rgb lit = At(width / 2.0f, height / 2.0f);
    sun.transform().SetForward({0, 0, -1});  // from behind the box
    Draw();
    const Rgb dark = At(width / 2.0f, height / 2.0f);
    // The visible face has the normal (0, 0, -1). Against the direction to the light that gives 1
    // in the first frame and -1 in the second, where direct light drops out and the ambient part
    // remains.
    EXPECT_GT(lit.r, dark.r + 100) << lit.r << " vs " << dark.r;
    EXPECT_GT(dark.r, 0) << "the ambient light still shows the face";
}

TEST_F(GlFrames, RenderersSharingAMeshAreBatchedIntoOneDrawPerWayOfShading) {
    MakeCamera({0, 5, -30});
    // One mesh for all sixty, made here because the fixture's MakeBox would give each object its
    // own and nothing could be batched.
    const MeshPtr box = engine::MakeBox(Vector3(0.5f));
    const MaterialPtr shared = Material::Create("Shared");
    for (int i = 0; i < 60; ++i) {
        GameObject& object = GameObject::Create("Box");
        MeshRenderer& r = object.AddComponent<MeshRenderer>();
        r.mesh = box;
        r.SetSharedMaterial(shared);
        // Every third object, twenty in all, leaves the shared material this way.
        if (i % 3 == 0) r.material()->color = {1, 0, 0, 1};  // an own copy with its own colour batches too
        // Ten to a row and six rows by integer division: object 37 stands at (2, 3). They don't
        // overlap, and the count of 60 below needs them all in view.
        object.transform().SetPosition({float(i % 10) - 5.0f, float(i / 10), 0.0f});
    }
    Draw();
    EXPECT_EQ(renderer->counters().meshes, 60);
    EXPECT_EQ(renderer->counters().drawCalls, 1);

    MakeBox("Unlit", {0, -2, 0}, {1, 1, 1, 1});                              // another mesh: one more draw
    MakeBox("See-through", {2, -2, 0}, {1, 1, 1, 0.5f}, Shader::kStandard);  // drawn alone, after the solid ones
    Draw();
    // One draw for the sixty boxes as before, plus one for each of the two new ones.
    EXPECT_EQ(renderer->counters().drawCalls, 3);
}

TEST_F(GlFrames, ACameraWithARenderTextureDrawsIntoThePictureAnImageShows) {
    // The figure stands 100 units to the side, so the image is the only way its green can reach
    // the screen.
    MakeCamera({0, 0, -10});  // sees nothing but the background
    GameObject& eye = GameObject::Create("Portrait Camera");
    eye.AddComponent<Camera>();
    // Sitting on the same object as the camera, this sends the camera's picture into a 64 × 64
    // texture instead of the window.
    RenderTexture& target = eye.AddComponent<RenderTexture>();
    target.width = 64;
    target.height = 64;
    eye.transform().SetPosition({100, 0, -3});
    MakeBox("Figure", {100, 0, 0}, {0, 1, 0, 1}, Shader::kUnlit, Vector3(2.0f));

    GameObject& canvas = CreateCanvas("Canvas");
    GameObject& portrait = CreateUIObject("Portrait", &canvas.transform());
    RectTransform& rect = *portrait.GetComponent<RectTransform>();
    rect.SetSizeDelta({80, 80});  // centred on the screen
    // The sprite is handed over before anything has been drawn into it. A single frame follows, so
    // the portrait camera has to be drawn before the canvas that shows its picture.
    portrait.AddComponent<Image>().sprite = target.sprite();
    Draw();
    EXPECT_TRUE(Near(At(width / 2.0f, height / 2.0f), {0, 255, 0})) << "the figure, seen by its camera, in the image";
    EXPECT_FALSE(Near(At(10, 10), {0, 255, 0})) << "and not on the screen itself";
}

TEST_F(GlFrames, CanvasesDrawImagesFillsAndTextsWhereTheyAreInDrawOrder) {
    GameObject& canvas = CreateCanvas("Canvas");
    auto place = [&](const char* name, Transform& parent, Vector2 centre, Vector2 size) -> GameObject& {
        GameObject& object = CreateUIObject(name, &parent);
        RectTransform& r = *object.GetComponent<RectTransform>();
        // Both anchors on the bottom-left corner make the size delta the size itself and the
        // anchored position the centre in pixels from that corner: {60, 60} with {100, 100} covers
        // 10 to 110 both ways.
        r.SetAnchors({0, 0}, {0, 0});
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(centre);
        return object;
    };
    Image& panel = place("Panel", canvas.transform(), {60, 60}, {100, 100}).AddComponent<Image>();
    panel.color = {0, 0, 1, 1};
    Image& dial = place("Dial", canvas.transform(), {180, 60}, {100, 100}).AddComponent<Image>();
    dial.color = {1, 0, 0, 1};
    dial.type = ImageType::Filled;
    dial.fillMethod = FillMethod::Radial;
    // A quarter of the dial around (180, 60) covers x 180 to 230 and y 60 to 110. The samples
    // below are the middle of that quarter and of the one opposite.
    dial.SetFillAmount(0.25f);
    Text& label = place("Label", canvas.transform(), {120, 250}, {220, 60}).AddComponent<Text>();
    label.text = "HERO";
    label.fontSize = 40;
    label.color = {1, 1, 1, 1};
    GameObject& front = CreateCanvas("Front", 1);  // a higher sorting order draws on top
    // Covers x 40 to 80 and y 80 to 120, wholly over the blue panel, so its yellow shows only if
    // the canvases are drawn in sorting order.
    place("Cover", front.transform(), {60, 100}, {40, 40}).AddComponent<Image>().color = {1, 1, 0, 1};
    Draw();

    EXPECT_TRUE(Near(At(40, 40), {0, 0, 255})) << "the panel";
    EXPECT_TRUE(Near(At(60, 100), {255, 255, 0})) << "the later canvas over it";
    EXPECT_TRUE(Near(At(205, 85), {255, 0, 0})) << "a quarter turn from the top: the top-right quarter";
    EXPECT_FALSE(Near(At(155, 35), {255, 0, 0})) << "and not the bottom-left";
    // Samples 200 × 50 = 10000 pixels inside the label's rectangle. Asking for more than 200
    // bright ones but fewer than dark ones fails both for missing text and for a solid white
    // block, without depending on the glyphs' exact shapes.
    int bright = 0, dark = 0;
    for (int y = 225; y < 275; ++y)
        for (int x = 20; x < 220; ++x) (At(float(x), float(y)).r > 200 ? bright : dark)++;
    EXPECT_GT(bright, 200) << "the glyphs";
    EXPECT_GT(dark, bright) << "with background between them";
}

TEST_F(GlFrames, AnOpaquePanelHidesTheWorldAndKeepsItsRoundCornersAndItsPlaceInTheDrawOrder) {
    MakeCamera({0, 0, -5});
    // Its front is 4.5 units from the eye and 20 units wide, so it fills the view and red means
    // that the world shows through.
    MakeBox("Wall", {0, 0, 0}, {1, 0, 0, 1}, Shader::kUnlit, Vector3(20.0f, 20.0f, 1.0f));  // red behind everything
    GameObject& canvas = CreateCanvas("Canvas");
    auto place = [&](const char* name, Vector2 centre, Vector2 size) -> Image& {
        GameObject& object = CreateUIObject(name, &canvas.transform());
        RectTransform& r = *object.GetComponent<RectTransform>();
        r.SetAnchors({0, 0}, {0, 0});
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(centre);
        return object.AddComponent<Image>();
    };
    Image& under = place("Under", {120, 160}, {60, 60});  // before the panel: the panel covers it
    under.color = {0, 1, 0, 1};
    Image& panel = place("Panel", {120, 160}, {200, 200});
    // The panel covers x 20 to 220 and y 60 to 260. Its lower left corner is rounded about (60,
    // 100): the sample (23, 63) is 37 away in both directions, about 52 in all, and so outside the
    // radius of 40.
    panel.sprite = MakeRoundedRectSprite(200, 200, 40.0f);
    panel.color = {0, 0, 1, 1};
    Image& over = place("Over", {170, 210}, {40, 40});  // after it, half see-through
    // Over the blue panel, half of white gives 0.5 * 255 = 127.5 in red and green while blue stays
    // 255. Were it blended with the red wall instead, red would be the full channel.
    over.color = {1, 1, 1, 0.5f};
    Draw();

    EXPECT_TRUE(Near(At(120, 160), {0, 0, 255})) << "the panel's middle, over what was drawn before it";
    EXPECT_TRUE(Near(At(60, 100), {0, 0, 255})) << "inside its rim";
    EXPECT_TRUE(Near(At(23, 63), {255, 0, 0})) << "beyond a round corner the world shows";
    EXPECT_TRUE(Near(At(170, 210), {128, 128, 255}, 4)) << "a later half see-through image blends over the middle";
    EXPECT_TRUE(Near(At(230, 300), {255, 0, 0})) << "away from the panel the world";
}

TEST_F(GlFrames, ABlobShadowDarkensTheGroundUnderItsObject) {
    // Six up, six back and tilted 45 degrees down, the camera looks straight at the origin, the
    // spot under the hovering object.
    MakeCamera({0, 6, -6}, {45, 0, 0});
    // Half the thickness below zero puts the top face at y = 0, where the sampled points are.
    // White unlit ground reads 255, so any drop is the shadow's doing.
    MakeBox("Ground", {0, -0.05f, 0}, {1, 1, 1, 1}, Shader::kUnlit, {20, 0.1f, 20});
    // It has no mesh, so nothing but its shadow can darken the ground.
    GameObject& hovering = GameObject::Create("Hovering");
    hovering.transform().SetPosition({0, 0.5f, 0});
    BlobShadow& shadow = hovering.AddComponent<BlobShadow>();
    shadow.radius = 1.5f;
    shadow.opacity = 0.8f;
    Draw();
    // The camera stays put, so these screen points hold for the second frame as well.
    const Vector3 under = Camera::main()->WorldToScreenPoint({0, 0, 0});
    const Vector3 aside = Camera::main()->WorldToScreenPoint({4, 0, 0});
    EXPECT_LT(At(under.x, under.y).r, 150);
    EXPECT_TRUE(Near(At(aside.x, aside.y), {255, 255, 255}));
    hovering.transform().SetPosition({0, 10, 0});  // beyond its fade height: no shadow
    Draw();
    EXPECT_TRUE(Near(At(under.x, under.y), {255, 255, 255}));
}

TEST_F(GlFrames, ParticlesAreDrawnAsSpotsOfTheirColourFacingTheCamera) {
    // From here the particles at (-3, 0, 0) lie about 26.6 degrees to the left, so the turn of 25
    // brings them close to the middle of the view.
    MakeCamera({0, 0, -6}, {0, -25, 0});  // turned: the billboards turn with it
    engine::Instantiate(Template("Puff", [](GameObject& root) {
        root.transform().SetPosition(Vector3(-3.0f, 0.0f, 0.0f));
        ParticleSystem& p = root.AddComponent<ParticleSystem>();
        p.playOnAwake = true;
        // With no steady rate and one burst at time 0, the count is exactly 20. Equal ends in the
        // ranges below leave nothing to chance, and 5 seconds of life outlast the two frames.
        p.rateOverTime = 0.0f;
        p.bursts = {{0.0f, 20}};
        p.startSpeed = {0.0f, 0.0f};
        p.startSize = {1.5f, 1.5f};
        p.startLifetime = {5.0f, 5.0f};
        p.startColor = {1, 0, 0, 1};
    }));
    // The second frame is the one read back, by when the burst has been emitted.
    Draw(2);
    EXPECT_EQ(renderer->counters().particles, 20);
    const Vector3 spot = Camera::main()->WorldToScreenPoint({-3, 0, 0});
    EXPECT_TRUE(Near(At(spot.x, spot.y), {255, 0, 0}, 8));
}

TEST_F(GlFrames, ASpriteRendererShowsItsSpriteInTheWorldWithItsGradient) {
    MakeCamera({0, 0, -5});
    GameObject& banner = GameObject::Create("Banner");
    SpriteRenderer& sprite = banner.AddComponent<SpriteRenderer>();
    auto picture = std::make_shared<Sprite>();
    picture->width = 300;  // 3 × 1 world units
    picture->height = 100;
    sprite.sprite = picture;
    sprite.material = Material::Create("Fade", std::string(Shader::kLinearGradient));
    // The count set below has to go with the arrays: two colours, two anchors, running from the
    // left edge to the right.
    sprite.material->SetColorArray("_Colors", {{1, 0, 0, 1}, {0, 0, 1, 1}});
    sprite.material->SetFloatArray("_ColorAnchors", {0.0f, 1.0f});
    sprite.material->SetFloat("_ColorCount", 2.0f);
    Draw();
    // The sprite spans -1.5 to 1.5, so this point is 0.1 / 3 = 3 % of the way along: about 247 red
    // and 8 blue, within the tolerance. The right sample mirrors it.
    const Vector3 left = Camera::main()->WorldToScreenPoint({-1.4f, 0, 0});
    const Vector3 right = Camera::main()->WorldToScreenPoint({1.4f, 0, 0});
    const Vector3 outside = Camera::main()->WorldToScreenPoint({0, 0.8f, 0});
    EXPECT_TRUE(Near(At(left.x, left.y), {245, 0, 10}, 12)) << "red on the left";
    EXPECT_TRUE(Near(At(right.x, right.y), {10, 0, 245}, 12)) << "blue on the right";
    // The middle of the gradient would be half red, half blue at this x; 0.8 is above the sprite's
    // upper edge at 0.5, so that purple must be missing.
    EXPECT_FALSE(Near(At(outside.x, outside.y), {128, 0, 128}, 60)) << "half a unit high: above it, nothing";
    EXPECT_EQ(renderer->counters().sprites, 1);
}

TEST_F(GlFrames, TheSkyRunsFromTheHorizonColourUpToTheTopColour) {
    MaterialPtr sky = Material::Create("Sky", std::string(Shader::kSkyboxGradient));
    sky->SetColor(Shader::kSkyTopColor, {0, 0, 1, 1});
    sky->SetColor(Shader::kSkyHorizonColor, {1, 1, 1, 1});
    sky->SetColor(Shader::kSkyBottomColor, {0, 0, 0, 1});
    // A global setting, which the fixture resets before and after each test so that no other test
    // inherits this sky.
    RenderSettings::skybox = sky;
    // Looking level, the camera has the horizon at half the screen's height.
    MakeCamera({0, 0, 0});
    Draw();
    const Rgb horizon = At(width / 2.0f, height / 2.0f), top = At(width / 2.0f, height - 1.0f),
              bottom = At(width / 2.0f, 0.0f);
    EXPECT_TRUE(Near(horizon, {255, 255, 255}, 12));
    EXPECT_LT(top.r, horizon.r);
    // White and blue both have full blue, so any mix of them keeps 255 and only red falls towards
    // the top. Below the horizon white fades to black, which shows in blue too.
    EXPECT_EQ(top.b, 255);
    EXPECT_LT(bottom.b, horizon.b);
}

// Wraps the renderer so that only its own work is counted.
class CountingStage final : public RenderStage {
public:
    // Keeps a reference only: the wrapped stage has to outlive this one.
    explicit CountingStage(RenderStage& inner) : m_inner(inner) {}
    void Draw(Scene& scene) override {
        // Set around the inner call alone, so what the engine allocates while it steps the scene
        // isn't counted.
        g_counting = true;
        m_inner.Draw(scene);
        g_counting = false;
    }

private:
    RenderStage& m_inner;
};

TEST_F(GlFrames, AWarmSceneIsDrawnWithoutAllocating) {
    if (!kCountingAllocations) GTEST_SKIP() << "allocations are not counted under the address sanitizer";
    MaterialPtr sky = Material::Create("Sky", std::string(Shader::kSkyboxGradient));
    RenderSettings::skybox = sky;
    MakeCamera({0, 3, -12}, {10, 0, 0});
    GameObject& sun = GameObject::Create("Sun");
    sun.AddComponent<Light>().type = LightType::Directional;
    // Six to a row and five rows deep: box 17 stands at x = 2, z = 2. Each brings its own mesh,
    // material and shadow.
    for (int i = 0; i < 30; ++i) {
        MeshRenderer& r = MakeBox("Box", {float(i % 6) - 3.0f, 0.5f, float(i / 6)}, {0.5f, 0.7f, 0.9f, 1.0f},
                                  Shader::kStandard, Vector3(0.6f));
        r.gameObject().AddComponent<BlobShadow>();
    }
    engine::Instantiate(Template("Fountain", [](GameObject& root) {
        ParticleSystem& p = root.AddComponent<ParticleSystem>();
        p.playOnAwake = true;
        p.loop = true;
        // 200 a second living one second settle at about 200 alive. Once births match deaths, the
        // particle storage has no reason to grow.
        p.rateOverTime = 200.0f;
        p.startLifetime = {1.0f, 1.0f};
    }));
    GameObject& canvas = CreateCanvas("Canvas");
    GameObject& label = CreateUIObject("Label", &canvas.transform());
    label.AddComponent<Text>().text = "Steady";
    GameObject& bar = CreateUIObject("Bar", &canvas.transform());
    Image& fill = bar.AddComponent<Image>();
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Radial;

    // Lives on this test's stack, so the engine must let go of it before the test ends.
    CountingStage counting(*renderer);
    harness->engine.SetRenderer(&counting);
    // The fill sweeps, so the geometry changes from frame to frame; a second sweep finds the storage grown.
    auto sweep = [&] {
        for (int frame = 0; frame < 60; ++frame) {
            // Runs through 0.0 to 0.9 six times. The first sweep thus meets every amount the
            // second one uses, and the second can need no larger geometry.
            fill.SetFillAmount(float(frame % 10) / 10.0f);
            harness->Step(1);
        }
    };
    // Clears what may have been counted before, so the check after the first sweep speaks for that
    // sweep alone.
    g_allocations = 0;
    sweep();
    EXPECT_GT(g_allocations.load(), 0) << "the first frames fill the caches (and show that counting works)";
    g_allocations = 0;
    sweep();
    EXPECT_EQ(g_allocations.load(), 0);
    // Guards against an empty success: a frame that drew nothing wouldn't allocate either.
    EXPECT_GT(renderer->counters().particles, 100);
    // Takes the wrapper out again before it is destroyed, as the engine outlives this function and
    // is torn down later.
    harness->engine.SetRenderer(renderer.get());
}

}  // namespace
