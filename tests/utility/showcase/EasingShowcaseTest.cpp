// The easing showcase: the curve numbering of the grid, the pages it builds, the play/pause button of a cell and
// the cube's movement, straight or along a curve bending right or left.
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "utility/core/EasingTools/Easing.h"
#include "utility/core/RoutineRunner.h"
#include "utility/showcase/EasingEnum.h"
#include "utility/showcase/TransformCube.h"
#include "utility/showcase/UICell.h"
#include "utility/showcase/UICellManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace engine;
using PlovanLibrary::Core::EasingTools::Easing;

// Column 0 repeats curve 0. Elsewhere the index is page × 6 + row × 3 + column, so page 1, row 1,
// column 1 gives 6 + 3 + 1 = 10.
TEST(EasingShowcase, CellsNumberTheCurvesConsecutivelyAcrossRowsAndPagesWithLinearInColumnZero) {
    // Four columns, two rows: 3 × 2 = 6 new curves per page.
    std::vector<int> page0, page1;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 4; ++column) {
            page0.push_back(UICellManager::EasingIndex(row, column, 0, 4, 2));
            page1.push_back(UICellManager::EasingIndex(row, column, 1, 4, 2));
        }
    EXPECT_EQ(page0, (std::vector<int>{0, 1, 2, 3, 0, 4, 5, 6}));
    EXPECT_EQ(page1, (std::vector<int>{0, 7, 8, 9, 0, 10, 11, 12}));
}

TEST(EasingShowcase, EnumeratorsFollowTheEasingFunctionsThenTheSixCurvedOnes) {
    const auto all = Easing::All();
    ASSERT_EQ(all.size(), 31u);
    // The enumerators are matched with the function list by position, so inserting or reordering a
    // function without doing the same in the enum breaks the names here.
    for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(ToString(static_cast<EasingEnum>(i)), all[i].name);
    EXPECT_EQ(ToString(EasingEnum::EaseLinearBezierRight), "EaseLinearBezierRight");
    EXPECT_EQ(ToString(EasingEnum::EaseInCubicBezierLeft), "EaseInCubicBezierLeft");
    // The 31 plain functions take 0 to 30 and the six curved ones 31 to 36, which makes this the
    // last enumerator.
    EXPECT_EQ(static_cast<int>(EasingEnum::EaseInCubicBezierLeft), 36);
    // A value past the last enumerator is printed as its number.
    EXPECT_EQ(ToString(static_cast<EasingEnum>(40)), "40");

    const EasingMove outRight = MoveFor(EasingEnum::EaseOutCubicBezierRight);
    ASSERT_TRUE(outRight.curve.has_value());
    // The first two control points lie at x = 1 for a move to the right, and the left one below
    // starts at x = -1. The sign of x is what decides the side of the bend.
    EXPECT_EQ(outRight.curve->p0(), Vector3(1, 0, 0));
    EXPECT_EQ(outRight.curve->p1(), Vector3(1, 5, 0));
    EXPECT_FLOAT_EQ(outRight.ease(0.5f), Easing::EaseOutCubic(0.5f));
    const EasingMove inLeft = MoveFor(EasingEnum::EaseInCubicBezierLeft);
    EXPECT_EQ(inLeft.curve->p0(), Vector3(-1, 0, 0));
    EXPECT_FLOAT_EQ(inLeft.ease(0.5f), Easing::EaseInCubic(0.5f));
    // 37 is one past the last enumerator. It falls back to a straight, linear move: no curve, and
    // an ease that returns its input.
    const EasingMove beyond = MoveFor(static_cast<EasingEnum>(37));
    EXPECT_FALSE(beyond.curve.has_value());
    EXPECT_FLOAT_EQ(beyond.ease(0.3f), 0.3f);
}

