#pragma once
// A paint grid: a fixed cloud of sample points over a paintable surface of the arena, each with its
// normal, recording per point which team's paint covers it and which player painted it last, with
// running totals per team and per player. Every machine holds its own copy and paints it from the same
// shots. The points load from "Levels/<scene>/<grid object>" when the grid is created: inline on a
// headless server, so it is ready before the first shot, and on a worker elsewhere. Until then it has no
// points. Main thread, but Load, which runs on the worker.

#include "engine/core/ClassEvent.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/kdtree/KDTree.h"
#include "engine/math/Vector3.h"
#include "foundation/core/MonoSpawnable.h"
#include "models/utility/Result.h"
#include "paint/grid/PaintGridData.h"
#include "paint/grid/PaintGridSyncMessage.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine {
class Collider;
class Transform;
} // namespace Engine

namespace Vorn::Gameplay::Painting {

class PaintGrid : public SharedUtility::MonoSpawnable<PaintGrid> {
    ENGINE_TYPE("Vorn.Gameplay.Painting.PaintGrid")
public:
    static constexpr int KdTreeMaxPointsPerLeaf = 16;
    static constexpr std::size_t TeamCount = 16;
    static constexpr std::size_t ControllerCount = 256;

    /// Raised after a sync message is applied to a grid.
    static inline Engine::ClassEvent<PaintGrid*, const PaintGridSyncMessage&> OnDeserialized;

    /// A decoded resource with its tree, built over the record's own points.
    struct Loaded {
        PaintGridData data;
        Engine::KDTree tree;
    };

    PaintGrid() = default;
    PaintGrid& operator=(const PaintGrid& other);
    static const Engine::FieldTable& DesignerFields();

    /// "Levels/<active scene>/<this object's name>".
    std::string ResourcePath() const;
    /// Reads the resource and installs it, now or once the worker is done.
    void LoadGrid();
    /// Decodes a resource and builds its tree; touches nothing of the engine, so any thread may run it.
    static Lumio::Utility::Result<Loaded> Load(std::span<const std::uint8_t> bytes);
    /// Installs a loaded record: every point unpainted and owned by nobody.
    void OnLoaded(Loaded loaded);
    /// Forgets the points (a new empty record and tree); values and totals stay.
    void DestroyGrid();
    bool IsLoaded() const { return loaded_; }

    /// False when the point already has the team (or the team or index is out of range); otherwise the
    /// point changes team and both teams' totals follow.
    bool SetTeamValue(std::int32_t index, std::uint8_t teamId);
    bool SetControllerValue(std::int32_t index, std::uint8_t controllerId);

    /// The points carrying `teamValue`, as the late-join message (label absent).
    PaintGridSyncMessage Serialize(std::uint8_t teamValue) const;
    /// Marks every point the message's bitset sets with its team, the totals following. A message for a
    /// grid still loading is kept and applied once the points are in. False, logged and nothing changed,
    /// for a team beyond the grid's sixteen, unknown flags or a bitset shorter than the points.
    bool Deserialize(const PaintGridSyncMessage& message);

    Engine::Vector3 WorldToGridPosition(const Engine::Vector3& position) const;
    Engine::Vector3 WorldToGridNormal(const Engine::Vector3& normal) const;
    Engine::Vector3 GridToWorldPosition(const Engine::Vector3& position) const;
    Engine::Vector3 GridToWorldNormal(const Engine::Vector3& normal) const;
    Engine::Vector3 GridToWorldPosition(std::int32_t index) const;
    Engine::Vector3 GridToWorldNormal(std::int32_t index) const;

    std::uint32_t gridId = 1;
    bool localSpace = false;
    Engine::Ref<Engine::Transform> localSpaceTransform;
    /// Kept for the designer's tools; the game does not read it.
    std::vector<Engine::Ref<Engine::Collider>> targetColliders;

    PaintGridData Data;
    std::vector<std::uint8_t> teamValues;
    std::vector<std::uint8_t> controllerValues;
    std::array<std::int32_t, TeamCount> TeamTotalScores{};
    std::array<std::int32_t, ControllerCount> ControllerTotalScores{};
    Engine::KDTree KdTree;

protected:
    void OnInitialized() override;

private:
    bool Apply(const PaintGridSyncMessage& message);

    std::vector<PaintGridSyncMessage> pending_;
    bool loaded_ = false;
    bool refusedTeamLogged_ = false;
};

} // namespace Vorn::Gameplay::Painting
