/*
 * Builds the showcase scene's interface in code: a title header, gradient samples, a framed render
 * texture, a panel of controls and the virtual joystick. BuildShowcaseCanvas creates one canvas
 * and passes its transform to one builder per region; the builders hang their objects under it and
 * keep no state between calls. The controls get their behaviour from components added here
 * (ValueWave, TapCounter, EffectReplayer, SpinToggle) and linked to the widgets they work on.
 * Three scene objects are looked up by name while building, so they must exist before the canvas
 * does; if one is absent, its link stays unset and the rest is still built.
 */
#include "content/showcase/Showcase.h"

#include "content/showcase/ShowcaseBehaviours.h"
#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VirtualJoystick.h"

#include <string>

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::Transform;
using engine::Vector2;
using ui::AddImage;
using ui::AddText;
using ui::Element;
using ui::Label;
using ui::Stretch;

// Opaque: the renderer then skips the world behind the panels and draws their middles without blending.
constexpr Color kPanel{0.09f, 0.11f, 0.17f, 1.0f};
constexpr Color kInk{0.92f, 0.94f, 1.0f, 1.0f};
constexpr Color kMuted{0.70f, 0.74f, 0.84f, 1.0f};

// Spreads the colours and the alphas evenly over 0 to 1, each list by itself, so the two may
// differ in length: four colours get the anchors 0, 1/3, 2/3 and 1 while two alphas get 0 and 1.
// Both lists need at least two entries, because a single one would divide 0 by 0 and give a NaN
// anchor.
engine::MaterialPtr GradientMaterial(const char* name, std::string_view shader, std::vector<Color> colors,
                                     std::vector<float> alphas) {
    engine::MaterialPtr material = engine::Material::Create(name, std::string(shader));
    std::vector<float> colorAnchors, alphaAnchors;
    for (size_t i = 0; i < colors.size(); ++i) colorAnchors.push_back(float(i) / float(colors.size() - 1));
    for (size_t i = 0; i < alphas.size(); ++i) alphaAnchors.push_back(float(i) / float(alphas.size() - 1));
    // The counts are taken before the vectors are moved into the material, since a moved-from
    // vector no longer reliably reports its old size.
    const float colorCount = float(colors.size());
    const float alphaCount = float(alphas.size());
    material->SetColorArray("_Colors", std::move(colors));
    material->SetFloatArray("_ColorAnchors", std::move(colorAnchors));
    material->SetFloatArray("_Alphas", std::move(alphas));
    material->SetFloatArray("_AlphaAnchors", std::move(alphaAnchors));
    material->SetFloat("_ColorCount", colorCount);
    material->SetFloat("_AlphaCount", alphaCount);
    return material;
}

// Builds the face, the icon and the caption, and hands the caption's Text back through captionOut
// for callers that change the wording later. captionOut is overwritten on every call, so a caller
// that reuses one pointer must read it before making the next button.
engine::Button& MakeButton(const std::string& name, Transform& parent, Vector2 anchor, Vector2 offset,
                           const std::string& caption, engine::SpriteIcon icon, Color color, Text*& captionOut) {
    GameObject& object = Element(name, parent, anchor, offset, {156.0f, 62.0f});
    Image& face = AddImage(object, engine::MakeRoundedRectSprite(156, 62, 18.0f), color, true);
    engine::Button& button = object.AddComponent<engine::Button>();
    button.targetGraphic = face;
    GameObject& mark = Element("Icon", object.transform(), {0.0f, 0.5f}, {12.0f, 0.0f}, {34.0f, 34.0f});
    AddImage(mark, engine::MakeIconSprite(icon, 34), kInk);
    GameObject& text = Element("Caption", object.transform(), {1.0f, 0.5f}, {-8.0f, 0.0f}, {104.0f, 40.0f});
    captionOut = &AddText(text, caption, 24, kInk);
    return button;
}

