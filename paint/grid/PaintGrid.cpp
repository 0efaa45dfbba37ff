/*
 * Loads a grid's points, keeps the team and controller of each, and exchanges team coverage as
 * bitsets. LoadGrid decodes the resource through Load, and OnLoaded installs the result, resets
 * the values and then applies the sync messages that Deserialize had queued. Painting and sync
 * both change teams through SetTeamValue, which moves one point between two totals at a time, so
 * the totals follow the values without a recount. The conversions at the end take positions and
 * normals between world space and the grid's own space.
 */
#include "paint/grid/PaintGrid.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/storage/WorkerTasks.h"
#include "foundation/tools/ToolsInvoke.h"
#include "models/utility/Compression.h"
#include "netcode/NetworkServer.h"
#include "paint/grid/PaintGridDataCodec.h"

#include <memory>
#include <optional>
#include <utility>

namespace Vorn::Gameplay::Painting {
namespace {

// Bitsets of grids with more points than this travel deflated.
constexpr std::size_t CompressAbove = 2048;

} // namespace

// Copies the designer's settings only. Points, tree, values, totals and queued messages stay those
// of the target, so a copied grid still has to load its own resource.
PaintGrid& PaintGrid::operator=(const PaintGrid& other) {
    MonoSpawnable::operator=(other);
    gridId = other.gridId;
    localSpace = other.localSpace;
    localSpaceTransform = other.localSpaceTransform;
    targetColliders = other.targetColliders;
    return *this;
}

const Engine::FieldTable& PaintGrid::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("gridId", &PaintGrid::gridId)
                                  .Field("localSpace", &PaintGrid::localSpace)
                                  .Field("localSpaceTransform", &PaintGrid::localSpaceTransform)
                                  .Field("targetColliders", &PaintGrid::targetColliders);
    return table;
}

std::string PaintGrid::ResourcePath() const {
    return "Levels/" + Engine::SceneManager::GetActiveScene().name() + "/" + gameObject()->name();
}

void PaintGrid::OnInitialized() {
    LoadGrid();
}

void PaintGrid::LoadGrid() {
    const std::string path = ResourcePath();
    const auto* asset = Engine::Resources::Load<Engine::TextAsset>(path);
    if (asset == nullptr) {
        Engine::Debug::LogError("PaintGrid: no grid resource at " + path);
        return;
    }
    // Holds the path by value, because on the worker route it is called after LoadGrid has
    // returned.
    const auto report = [path](const Lumio::Utility::Error& error) {
        Engine::Debug::LogError("PaintGrid: the grid resource at " + path +
                                " does not read: " + error.message);
    };
    if (Netcode::NetworkServer::IsHeadless() || !Engine::Application::isPlaying()) {
        auto loaded = Load(asset->bytes());
        if (loaded.IsOk()) {
            OnLoaded(std::move(loaded).Value());
        } else {
            report(loaded.GetError());
        }
        return;
    }
    // The slot is shared by the job that fills it and the completion that reads it, so it outlives
    // this call. It starts empty, which lets the completion tell a missing result from a failed
    // one.
    auto result = std::make_shared<std::optional<Lumio::Utility::Result<Loaded>>>();
    Engine::WorkerTasks::Run([bytes = asset->bytes(), result] { result->emplace(Load(bytes)); },
                             [self = Engine::Ref<PaintGrid>(this), result, report] {
                                 // The grid may have been destroyed while the worker was busy; the
                                 // result is then dropped.
                                 if (self == nullptr || !result->has_value()) {
                                     return;
                                 }
                                 if (result->value().IsOk()) {
                                     self->OnLoaded(std::move(*result).value().Value());
                                 } else {
                                     report(result->value().GetError());
                                 }
                             });
}

Lumio::Utility::Result<PaintGrid::Loaded> PaintGrid::Load(std::span<const std::uint8_t> bytes) {
    auto decoded = PaintGridDataCodec::Decode(bytes);
    if (!decoded.IsOk()) {
        return decoded.GetError();
    }
    Loaded loaded{std::move(decoded).Value(), {}};
    // try_emplace adds an empty set only where the record has none, so both tags can be looked up
    // afterwards and sets that were read stay as they are.
    loaded.data.tags.try_emplace(PaintTag::NoSwim);
    loaded.data.tags.try_emplace(PaintTag::NoJump);
    loaded.tree.Build(loaded.data.points, KdTreeMaxPointsPerLeaf);
    return loaded;
}

