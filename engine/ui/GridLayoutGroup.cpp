#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine::UI {

namespace {
int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}
int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}
} // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns = 0;
    int preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns =
            CeilToInt(static_cast<float>(count) / static_cast<float>(constraintCount_) - 0.001f);
    } else {
        minColumns = 1;
        preferredColumns = CeilToInt(std::sqrt(static_cast<float>(count)));
    }
    const auto padding = static_cast<float>(this->padding().horizontal());
    SetLayoutInputForAxis(
        padding + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
        padding + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilToInt(static_cast<float>(count) / static_cast<float>(constraintCount_) - 0.001f);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        const float width = rectTransform()->rect().width;
        const int columns = std::max(
            1, FloorToInt((width - static_cast<float>(padding().horizontal()) + spacing_.x + 0.001f) /
                          (cellSize_.x + spacing_.x)));
        minRows = CeilToInt(static_cast<float>(count) / static_cast<float>(columns));
    }
    const float space = static_cast<float>(padding().vertical()) +
                        (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    auto children = rectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes only; the places need both axes and are set with the vertical pass.
        for (RectTransform* child : children) {
            child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
            child->SetSizeDelta(cellSize_);
        }
        return;
    }
    const Vector2 size = rectTransform()->rect().size();
    int cellsX = 1;
    int cellsY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        if (count > cellsX) {
            cellsY = count / cellsX + (count % cellsX > 0 ? 1 : 0);
        }
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        if (count > cellsY) {
            cellsX = count / cellsY + (count % cellsY > 0 ? 1 : 0);
        }
    } else {
        cellsX = cellSize_.x + spacing_.x <= 0.0f
                     ? INT_MAX
                     : std::max(1, FloorToInt((size.x - static_cast<float>(padding().horizontal()) +
                                               spacing_.x + 0.001f) /
                                              (cellSize_.x + spacing_.x)));
        cellsY = cellSize_.y + spacing_.y <= 0.0f
                     ? INT_MAX
                     : std::max(1, FloorToInt((size.y - static_cast<float>(padding().vertical()) +
                                               spacing_.y + 0.001f) /
                                              (cellSize_.y + spacing_.y)));
    }
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis = 0;
    int actualX = 0;
    int actualY = 0;
    const int safeCount = std::max(1, count);
    if (startAxis_ == StartAxis::Horizontal) {
        perMainAxis = cellsX;
        actualX = std::clamp(cellsX, 1, safeCount);
        actualY =
            std::clamp(cellsY, 1, CeilToInt(static_cast<float>(count) / static_cast<float>(perMainAxis)));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, safeCount);
        actualX =
            std::clamp(cellsX, 1, CeilToInt(static_cast<float>(count) / static_cast<float>(perMainAxis)));
    }
    const Vector2 required{
        static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
        static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x = 0;
        int y = 0;
        if (startAxis_ == StartAxis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        if (cornerX == 1) {
            x = actualX - 1 - x;
        }
        if (cornerY == 1) {
            y = actualY - 1 - y;
        }
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 0,
                          start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 1,
                          start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
    }
}

} // namespace Engine::UI