void BuildHeader(Transform& canvas) {
    GameObject& header = engine::CreateUIObject("Header", &canvas);
    RectTransform& rect = *header.GetComponent<RectTransform>();
    // Anchored to both ends of the top edge, so the header follows the canvas width: the size
    // delta of -20 leaves 10 units free on each side. With the pivot on the top edge, the position
    // of -10 lowers the bar by 10 units.
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({-20.0f, 112.0f});
    rect.SetAnchoredPosition({0.0f, -10.0f});
    AddImage(header, engine::MakeRoundedRectSprite(520, 112, 22.0f), kPanel, true);
    GameObject& title = engine::CreateUIObject(kShowcaseTitle, &header.transform());
    // The title takes the header from 42% of its height up and the subtitle ends at 45%. The two
    // boxes therefore share a strip of 3%, about 3.4 of the 112 units.
    Stretch(title, {0.0f, 0.42f}, {1.0f, 1.0f});
    AddText(title, "Hero Arena Showcase", 44, kTitleColor);
    GameObject& subtitle = engine::CreateUIObject("Subtitle", &header.transform());
    Stretch(subtitle, {0.0f, 0.0f}, {1.0f, 0.45f});
    AddText(subtitle, "meshes \xC2\xB7 materials \xC2\xB7 effects \xC2\xB7 widgets", 22, kMuted);
}

// Shows three gradient shaders on plain images. The two bars differ only in their data and come
// from one table; the glow has its own size and no caption, so it is built separately.
void BuildGradients(Transform& canvas) {
    struct Bar {
        const char* name;
        std::string_view shader;
        std::vector<Color> colors;
        std::vector<float> alphas;
        float y;
    };
    // clang-format off
    const Bar bars[] = {
        {"LinearGradient", engine::Shader::kLinearGradient,
         {{0.95f, 0.25f, 0.25f, 1}, {0.98f, 0.85f, 0.20f, 1}, {0.25f, 0.85f, 0.40f, 1}, {0.25f, 0.50f, 0.95f, 1}},
         {1.0f, 1.0f},
         -134.0f},
        {"LinearAlphaGradient", engine::Shader::kLinearAlphaGradient,
         {{1.0f, 1.0f, 1.0f, 1}, {0.55f, 0.85f, 1.0f, 1}},
         {1.0f, 0.8f, 0.4f, 0.1f, 0.0f},
         -188.0f},
    };
    // clang-format on
    for (const Bar& bar : bars) {
        // The rows are 54 units apart (-134 and -188), which holds a bar of 26 and its caption of
        // 18 with 10 to spare. A further row needs the same step.
        GameObject& object = Element(bar.name, canvas, {0.0f, 1.0f}, {20.0f, bar.y}, {240.0f, 26.0f});
        Image& image = AddImage(object, engine::MakeRoundedRectSprite(240, 26, 13.0f), {1, 1, 1, 1});
        // The table is const, so its vectors are copied into GradientMaterial's by-value
        // parameters, and only those copies are moved from.
        image.material = GradientMaterial(bar.name, bar.shader, bar.colors, bar.alphas);
        GameObject& caption = Element("Caption", object.transform(), {0.0f, 0.0f}, {0.0f, -18.0f}, {240.0f, 18.0f});
        AddText(caption, bar.name, 15, kInk, engine::TextAlignment::Left);
    }
    GameObject& glow = Element("RadialAlphaGradient", canvas, {0.0f, 1.0f}, {270.0f, -128.0f}, {96.0f, 96.0f});
    // There is no sprite here: the round look comes from the material alone. Its three colours sit
    // at 0, 0.5 and 1, its five alphas at 0, 0.25, 0.5, 0.75 and 1, so the glow fades in finer
    // steps than it changes colour.
    Image& halo = AddImage(glow, nullptr, {1, 1, 1, 1});
    halo.material = GradientMaterial("RadialAlphaGradient", engine::Shader::kRadialAlphaGradient,
                                     {{1.0f, 1.0f, 0.85f, 1}, {1.0f, 0.65f, 0.2f, 1}, {0.9f, 0.2f, 0.4f, 1}},
                                     {1.0f, 0.9f, 0.5f, 0.15f, 0.0f});
}