// A showcase scene: a camera looking along +z from z = -10, a canvas with the instructions and the grid's
// container, a world for the cubes, and cells whose anchor and button are their own children.
struct ShowcaseFixture : ::testing::Test {
    test::Harness harness;
    // The source is declared before the input system, which is built with its address, and so also
    // outlives it.
    ScriptedInputSource script;
    InputSystem input{&script};
    GameObject& cameraObject = GameObject::Create("Main Camera");
    GameObject& canvas = CreateCanvas("Canvas");
    GameObject& container = CreateUIObject("Labels", &canvas.transform());
    GameObject& instructions = CreateUIObject("Instructions", &canvas.transform());
    GameObject& world = GameObject::Create("World");
    UICellManager& manager = GameObject::Create("Showcase").AddComponent<UICellManager>();

    ShowcaseFixture() {
        harness.engine.SetInput(&input);
        Input::Use(&input);
        cameraObject.tag = "MainCamera";
        // Standing back from z = 0 puts the plane on which the cubes are placed in front of the
        // camera.
        cameraObject.transform().SetPosition({0, 0, -10});
        cameraObject.AddComponent<Camera>();
        RectTransform& grid = *container.GetComponent<RectTransform>();
        grid.SetAnchors({0, 0}, {1, 1});
        grid.SetSizeDelta({0, 0});

        Template cube("Cube", [](GameObject& c) { c.AddComponent<TransformCube>(); });
        // The cube template is captured by value because this builder is copied into the manager
        // and runs on a later frame, when the constructor's locals are gone.
        Template cell("Cell", [cube](GameObject& c) {
            c.AddComponent<RectTransform>();
            UICell& ui = c.AddComponent<UICell>();
            GameObject& label = GameObject::Create("Label", &c.transform());
            label.AddComponent<RectTransform>();
            ui.label = label.AddComponent<Text>();
            GameObject& anchor = GameObject::Create("Anchor", &c.transform());
            anchor.AddComponent<RectTransform>();
            ui.anchorCube = anchor.transform();
            GameObject& button = GameObject::Create("Button", &c.transform());
            button.AddComponent<RectTransform>();
            ui.btnPlayPause = button.AddComponent<Button>();
            // The two pictures are made as children of the button and not assigned to the cell
            // here. The tests read them back as imgBtnPlay and imgBtnPause.
            for (const char* picture : {"Play", "Pause"})
                GameObject::Create(picture, &button.transform()).AddComponent<Image>();
            ui.cubeTemplate = cube;
        });
        // Three columns and two rows give six cells but only (3 - 1) × 2 = 4 new curves per page,
        // because column 0 is linear in both rows.
        manager.nbrColumn = 3;
        manager.nbrRow = 2;
        manager.labelsContainer = container.transform();
        manager.cellTemplate = cell;
        manager.world = world;
        manager.instructions = instructions;
    }

    // Collects the label texts in the order of the manager's cell list, which runs along a row
    // before moving to the next. Comparing them checks the curve numbering and the cell order at
    // once.
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        for (const auto& cell : manager.cells()) out.push_back(cell->label->text);
        return out;
    }
};

TEST_F(ShowcaseFixture, ATapHidesTheInstructionsAndBuildsPageZero) {
    harness.Step(2);
    EXPECT_TRUE(manager.cells().empty()) << "nothing happens while the instructions show";
    // Two frames have already run, so a tap set for frame 3 falls within the next two.
    script.TapAt(3, {100, 100});
    harness.Step(2);
    EXPECT_FALSE(instructions.activeSelf());
    // Row 0 holds curves 0, 1 and 2, and row 1 holds 0, 3 and 4.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"EaseLinear", "EaseInSine", "EaseOutSine", "EaseLinear",
                                                  "EaseInOutSine", "EaseInQuad"}));
    EXPECT_EQ(container.transform().childCount(), 2);
    const Transform& row1 = container.transform().GetChild(1);
    EXPECT_EQ(row1.gameObject().name, "row_1");
    EXPECT_EQ(row1.GetChild(2).gameObject().name, "col_2");
    // Two rows share the height of the container, so row 1 starts at 1 / 2.
    EXPECT_EQ(row1.gameObject().GetComponent<RectTransform>()->anchorMin(), Vector2(0, 0.5f));
    // There is one cube per cell, and the cubes hang under the world object, not under the cells
    // in the canvas.
    EXPECT_EQ(world.transform().childCount(), 6);

    // Cubes sit on the world's z = 0 plane under their anchors: the left column left of the right one.
    const Vector3 left = manager.cells()[0]->easingCube->transform().position();
    const Vector3 right = manager.cells()[2]->easingCube->transform().position();
    EXPECT_NEAR(left.z, 0.0f, 1e-4f);
    EXPECT_LT(left.x, right.x);
}

