// Draw order: inside a canvas the hierarchy order, across canvases the sorting order and then the hierarchy.
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;

std::vector<std::string> Names(const std::vector<Graphic*>& graphics) {
    std::vector<std::string> names;
    for (const Graphic* g : graphics) names.push_back(g->gameObject().name);
    return names;
}

TEST(Canvas, GraphicsDrawInHierarchyOrderAndCanvasesBySortingOrder) {
    test::Harness harness;
    GameObject& top = CreateCanvas("Top", 5);  // created first, drawn last
    GameObject& game = CreateCanvas("Game", 0);
    GameObject& lab = CreateCanvas("Lab", 0);
    auto add = [](const char* name, GameObject& parent) -> GameObject& {
        GameObject& go = CreateUIObject(name, &parent.transform());
        go.AddComponent<Image>();
        return go;
    };
    GameObject& panel = add("Panel", game);
    add("Title", panel).AddComponent<Text>();  // an object with two graphics draws them in the order added
    GameObject& hidden = add("Hidden", panel);
    add("InHidden", hidden);
    add("Close", game);
    GameObject& nested = CreateCanvas("Nested");  // a canvas inside another draws in its place there
    nested.transform().SetParent(&panel.transform(), false);
    add("InNested", nested);
    hidden.SetActive(false);
    add("Back", game).transform().SetAsFirstSibling();

    EXPECT_EQ(Names(game.GetComponent<Canvas>()->GraphicsInDrawOrder()),
              (std::vector<std::string>{"Back", "Panel", "Title", "Title", "InNested", "Close"}));

    std::vector<std::string> canvases;
    for (const Canvas* c : Canvas::AllInDrawOrder()) canvases.push_back(c->gameObject().name);
    EXPECT_EQ(canvases, (std::vector<std::string>{"Game", "Lab", "Top"}));
    lab.SetActive(false);
    top.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(Canvas::AllInDrawOrder().size(), 1u);
}

}  // namespace
