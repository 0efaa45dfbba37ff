#pragma once
// Repaints the textures from a grid's values for a player who joined late: one task per received team,
// painted in arrival order, each walking the team's points cell by cell on a cubic lattice and stamping
// once per cell that is full enough. The walk is spread over frames within a time and stamp budget, and
// reads the points' current teams as it goes. Subclasses give the stamp. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "paint/grid/KDQuery.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace Vorn::Gameplay::Painting {

class PaintGrid;

class GridToPaint : public Engine::Behaviour {
public:
    /// One lattice cell of the current task: its box in grid space and the team's points it took.
    struct PaintCell {
        const PaintGrid* grid = nullptr;
        Engine::Vector3 bboxMin;
        Engine::Vector3 bboxMax;
        std::vector<std::int32_t> indexes;
    };

    GridToPaint();
    GridToPaint& operator=(const GridToPaint& other);
    static const Engine::FieldTable& DesignerFields();

    /// Queues the team's points of the grid, in `color`, and starts the loop when it is idle.
    virtual void PaintTeam(PaintGrid& grid, std::uint8_t teamId, const Engine::Color& color);
    bool IsPainting() const { return running_; }
    std::size_t PendingTasks() const { return PaintTask.size(); }

    bool debug = false;
    float cellSize = 0.5f;
    float requiredPaintPercentage = 0.66f;
    float maxComputeMsPerFrame = 3.0f;
    std::int32_t maxPaintCommandsPerFrame = 20;
    /// Engine time before which no task starts.
    float DelayUntil = 0.0f;

protected:
    /// One stamp for a cell full enough.
    virtual void Paint(const PaintCell& cell, const Engine::Color& color) = 0;

private:
    struct Task {
        Engine::Ref<PaintGrid> grid;
        std::uint8_t teamId = 0;
        Engine::Color color;
    };

    Engine::Routine Loop();
    /// Takes the next cell around the first pending point; true when it was stamped.
    bool HandleCell(const PaintGrid& grid, std::uint8_t teamId, const Engine::Color& color, float required);

    KDQuery kdQuery{2048};
    /// Per point of the current task: still to be handled.
    std::vector<char> teamNodes;
    std::size_t remaining_ = 0;
    std::size_t cursor_ = 0;
    std::vector<std::int32_t> queryNodes;
    PaintCell cell_;
    std::deque<Task> PaintTask;
    bool running_ = false;
};

} // namespace Vorn::Gameplay::Painting