void BuildPortraitFrame(Transform& canvas) {
    GameObject& frame = Element("Portrait Frame", canvas, {1.0f, 1.0f}, {-14.0f, -128.0f}, {176.0f, 196.0f});
    AddImage(frame, engine::MakeRoundedRectSprite(176, 196, 16.0f), kPanel);
    GameObject& picture = Element("Portrait", frame.transform(), {0.5f, 1.0f}, {0.0f, -8.0f}, {160.0f, 160.0f});
    Image& image = AddImage(picture, nullptr, {1, 1, 1, 1});
    // The picture is linked once, while the canvas is built. Without the object or its
    // RenderTexture the image keeps its null sprite, and the frame and caption still appear.
    if (GameObject* eye = GameObject::Find("Portrait Camera"))
        if (auto* target = eye->GetComponent<engine::RenderTexture>()) image.sprite = target->sprite();
    GameObject& caption = Element("Caption", frame.transform(), {0.5f, 0.0f}, {0.0f, 4.0f}, {160.0f, 22.0f});
    AddText(caption, "render texture", 16, kMuted);
}

// Fills the bottom panel from the top down: slider and dial, the row of three buttons, then the
// text samples. ValueWave sits on the panel itself and is given the slider, the arc and the
// percentage label, so one component holds all three displays of the value.
void BuildControls(Transform& canvas) {
    GameObject& panel = engine::CreateUIObject("Controls", &canvas);
    RectTransform& rect = *panel.GetComponent<RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta({-20.0f, 300.0f});
    rect.SetAnchoredPosition({0.0f, 10.0f});
    AddImage(panel, engine::MakeRoundedRectSprite(520, 300, 24.0f), kPanel, true);
    Transform& p = panel.transform();

    // The slider: a track, and a fill the slider stretches over its value.
    GameObject& slider = Element("Slider", p, {0.0f, 1.0f}, {24.0f, -40.0f}, {300.0f, 26.0f});
    AddImage(slider, engine::MakeRoundedRectSprite(300, 26, 13.0f), {0.25f, 0.28f, 0.38f, 1.0f});
    GameObject& fill = engine::CreateUIObject("Fill", &slider.transform());
    fill.GetComponent<RectTransform>()->SetSizeDelta({0.0f, 0.0f});  // exactly the span the slider gives it
    AddImage(fill, engine::MakeRoundedRectSprite(300, 26, 13.0f), {0.35f, 0.85f, 0.50f, 1.0f});
    auto& bar = slider.AddComponent<engine::Slider>();
    bar.fillRect = fill.GetComponent<RectTransform>();
    // Set after fillRect, so that the slider already knows its fill when the first value arrives.
    bar.SetValue(0.0f);
    GameObject& sliderCaption = Element("Caption", p, {0.0f, 1.0f}, {24.0f, -10.0f}, {300.0f, 26.0f});
    Label("Text", sliderCaption.transform(), "Slider and radial fill", 20, kInk, engine::TextAlignment::Left);

    // The radial fill: a ring track under a disc filled clockwise from the top, with the value in it.
    GameObject& dial = Element("Radial Fill", p, {1.0f, 1.0f}, {-24.0f, -14.0f}, {112.0f, 112.0f});
    AddImage(dial, engine::MakeRingSprite(112, 10.0f), {0.25f, 0.28f, 0.38f, 1.0f});
    GameObject& arc = engine::CreateUIObject("Arc", &dial.transform());
    Stretch(arc, {0.0f, 0.0f}, {1.0f, 1.0f});
    // The arc uses the same ring sprite as the track and is stretched over it, so the filled part
    // covers the track exactly. The label is created after the arc and is drawn over it.
    Image& arcImage = AddImage(arc, engine::MakeRingSprite(112, 10.0f), {0.98f, 0.70f, 0.25f, 1.0f});
    arcImage.type = engine::ImageType::Filled;
    arcImage.fillMethod = engine::FillMethod::Radial;
    Text& percent = Label("Value", dial.transform(), "0%", 28, kInk);
    auto& wave = panel.AddComponent<ValueWave>();
    wave.slider = bar;
    wave.radialFill = arcImage;
    wave.label = percent;

    // Buttons that react: a counter, the burst, and a switch for the spinning meshes.
    Text* caption = nullptr;
    // One caption pointer serves all three MakeButton calls. The first two results are dropped;
    // the pause button is made last, so the pointer holds its caption when SpinToggle takes it.
    engine::Button& tap = MakeButton("Tap Button", p, {0.0f, 0.0f}, {18.0f, 108.0f}, "Tap me", engine::SpriteIcon::Star,
                                     {0.30f, 0.50f, 0.95f, 1.0f}, caption);
    GameObject& countLabel = Element("Tap Count", p, {0.0f, 0.0f}, {18.0f, 76.0f}, {156.0f, 26.0f});
    Text& count = Label("Text", countLabel.transform(), "Taps: 0", 20, kMuted);
    tap.gameObject().AddComponent<TapCounter>().label = count;

    engine::Button& burst = MakeButton("Burst Button", p, {0.5f, 0.0f}, {0.0f, 108.0f}, "Burst",
                                       engine::SpriteIcon::Play, {0.85f, 0.35f, 0.60f, 1.0f}, caption);
    auto& replay = burst.gameObject().AddComponent<EffectReplayer>();
    // The component is added whether or not the scene has this object; if it has none, effect
    // stays unset. The pause button treats its own lookup the same way.
    if (GameObject* effect = GameObject::Find("Burst")) replay.effect = effect->GetComponent<engine::ParticleSystem>();
    replay.interval = 2.5f;

    engine::Button& pause = MakeButton("Pause Button", p, {1.0f, 0.0f}, {-18.0f, 108.0f}, "Pause",
                                       engine::SpriteIcon::Pause, {0.30f, 0.70f, 0.55f, 1.0f}, caption);
    auto& toggle = pause.gameObject().AddComponent<SpinToggle>();
    if (GameObject* kinds = GameObject::Find("Mesh Kinds")) toggle.root = kinds->transform();
    // MakeButton has set the pointer by now, so the nullptr it started with is never dereferenced.
    toggle.label = *caption;

    // Text at several sizes.
    const int sizes[] = {14, 20, 28, 40};
    // Left edges matched by index to sizes, so both arrays and the loop bound must change
    // together. The steps grow with the text (74, 100, 134). The boxes are 150 wide and overlap
    // their neighbours, which does not show while each short text is left-aligned.
    const float lefts[] = {22.0f, 96.0f, 196.0f, 330.0f};
    for (int i = 0; i < 4; ++i) {
        GameObject& sample =
            Element("Size " + std::to_string(sizes[i]), p, {0.0f, 0.0f}, {lefts[i], 16.0f}, {150.0f, 50.0f});
        Label("Text", sample.transform(), std::to_string(sizes[i]) + " px", sizes[i], kInk,
              engine::TextAlignment::Left);
    }
}

