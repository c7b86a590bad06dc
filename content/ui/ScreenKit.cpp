/*
 * Builds the composite widgets of the screens from the kit's primitives. Each builder creates a
 * root object under the given parent, hangs images, texts and children on it, and returns the root
 * for the caller to fill in or show. Children are found by their index, so the order of creation
 * inside a builder is part of its contract. SafeArea differs from the rest: it makes the scaled
 * parent that screens built from the other widgets hang under.
 */
#include "content/ui/ScreenKit.h"

#include "content/ui/ReferenceFrame.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralSprites.h"
#include "engine/ui/RectTransform.h"
#include "utility/helpers/CanvasHelper.h"

#include <algorithm>

namespace content::ui {

namespace {

// Corners round by a share of the short side, up to a fixed radius, so that large panels stay panels.
constexpr float kCornerShare = 0.3f;
constexpr float kMaxCornerRadius = 28.0f;

// The short side decides the radius: 200 x 60 gives 60 * 0.3 = 18, while 520 x 400 would give 120
// and is held at 28. The cap takes over once the short side passes about 93 pixels.
engine::SpritePtr Rounded(engine::Vector2 size) {
    return engine::MakeRoundedRectSprite(int(size.x), int(size.y),
                                         std::min(std::min(size.x, size.y) * kCornerShare, kMaxCornerRadius));
}

}  // namespace

engine::GameObject& ActionButton(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                                 engine::Vector2 offset, engine::Vector2 size, const std::string& caption,
                                 engine::Color color, std::function<void()> onClick) {
    engine::GameObject& object = Element(name, parent, anchor, offset, size);
    // The face must take the pointer, since images let presses through by default; the caption
    // never takes it, so a press on the text still reaches the face.
    engine::Image& face = AddImage(object, Rounded(size), color, true);
    auto& button = object.AddComponent<engine::Button>();
    button.targetGraphic = face;
    // An empty function is not registered, so a button may be built without a call and get one
    // later through onClick.
    if (onClick) button.onClick.Add(std::move(onClick));
    // The font follows the height up to 34: a button 60 high gets int(25.2) = 25. With an empty
    // caption there is no child at all, so child 0 can't be relied on.
    if (!caption.empty())
        Label("Caption", object.transform(), caption, int(std::min(size.y * 0.42f, 34.0f)), kInkColor);
    return object;
}

engine::GameObject& Overlay(const std::string& name, engine::Transform& parent) {
    engine::GameObject& object = engine::CreateUIObject(name, &parent);
    Stretch(object, {0.0f, 0.0f}, {1.0f, 1.0f});
    AddImage(object, nullptr, kDimColor, true);
    // Hidden until its owner activates it; content can be hung under the returned object
    // meanwhile.
    object.SetActive(false);
    return object;
}

engine::GameObject& Box(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                        engine::Vector2 offset, engine::Vector2 size, engine::Color color) {
    engine::GameObject& object = Element(name, parent, anchor, offset, size);
    AddImage(object, Rounded(size), color);
    return object;
}

engine::GameObject& ProgressBar(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                                engine::Vector2 offset, engine::Vector2 size) {
    engine::GameObject& bar = Box(name, parent, anchor, offset, size, kTrackColor);
    engine::GameObject& fill = engine::CreateUIObject("Fill", &bar.transform());
    // The inset of 3 on each side leaves a rim of track visible. The fill's sprite is made 6
    // pixels smaller to match: a 200 x 30 bar has a 194 x 24 fill.
    Stretch(fill, {0.0f, 0.0f}, {1.0f, 1.0f}, 3.0f);
    engine::Image& image = AddImage(fill, Rounded(size - engine::Vector2(6.0f)), kGoColor);
    image.type = engine::ImageType::Filled;
    image.fillMethod = engine::FillMethod::Horizontal;
    image.SetFillAmount(0.0f);
    // Created after the fill, which makes it child 1 and puts it on top.
    Label("Text", bar.transform(), "0/1", int(std::min(size.y * 0.7f, 26.0f)), kInkColor);
    return bar;
}

engine::GameObject& CardFace(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                             engine::SpritePtr frame) {
    engine::GameObject& face = Element(name, parent, {0.5f, 0.5f}, {0.0f, 0.0f}, size);
    AddImage(face, std::move(frame), engine::Color{});
    // Both sides come from the card's width, so the shine stays round on a tall card: 300 x 420
    // gives a 240 pixel disc raised by 42. The portrait's holder shares that centre at 210 pixels.
    engine::GameObject& shine =
        Element("Shine", face.transform(), {0.5f, 0.5f}, {0.0f, size.y * 0.1f}, {size.x * 0.8f, size.x * 0.8f});
    AddImage(shine, engine::MakeCircleSprite(int(size.x * 0.8f)), engine::Color{1.0f, 1.0f, 1.0f, 0.12f});
    const float portrait = size.x * 0.7f;
    engine::GameObject& holder =
        Element("PortraitHolder", face.transform(), {0.5f, 0.5f}, {0.0f, size.y * 0.1f}, {portrait, portrait});
    // Starts without a sprite; it fills its holder, so the holder alone sets its place and size.
    engine::GameObject& image = engine::CreateUIObject("Portrait", &holder.transform());
    Stretch(image, {0.0f, 0.0f}, {1.0f, 1.0f});
    AddImage(image, nullptr, engine::Color{});
    // The pivot sits on the card's top right corner with the anchor, so the offset pushes the
    // badge 8 pixels out past both edges.
    engine::GameObject& badge = Element("Badge", face.transform(), {1.0f, 1.0f}, {8.0f, 8.0f}, {76.0f, 36.0f});
    AddImage(badge, Rounded({76.0f, 36.0f}), engine::Color{0.9f, 0.2f, 0.25f, 1.0f});
    Label("Text", badge.transform(), "NEW", 22, kInkColor);
    badge.SetActive(false);
    return face;
}

// Each text takes half of the row, the caption aligned right and the value left, so they meet at
// the middle whatever their lengths.
engine::GameObject& CaptionRow(const std::string& name, engine::Transform& parent, engine::Vector2 anchor,
                               engine::Vector2 offset, engine::Vector2 size, const std::string& caption,
                               const std::string& value, int fontSize) {
    engine::GameObject& row = Element(name, parent, anchor, offset, size);
    engine::GameObject& left = engine::CreateUIObject("Caption", &row.transform());
    Stretch(left, {0.0f, 0.0f}, {0.5f, 1.0f});
    AddText(left, caption, fontSize, kMutedColor, engine::TextAlignment::Right);
    engine::GameObject& right = engine::CreateUIObject("Value", &row.transform());
    Stretch(right, {0.5f, 0.0f}, {1.0f, 1.0f}, 0.0f);
    AddText(right, value, fontSize, kInkColor, engine::TextAlignment::Left);
    return row;
}

engine::GameObject& SafeArea(engine::Transform& canvas) {
    engine::GameObject& area = engine::CreateUIObject("SafeArea", &canvas);
    engine::FitToSafeArea(*area.GetComponent<engine::RectTransform>());
    // Re-fitted whenever the safe area changes (a phone turned, a window resized); added after the child it
    // looks for.
    if (!canvas.gameObject().GetComponent<PlovanLibrary::Helpers::CanvasHelper>())
        canvas.gameObject().AddComponent<PlovanLibrary::Helpers::CanvasHelper>();
    // Inside it, the screens in reference pixels, scaled to the phone.
    engine::GameObject& frame = engine::CreateUIObject("ReferenceFrame", &area.transform());
    // No layout is set here because the component derives anchors, size and scale from its
    // parent's size. While that size is zero it leaves the frame alone and tries again in
    // LateUpdate.
    frame.AddComponent<ReferenceFrame>();
    return frame;
}

}  // namespace content::ui
