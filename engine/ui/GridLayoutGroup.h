#pragma once
// Children in a grid of equal cells, filled row by row (or column by column) from a chosen corner; the
// number of columns or rows is fixed or follows the space.

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

#include <cstdint>

namespace Engine::UI {

class GridLayoutGroup : public LayoutGroup {
    ENGINE_TYPE("Engine.UI.GridLayoutGroup")
public:
    enum class Corner : std::int32_t { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class StartAxis : std::int32_t { Horizontal = 0, Vertical = 1 };
    enum class Constraint : std::int32_t { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    GridLayoutGroup() = default;

    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner) { startCorner_ = corner; }
    StartAxis startAxis() const { return startAxis_; }
    void SetStartAxis(StartAxis axis) { startAxis_ = axis; }
    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(const Vector2& size) { cellSize_ = size; }
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(const Vector2& spacing) { spacing_ = spacing; }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) { constraint_ = constraint; }
    /// At least 1.
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int count) { constraintCount_ = count < 1 ? 1 : count; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);

    Corner startCorner_ = Corner::UpperLeft;
    StartAxis startAxis_ = StartAxis::Horizontal;
    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

} // namespace Engine::UI