void PaintGrid::OnLoaded(Loaded loaded) {
    Data = std::move(loaded.data);
    KdTree = std::move(loaded.tree);
    // The tree was built over the points inside the loaded record. They now live in Data, so the
    // tree has to be pointed there, and only after Data has been assigned.
    KdTree.Rebind(Data.points);
    const std::size_t count = Data.points.size();
    teamValues.assign(count, 0);
    controllerValues.assign(count, 0);
    // Value 0 means unpainted and is counted like a team: a fresh grid of 100 points starts with
    // 100 in slot 0.
    TeamTotalScores[0] = static_cast<std::int32_t>(count);
    ControllerTotalScores[0] = static_cast<std::int32_t>(count);
    // Set before the queue is applied, so a listener of OnDeserialized that calls Deserialize goes
    // straight to Apply and does not add to the queue.
    loaded_ = true;
    // Sync messages that came in while the points were loading.
    std::vector<PaintGridSyncMessage> waiting = std::move(pending_);
    // A moved-from vector has unspecified contents; clearing it makes the queue certainly empty.
    pending_.clear();
    for (const PaintGridSyncMessage& message : waiting) {
        Apply(message);
    }
}

// Packs one bit per point, lowest bit first: point 10 is bit 2 of byte 1. Apply reads the same
// layout, so the two must change together.
PaintGridSyncMessage PaintGrid::Serialize(std::uint8_t teamValue) const {
    const std::size_t count = teamValues.size();
    // Rounds up to whole bytes: 8 points take one byte and 9 take two. An empty grid still sends
    // one zero byte, and Apply expects the same length.
    std::vector<std::uint8_t> bits(count == 0 ? 1 : (count - 1) / 8 + 1, 0);
    for (std::size_t i = 0; i < count; ++i) {
        if (teamValues[i] == teamValue) {
            bits[i / 8] = static_cast<std::uint8_t>(bits[i / 8] | (1U << (i % 8)));
        }
    }
    PaintGridSyncMessage message;
    message.gridId = gridId;
    message.teamValue = teamValue;
    // The same as count > CompressAbove: 2048 points go out as 256 plain bytes, while 2049 are the
    // first to be deflated.
    if (count > 0 && count - 1 >= CompressAbove) {
        message.flags = PaintGridSyncMessage::CompressDeflate;
        message.payload = Lumio::Shared::Utility::Compression::CompressDeflate(bits, false);
    } else {
        message.payload = std::move(bits);
    }
    return message;
}

bool PaintGrid::Deserialize(const PaintGridSyncMessage& message) {
    if (!loaded_) {
        // True here means accepted, not applied. The checks in Apply run once the points are in,
        // so a message that fails them is logged only then.
        pending_.push_back(message);
        pending_.back().UnlockDisposal();
        return true;
    }
    return Apply(message);
}

// All checks come before the first SetTeamValue, so a refused message leaves the grid as it was.
bool PaintGrid::Apply(const PaintGridSyncMessage& message) {
    const std::string where = "PaintGrid: sync message for grid " + std::to_string(gridId) + " team " +
                              std::to_string(message.teamValue) + " dropped: ";
    if (message.teamValue >= TeamCount) {
        Engine::Debug::LogError(where + "the grid holds " + std::to_string(TeamCount) + " teams");
        return false;
    }
    if ((message.flags & ~PaintGridSyncMessage::KnownFlags) != 0) {
        Engine::Debug::LogError(where + "unknown flags " + std::to_string(message.flags));
        return false;
    }
    const std::size_t count = teamValues.size();
    const std::size_t length = count == 0 ? 1 : (count - 1) / 8 + 1;
    std::vector<std::uint8_t> inflated;
    const std::vector<std::uint8_t>* bits = &message.payload;
    if ((message.flags & PaintGridSyncMessage::CompressDeflate) != 0) {
        auto result = Lumio::Shared::Utility::Compression::DecompressDeflate(message.payload, false, length);
        if (!result.IsOk()) {
            Engine::Debug::LogError(where + result.GetError().message);
            return false;
        }
        inflated = std::move(result).Value();
        bits = &inflated;
    }
    // A longer bitset passes, and its extra bytes are not read.
    if (bits->size() < length) {
        Engine::Debug::LogError(where + std::to_string(bits->size()) + " bytes for " + std::to_string(count) +
                                " points");
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        // Only set bits act. A clear bit leaves the point's team alone, so messages for several
        // teams can be applied one after another; where two claim the same point, the later one
        // keeps it.
        if (((*bits)[i / 8] >> (i % 8) & 1U) != 0) {
            SetTeamValue(static_cast<std::int32_t>(i), message.teamValue);
        }
    }
    // Raised even when no point changed team.
    SharedUtility::Tools::SafeInvoke(OnDeserialized, this, message);
    return true;
}

