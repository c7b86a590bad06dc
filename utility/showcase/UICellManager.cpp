/*
 * Runs the showcase from mouse and keyboard: while the instructions are active only a click
 * counts, and it builds page 0; after that, keys restart the cubes or switch the page. BuildPage
 * creates rows, columns and cells and lists the cells in m_listUICell, which the space key walks.
 * It only adds, so DeleteGrid has to run first when a grid already exists.
 */
#include "utility/showcase/UICellManager.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "utility/core/RoutineRunner.h"

#include <string>

namespace {

// Stretched over its anchors exactly: no offset, no extra size.
void Stretch(engine::RectTransform& rect, engine::Vector2 anchorMin, engine::Vector2 anchorMax) {
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta(engine::Vector2(0.0f));
    rect.SetAnchoredPosition(engine::Vector2(0.0f));
}

void DestroyChildren(engine::Transform& parent) {
    for (engine::Transform* child : parent.children()) engine::Destroy(child->gameObject());
}

}  // namespace

void UICellManager::Update() {
    if (instructions && instructions->activeSelf()) {
        if (engine::Input::GetMouseButtonDown(0)) {
            instructions->SetActive(false);
            BuildPage(0);
        }
        // Returning here also keeps the click that builds page 0 from sharing its frame with a key
        // press.
        return;
    }
    if (engine::Input::GetKeyDown(engine::Key::Space)) {
        // Movements under way are stopped first, as otherwise two routines would drive the same
        // cube.
        PlovanLibrary::Core::RoutineRunner::StopAll();
        for (const engine::Ref<UICell>& cell : m_listUICell)
            if (cell && cell->easingCube) cell->easingCube->StartMovement();
    }
    const engine::Key pageKeys[] = {engine::Key::Keypad1, engine::Key::Keypad2, engine::Key::Keypad3};
    for (int page = 0; page < 3; ++page) {
        if (!engine::Input::GetKeyDown(pageKeys[page])) continue;
        DeleteGrid();
        BuildPage(page);
        break;
    }
}

int UICellManager::EasingIndex(int row, int column, int page, int nbrColumn, int nbrRow) {
    if (column == 0) return 0;
    // With 4 columns and 2 rows, page 0 holds 1 to 3 in row 0, and row 1 begins at 1 + 4 + 0 - 1 =
    // 4. Page 1 begins at 1 + 0 + 3 * 1 * 2 = 7.
    return column + row * nbrColumn + (nbrColumn - 1) * page * nbrRow - (row > 0 ? 1 : 0);
}

void UICellManager::BuildPage(int page) {
    if (!labelsContainer || !world || !cellTemplate) return;
    for (int i = 0; i < nbrRow; ++i) {
        engine::GameObject& row = engine::CreateUIObject("row_" + std::to_string(i), labelsContainer.get());
        Stretch(*row.GetComponent<engine::RectTransform>(), {0.0f, float(i) / float(nbrRow)},
                {1.0f, float(i + 1) / float(nbrRow)});
        for (int j = 0; j < nbrColumn; ++j) {
            engine::GameObject& column = engine::CreateUIObject("col_" + std::to_string(j), &row.transform());
            Stretch(*column.GetComponent<engine::RectTransform>(), {float(j) / float(nbrColumn), 0.0f},
                    {float(j + 1) / float(nbrColumn), 1.0f});
            engine::GameObject& cellObject = engine::Instantiate(cellTemplate, &column.transform());
            UICell* cell = cellObject.GetComponent<UICell>();
            // An object without a UICell stays in the grid but is neither listed nor given a cube.
            if (!cell) continue;
            m_listUICell.emplace_back(cell);
            cell->Init(EasingIndex(i, j, page, nbrColumn, nbrRow), world->transform());
        }
    }
}

void UICellManager::DeleteGrid() {
    // Routines stop before the cubes go, so none is left moving a destroyed transform.
    PlovanLibrary::Core::RoutineRunner::StopAll();
    if (world) DestroyChildren(world->transform());
    if (labelsContainer) DestroyChildren(*labelsContainer);
    // The destroyed cells must not be driven by the space key any more.
    m_listUICell.clear();
}