TEST_F(ShowcaseFixture, KeypadKeysReplaceTheGridWithAnotherPage) {
    script.TapAt(2, {100, 100});
    // Keypad 2 selects the page with index 1, whose first new curve is 1 × 4 + 1 = 5, EaseOutQuad.
    // The tap comes earlier so that there is a grid to replace.
    script.KeyPressAt(5, Key::Keypad2);
    harness.Step(6);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"EaseLinear", "EaseOutQuad", "EaseInOutQuad", "EaseLinear",
                                                  "EaseInCubic", "EaseOutCubic"}));
    // Six cubes and not twelve: the cubes live outside the grid's container, so clearing the rows
    // alone would leave the old ones behind.
    EXPECT_EQ(world.transform().childCount(), 6) << "the first page's cubes are gone";
    EXPECT_EQ(container.transform().childCount(), 2);
}

TEST_F(ShowcaseFixture, PlayMovesTheCubeUpSevenUnitsAndItsCompletionShowsPlayAgain) {
    script.TapAt(2, {100, 100});
    harness.Step(4);
    UICell& cell = *manager.cells()[1];
    TransformCube& cube = *cell.easingCube;
    // Kept from before the first click as the reference for both the return to the start and the
    // final height.
    const Vector3 start = cube.startPosition();
    EXPECT_TRUE(cell.imgBtnPlay->activeSelf());
    EXPECT_FALSE(cell.imgBtnPause->activeSelf());

    cell.OnClickPlayPause();
    EXPECT_TRUE(cell.isPlaying());
    EXPECT_TRUE(cell.imgBtnPause->activeSelf());
    // Sixty frames are one second of the 2.5 second move, so the cube is still on its way when the
    // next click comes.
    harness.Step(60);
    EXPECT_GT(cube.transform().position().y, start.y);
    cell.OnClickPlayPause();
    EXPECT_FALSE(cell.isPlaying());
    EXPECT_LT(glm::distance(cube.transform().position(), start), 1e-5f) << "stopped and put back";

    // Since the stop put the cube back, this click plays the whole move from the start, and
    // nothing of the interrupted one counts towards the time.
    cell.OnClickPlayPause();
    harness.Step(152);  // 2.5 s at 60 frames a second, plus the completing frame
    EXPECT_FALSE(cell.isPlaying());
    EXPECT_TRUE(cell.imgBtnPlay->activeSelf());
    EXPECT_NEAR(cube.transform().position().y, start.y + 7.0f, 1e-4f);
}

TEST_F(ShowcaseFixture, CurvedMovesBendToTheirSide) {
    script.TapAt(2, {100, 100});
    harness.Step(4);
    TransformCube& cube = *manager.cells()[0]->easingCube;
    const Vector3 start = cube.startPosition();
    // This cell was built for the linear curve. The ease is replaced before the movement starts,
    // so that the new value is the one used.
    cube.easeToUse = EasingEnum::EaseLinearBezierLeft;
    RoutineHandle left = cube.StartMovement();
    // At 60 frames a second, 75 frames are 1.25 seconds, half of the move, where the path is well
    // away from the straight line between its ends.
    harness.Step(75);
    EXPECT_LT(cube.transform().position().x, start.x - 0.1f);
    // The first movement is only halfway. Left running, it would go on moving the same cube
    // alongside the second one.
    PlovanLibrary::Core::RoutineRunner::StopOne(left);
    cube.easeToUse = EasingEnum::EaseLinearBezierRight;
    cube.StartMovement();
    harness.Step(75);
    // Both sides are measured from the start read before the first move, so the result does not
    // depend on where that move was cut off.
    EXPECT_GT(cube.transform().position().x, start.x + 0.1f);
}

}  // namespace