// The hint is a fixed picture, separate from the joystick made after it. Its offset of 322 clears
// the controls panel, whose top is at 10 + 300 = 310; a taller panel needs a higher hint.
void BuildJoystick(Transform& canvas) {
    // Where the stick appears when a press lands on no button: shown as a faint ring until then.
    GameObject& hint = Element("Joystick Hint", canvas, {0.0f, 0.0f}, {16.0f, 322.0f}, {110.0f, 110.0f});
    AddImage(hint, engine::MakeRingSprite(110, 6.0f), {1.0f, 1.0f, 1.0f, 0.35f});
    GameObject& hintText = Element("Text", hint.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {110.0f, 40.0f});
    Label("Text", hintText.transform(), "drag", 18, {1.0f, 1.0f, 1.0f, 0.6f});

    GameObject& stick = engine::CreateVirtualJoystick(canvas);
    auto* joystick = stick.GetComponent<engine::VirtualJoystick>();
    // Either image may be missing and is checked, while the joystick component is used unchecked:
    // CreateVirtualJoystick has to have put one on the object it returns.
    if (joystick->baseImage) joystick->baseImage->sprite = engine::MakeRingSprite(200, 10.0f);
    if (joystick->handleImage) joystick->handleImage->sprite = engine::MakeCircleSprite(90);
}

}  // namespace

// The regions at the top are kept apart by their offsets: the header ends 10 + 112 = 122 units
// below the edge, the glow and the portrait frame start at 128 and the bars at 134. A higher
// header means moving all of them.
void BuildShowcaseCanvas() {
    GameObject& canvas = engine::CreateCanvas("Showcase Canvas");
    Transform& root = canvas.transform();
    BuildJoystick(root);  // first, so that everything else is drawn over the stick's area
    BuildHeader(root);
    BuildGradients(root);
    BuildPortraitFrame(root);
    BuildControls(root);
}

}  // namespace content
