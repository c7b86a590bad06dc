#include "engine/ui/Canvas.h"

#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {
namespace {

// Depth-first over the active part of a subtree, parent before children.
template <class Visit>
void VisitActive(const Transform& t, Visit& visit) {
    if (!t.gameObject().activeInHierarchy()) return;
    visit(t.gameObject());
    for (const Transform* child : t.children()) VisitActive(*child, visit);
}

// Sibling indices from the scene root down to `t`: comparing two of these orders objects as a depth-first
// walk of the whole scene would meet them.
std::vector<int> HierarchyPath(const Transform& t) {
    std::vector<int> path;
    for (const Transform* at = &t; at; at = at->parent()) path.push_back(at->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

Vector2 ScreenSize() { return Vector2(float(Screen::width), float(Screen::height)); }

}  // namespace

// `parent` is the rectangle of t's parent, or nullptr when the parent has none (t then lays out in the screen,
// its corner at the parent's origin).
void Canvas::LayOut(const Transform& t, const RectTransform::Rect* parent) {
    if (!t.gameObject().activeSelf()) return;
    const RectTransform* element = t.gameObject().GetComponent<RectTransform>();
    const RectTransform::Rect screen{Vector2(0.0f), ScreenSize()};
    const RectTransform::Rect& within = parent ? *parent : screen;
    RectTransform::Rect rect;
    if (element) {
        element->SyncIn(within);
        rect = element->RectIn(within);
    }
    for (const Transform* child : t.children()) LayOut(*child, element ? &rect : nullptr);
}

RectTransform* Canvas::rectTransform() const { return gameObject().GetComponent<RectTransform>(); }

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

ScreenRect Canvas::pixelRect() { return {0.0f, 0.0f, float(Screen::width), float(Screen::height)}; }

std::vector<RectTransform*> Canvas::ElementsInDrawOrder() const {
    std::vector<RectTransform*> out;
    auto visit = [&](const GameObject& go) {
        if (RectTransform* r = go.GetComponent<RectTransform>()) out.push_back(r);
    };
    VisitActive(transform(), visit);
    return out;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> out;
    auto visit = [&](const GameObject& go) {
        for (Graphic* g : go.GetComponents<Graphic>())
            if (g->enabled()) out.push_back(g);
    };
    VisitActive(transform(), visit);
    return out;
}

std::vector<Canvas*> Canvas::AllInDrawOrder() {
    struct Entry {
        Canvas* canvas;
        std::vector<int> path;
    };
    std::vector<Entry> entries;
    for (Canvas* c : s_live)
        if (c->isActiveAndEnabled() && c->isRootCanvas()) entries.push_back({c, HierarchyPath(c->transform())});
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder) return a.canvas->sortingOrder < b.canvas->sortingOrder;
        return a.path < b.path;
    });
    std::vector<Canvas*> out;
    out.reserve(entries.size());
    for (const Entry& e : entries) out.push_back(e.canvas);
    return out;
}

void Canvas::OnEnable() {
    s_live.push_back(this);
    PlaceOnScreen();
}

void Canvas::PlaceOnScreen() const {
    // Game code may write its widgets' Transforms in world pixels; that holds only once the canvas is in place.
    if (const RectTransform* rect = rectTransform()) rect->UpdateLayout();
}

void Canvas::UpdateLayout() const {
    PlaceOnScreen();
    if (!gameObject().activeInHierarchy()) return;
    // One walk down the active part, each rectangle handed to its children: asking every element for its
    // parent's rectangle would climb to the canvas again for each of them, which cost most of the pass.
    const RectTransform* own = rectTransform();
    if (own) own->Sync();
    const RectTransform::Rect rect = own ? own->rect() : RectTransform::Rect{Vector2(0.0f), ScreenSize()};
    for (const Transform* child : transform().children()) LayOut(*child, own ? &rect : nullptr);
}

void Canvas::UpdateAllLayouts() {
    const std::vector<Canvas*> live = s_live;  // a canvas may be switched off while its widgets are placed
    for (const Canvas* c : live)
        if (c->isRootCanvas()) c->UpdateLayout();
}

void Canvas::OnDisable() { std::erase(s_live, this); }

GameObject& CreateCanvas(std::string name, int sortingOrder) {
    GameObject& object = CreateUIObject(std::move(name), nullptr);
    object.AddComponent<Canvas>().sortingOrder = sortingOrder;
    return object;
}

void FitToSafeArea(RectTransform& rect) {
    const ScreenRect screen = Canvas::pixelRect();
    if (screen.width <= 0.0f || screen.height <= 0.0f) return;
    const ScreenRect& area = Screen::safeArea;
    rect.SetAnchors(
        {(area.x - screen.x) / screen.width, (area.y - screen.y) / screen.height},
        {(area.x + area.width - screen.x) / screen.width, (area.y + area.height - screen.y) / screen.height});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace engine