void PaintGrid::DestroyGrid() {
    Data = PaintGridData{};
    // Built over the now empty points, so the tree no longer refers to the old ones.
    KdTree.Build(Data.points, 32);
    // Sync messages arriving from now on are queued again until another OnLoaded.
    loaded_ = false;
}

bool PaintGrid::SetTeamValue(std::int32_t index, std::uint8_t teamId) {
    if (index < 0 || static_cast<std::size_t>(index) >= teamValues.size()) {
        return false;
    }
    if (teamId >= TeamCount) {
        // The totals hold sixteen teams; a seventeenth would be counted outside them.
        if (!refusedTeamLogged_) {
            // One log per grid: a bad team id could otherwise log for each point of each shot.
            refusedTeamLogged_ = true;
            Engine::Debug::LogError("PaintGrid: team " + std::to_string(teamId) + " is beyond the grid's " +
                                    std::to_string(TeamCount) + " teams");
        }
        return false;
    }
    std::uint8_t& value = teamValues[static_cast<std::size_t>(index)];
    if (value == teamId) {
        return false;
    }
    // The old team's total must be lowered before value is overwritten. With 100 unpainted points,
    // giving one to team 2 leaves 99 in slot 0 and 1 in slot 2, and the sum stays 100.
    --TeamTotalScores[value];
    ++TeamTotalScores[teamId];
    value = teamId;
    return true;
}

bool PaintGrid::SetControllerValue(std::int32_t index, std::uint8_t controllerId) {
    if (index < 0 || static_cast<std::size_t>(index) >= controllerValues.size()) {
        return false;
    }
    std::uint8_t& value = controllerValues[static_cast<std::size_t>(index)];
    if (value == controllerId) {
        return false;
    }
    // No check on the id is needed: a byte ends at 255 and the array has 256 slots.
    --ControllerTotalScores[value];
    ++ControllerTotalScores[controllerId];
    value = controllerId;
    return true;
}

Engine::Vector3 PaintGrid::WorldToGridPosition(const Engine::Vector3& position) const {
    // With localSpace off or no transform set, grid space is world space and the value comes back
    // unchanged. The other conversions follow the same rule.
    const Engine::Transform* space = localSpace ? localSpaceTransform.Get() : nullptr;
    return space != nullptr ? space->InverseTransformPoint(position) : position;
}

Engine::Vector3 PaintGrid::WorldToGridNormal(const Engine::Vector3& normal) const {
    const Engine::Transform* space = localSpace ? localSpaceTransform.Get() : nullptr;
    // A normal goes through the direction transform; the one for points would also shift it by the
    // origin of the space.
    return space != nullptr ? space->InverseTransformDirection(normal) : normal;
}

Engine::Vector3 PaintGrid::GridToWorldPosition(const Engine::Vector3& position) const {
    const Engine::Transform* space = localSpace ? localSpaceTransform.Get() : nullptr;
    return space != nullptr ? space->TransformPoint(position) : position;
}

Engine::Vector3 PaintGrid::GridToWorldNormal(const Engine::Vector3& normal) const {
    const Engine::Transform* space = localSpace ? localSpaceTransform.Get() : nullptr;
    return space != nullptr ? space->TransformDirection(normal) : normal;
}

// The index is not checked here: it must lie within the points now loaded, so none is valid before
// loading or after DestroyGrid.
Engine::Vector3 PaintGrid::GridToWorldPosition(std::int32_t index) const {
    return GridToWorldPosition(Data.points[static_cast<std::size_t>(index)]);
}

Engine::Vector3 PaintGrid::GridToWorldNormal(std::int32_t index) const {
    return GridToWorldNormal(Data.normals[static_cast<std::size_t>(index)]);
}

} // namespace Vorn::Gameplay::Painting
