#pragma once
// UICellManager: the easing showcase. A grid of cells, each playing one curve on a cube, shown a page at a time
// once the instructions have been tapped away. Space restarts every cube; keypad 1, 2 and 3 show pages 0, 1, 2.
// Column 0 of every row plays EaseLinear for reference; the other cells number the curves consecutively, row by
// row, (nbrColumn - 1) × nbrRow of them per page.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "utility/showcase/UICell.h"

#include <vector>

class UICellManager : public engine::Component {
public:
    // Settings.
    int nbrColumn = 4;
    int nbrRow = 2;
    /// Holds the rows of cells.
    engine::Ref<engine::Transform> labelsContainer;
    /// Builds a UICell object.
    engine::Template cellTemplate;
    /// Holds the cubes.
    engine::Ref<engine::GameObject> world;
    /// Shown before the grid; a tap hides it and builds page 0.
    engine::Ref<engine::GameObject> instructions;

    void Update() override;

    /// Rows "row_<i>" under labelsContainer, columns "col_<j>" in them, a cell in each.
    void BuildPage(int page);
    /// Stops every routine of the runner and destroys the cubes and the grid.
    void DeleteGrid();
    /// The curve of the cell at (row, column) of `page`.
    static int EasingIndex(int row, int column, int page, int nbrColumn, int nbrRow);

    /// The cells of the current grid, in creation order.
    const std::vector<engine::Ref<UICell>>& cells() const { return m_listUICell; }

private:
    std::vector<engine::Ref<UICell>> m_listUICell;
};
