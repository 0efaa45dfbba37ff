/*
 * Turns a grid's stored team values back into paint, a few stamps per frame. PaintTeam queues a
 * task, and a single coroutine, Loop, works through the queue: it flags the team's points, then
 * calls HandleCell until no flag is left. Each HandleCell call claims the points of one cell and
 * hands the cell to the subclass's Paint if enough were claimed. The flags, their count and the
 * cursor belong to the task at the front, so only one loop may run at a time.
 */
#include "paint/grid/GridToPaint.h"

#include "engine/core/Time.h"
#include "foundation/core/Stopwatch.h"
#include "paint/grid/PaintGrid.h"

#include <cmath>

namespace Vorn::Gameplay::Painting {
namespace {

constexpr const char* TimerName = "GridToPaint";

float Axis(const Engine::Vector3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

} // namespace

GridToPaint::GridToPaint() {
    queryNodes.reserve(64);
    cell_.indexes.reserve(64);
}

// Takes over the designer fields only; the queue, the loop's state and DelayUntil stay as they
// were in the object assigned to.
GridToPaint& GridToPaint::operator=(const GridToPaint& other) {
    Behaviour::operator=(other);
    debug = other.debug;
    cellSize = other.cellSize;
    requiredPaintPercentage = other.requiredPaintPercentage;
    maxComputeMsPerFrame = other.maxComputeMsPerFrame;
    maxPaintCommandsPerFrame = other.maxPaintCommandsPerFrame;
    return *this;
}

const Engine::FieldTable& GridToPaint::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("debug", &GridToPaint::debug)
                                  .Field("cellSize", &GridToPaint::cellSize)
                                  .Field("requiredPaintPercentage", &GridToPaint::requiredPaintPercentage)
                                  .Field("maxComputeMsPerFrame", &GridToPaint::maxComputeMsPerFrame)
                                  .Field("maxPaintCommandsPerFrame", &GridToPaint::maxPaintCommandsPerFrame);
    return table;
}

void GridToPaint::PaintTeam(PaintGrid& grid, std::uint8_t teamId, const Engine::Color& color) {
    PaintTask.push_back({Engine::Ref<PaintGrid>(&grid), teamId, color});
    // The flag is set before the start, so a loop that reached its end inside StartCoroutine would
    // still leave it false.
    if (!running_) {
        running_ = true;
        StartCoroutine(Loop());
    }
}

Engine::Routine GridToPaint::Loop() {
    const auto delayed = [this] { return Engine::Time::time() < DelayUntil; };
    while (delayed()) {
        co_await Engine::NextFrame{};
    }
    double frameStart = SharedUtility::Stopwatch::NowMilliseconds();
    std::int32_t stamps = 0;
    while (!PaintTask.empty()) {
        while (delayed()) {
            co_await Engine::NextFrame{};
        }
        const Task task = PaintTask.front();
        const PaintGrid* grid = task.grid.Get();
        if (grid != nullptr) {
            SharedUtility::Stopwatch::Start(TimerName);
            // With cellSize 0.5 and spacing 0.2, c is 2.5 and required is 0.66 * 2.5 * 2 = 3.3, so
            // a cell needs 4 points. A spacing of zero gives 0, and one claimed point is then
            // enough.
            const float c = grid->Data.spacing > 0.0f ? cellSize / grid->Data.spacing : 0.0f;
            const float required = requiredPaintPercentage * c * std::floor(c);
            teamNodes.assign(grid->teamValues.size(), 0);
            remaining_ = 0;
            cursor_ = 0;
            for (std::size_t i = 0; i < grid->teamValues.size(); ++i) {
                if (grid->teamValues[i] == task.teamId) {
                    teamNodes[i] = 1;
                    ++remaining_;
                }
            }
            // remaining_ equals the number of flags still set, and each HandleCell call clears at
            // least its seed's flag, so the walk ends.
            while (remaining_ > 0) {
                if (SharedUtility::Stopwatch::NowMilliseconds() - frameStart > maxComputeMsPerFrame ||
                    stamps > maxPaintCommandsPerFrame) {
                    co_await Engine::NextFrame{};
                    frameStart = SharedUtility::Stopwatch::NowMilliseconds();
                    stamps = 0;
                    grid = task.grid.Get();
                    if (grid == nullptr) { // the arena went away under the task
                        break;
                    }
                }
                if (HandleCell(*grid, task.teamId, task.color, required)) {
                    ++stamps;
                }
            }
            SharedUtility::Stopwatch::End(TimerName, true);
        }
        // Popped only once it is done, so PendingTasks also counts the task in progress.
        PaintTask.pop_front();
    }
    running_ = false;
}

bool GridToPaint::HandleCell(const PaintGrid& grid, std::uint8_t teamId, const Engine::Color& color,
                             float required) {
    queryNodes.clear();
    // The scan has no bound of its own and relies on remaining_ > 0. Flags are only cleared during
    // a task, so none is left behind the cursor.
    while (teamNodes[cursor_] == 0) {
        ++cursor_;
    }
    const auto seed = static_cast<std::int32_t>(cursor_);
    const Engine::Vector3& at = grid.Data.points[cursor_];
    const float half = cellSize * 0.5f;
    Engine::Vector3 centre;
    // With cellSize 0.5, a coordinate of 0.6 gives 1.2, rounds to 1 and puts the centre at 0.5, so
    // the box runs from 0.25 to 0.75.
    for (int axis = 0; axis < 3; ++axis) {
        // Halves go to the even neighbour, as everywhere the lattice is drawn.
        const float value = std::nearbyint(Axis(at, axis) / cellSize) * cellSize;
        (axis == 0 ? centre.x : axis == 1 ? centre.y : centre.z) = value;
    }
    cell_.grid = &grid;
    cell_.bboxMin = centre - Engine::Vector3(half, half, half);
    cell_.bboxMax = cell_.bboxMin + Engine::Vector3(cellSize, cellSize, cellSize);
    cell_.indexes.clear();
    kdQuery.Interval(grid.KdTree, cell_.bboxMin, cell_.bboxMax, queryNodes);
    for (const std::int32_t index : queryNodes) {
        const auto i = static_cast<std::size_t>(index);
        // The box includes its faces, so a point on a shared face is found from both cells; the
        // flag lets only the first one count it.
        if (grid.teamValues[i] == teamId && teamNodes[i] != 0) {
            teamNodes[i] = 0;
            --remaining_;
            cell_.indexes.push_back(index);
        }
    }
    // Without this the cursor would stay on the same seed and the task would never finish.
    if (teamNodes[static_cast<std::size_t>(seed)] != 0) { // repainted since the task began
        teamNodes[static_cast<std::size_t>(seed)] = 0;
        --remaining_;
    }
    // The claimed points are already unflagged, so a cell that falls short is dropped for this
    // task and not tried again.
    if (cell_.indexes.empty() || static_cast<float>(cell_.indexes.size()) < required) {
        return false;
    }
    Paint(cell_, color);
    return true;
}

} // namespace Vorn::Gameplay::Painting
