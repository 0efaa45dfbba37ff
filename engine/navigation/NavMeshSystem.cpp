#include "engine/navigation/NavMeshSystem.h"

#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/navigation/NavMeshBakeSettings.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/navigation/SceneGeometry.h"

#include <algorithm>
#include <cmath>

namespace Engine::Detail {

namespace {

void FrameSync() {
    NavMeshSystem::Get().Sync();
}

void ResetSystem() {
    NavMeshSystem::Get().Reset();
}

void SceneLoaded(Scene /*scene*/, LoadSceneMode /*mode*/) {
    NavMeshSystem& system = NavMeshSystem::Get();
    if (const auto* bake = FindObjectOfType<NavMeshBakeSettings>(true)) {
        system.BuildScene(bake->buildSettings);
    } else {
        system.Clear();
    }
}

bool SameCarve(const NavCarve& a, const NavCarve& b, float threshold) {
    return a.box == b.box && Vector3::Distance(a.position, b.position) <= threshold &&
           Vector3::Distance(a.halfExtents, b.halfExtents) <= 1e-4f &&
           std::fabs(a.radius - b.radius) <= 1e-4f && std::fabs(a.height - b.height) <= 1e-4f;
}

NavCarve CarveOf(const NavMeshObstacle& obstacle) {
    NavCarve carve;
    carve.box = obstacle.shape == NavMeshObstacleShape::Box;
    if (carve.box) {
        carve.position = obstacle.WorldCenter();
        carve.halfExtents = obstacle.WorldHalfExtents();
    } else {
        carve.radius = obstacle.WorldRadius();
        carve.height = obstacle.WorldHeight();
        carve.position = obstacle.WorldCenter() - Vector3::up * (carve.height * 0.5f);
    }
    return carve;
}

} // namespace

NavMeshSystem& NavMeshSystem::Get() {
    static NavMeshSystem system;
    return system;
}

NavMeshSystem::NavMeshSystem() {
    // Static events outlive engine resets, so one subscription lasts the process.
    PlayerLoop::Add(LoopPoint::BeforeUpdate, Action<>(&FrameSync));
    SceneManager::sceneLoaded() += Action<Scene, LoadSceneMode>(&SceneLoaded);
    Application::shuttingDown() += Action<>(&ResetSystem);
}

bool NavMeshSystem::BuildScene(const NavMeshBuildSettings& settings) {
    return BuildSources(CollectSceneSources(), settings, SceneManager::GetActiveScene().name());
}

bool NavMeshSystem::BuildSources(std::vector<NavMeshBuildSource> sources,
                                 const NavMeshBuildSettings& settings, const std::string& cacheKey) {
    Clear();
    settings_ = settings;
    const std::uint64_t hash = HashSources(sources);
    auto cached = cacheKey.empty() ? cache_.end() : cache_.find(cacheKey);
    if (cached != cache_.end() && cached->second.hash == hash && cached->second.polygons != nullptr &&
        cached->second.polygons->settings.agentRadius == settings.agentRadius &&
        cached->second.polygons->settings.agentHeight == settings.agentHeight &&
        cached->second.polygons->settings.EffectiveCellSize() == settings.EffectiveCellSize()) {
        input_ = cached->second.input;
        base_ = cached->second.polygons;
    } else {
        ++voxelBuilds_;
        input_ = PrepareInput(sources, settings_);
        base_ = input_ != nullptr ? BuildTiles(*input_, settings_) : nullptr;
        if (!cacheKey.empty()) {
            cache_[cacheKey] = CacheEntry{hash, input_, base_};
        }
    }
    if (base_ == nullptr) {
        input_.reset();
        Debug::LogWarning("The nav mesh has no walkable surface");
        return false;
    }
    carvesDirty_ = true;
    linksDirty_ = true;
    Sync();
    return mesh_ != nullptr && mesh_->IsValid();
}

void NavMeshSystem::Clear() {
    mesh_.reset();
    base_.reset();
    carved_.reset();
    carves_.clear();
    input_.reset();
    for (LinkEntry& entry : links_) {
        entry.meshIndex = -1;
    }
}

void NavMeshSystem::Reset() {
    Clear();
    cache_.clear();
    links_.clear();
    obstacles_.clear();
    settings_ = {};
    linksDirty_ = false;
    carvesDirty_ = false;
    voxelBuilds_ = 0;
}

const DetourMesh* NavMeshSystem::Mesh() {
    Sync();
    return mesh_ != nullptr && mesh_->IsValid() ? mesh_.get() : nullptr;
}

void NavMeshSystem::Sync() {
    if (base_ == nullptr) {
        return;
    }
    const bool carved = SyncCarves();
    const bool moved = SyncLinks();
    if (carved || moved || linksDirty_ || mesh_ == nullptr) {
        Rebuild();
    }
    for (const LinkEntry& entry : links_) {
        const OffMeshLink* link = entry.link.Get();
        if (link != nullptr && entry.meshIndex >= 0) {
            mesh_->SetLinkUsable(static_cast<std::size_t>(entry.meshIndex), link->IsOpen(), entry.shape.area);
        }
    }
}

bool NavMeshSystem::SyncCarves() {
    std::vector<NavCarve> current;
    float threshold = 0.0f;
    std::erase_if(obstacles_, [](const Ref<NavMeshObstacle>& obstacle) { return !obstacle; });
    for (const Ref<NavMeshObstacle>& obstacle : obstacles_) {
        if (obstacle->carving && obstacle->isActiveAndEnabled()) {
            current.push_back(CarveOf(*obstacle));
            threshold = std::max(threshold, obstacle->carvingMoveThreshold);
        }
    }
    bool changed = carvesDirty_ || current.size() != carves_.size();
    for (std::size_t i = 0; !changed && i < current.size(); ++i) {
        changed = !SameCarve(current[i], carves_[i], threshold);
    }
    carvesDirty_ = false;
    if (!changed) {
        return false;
    }
    if (carves_.empty() && current.empty()) {
        carved_.reset();
        return true;
    }
    // Only the tiles the old or the new cuts touch are built again.
    ++voxelBuilds_;
    carved_ = Recarve(*input_, *base_, carved_ != nullptr ? *carved_ : *base_, carves_, current);
    carves_ = std::move(current);
    return true;
}

bool NavMeshSystem::SyncLinks() {
    bool changed = false;
    const float threshold = settings_.EffectiveCellSize();
    std::erase_if(links_, [&changed](const LinkEntry& entry) {
        changed = changed || !entry.link;
        return !entry.link;
    });
    for (LinkEntry& entry : links_) {
        const OffMeshLink& link = *entry.link;
        const bool hasEnds = link.startTransform && link.endTransform;
        if (!hasEnds) {
            changed = changed || entry.captured;
            entry.captured = false;
            continue;
        }
        const Vector3 start = link.startTransform->position();
        const Vector3 end = link.endTransform->position();
        const bool moved = Vector3::Distance(start, entry.shape.start) > threshold ||
                           Vector3::Distance(end, entry.shape.end) > threshold;
        if (!entry.captured || entry.refresh || (link.autoUpdatePositions && moved) ||
            link.biDirectional != entry.shape.bidirectional || link.area != entry.shape.area) {
            entry.shape = NavLinkShape{start, end, link.biDirectional, link.area};
            entry.captured = true;
            entry.refresh = false;
            changed = true;
        }
    }
    return changed;
}

void NavMeshSystem::Rebuild() {
    linksDirty_ = false;
    std::vector<NavLinkShape> shapes;
    for (LinkEntry& entry : links_) {
        entry.meshIndex = -1;
        if (entry.captured) {
            entry.meshIndex = static_cast<int>(shapes.size());
            shapes.push_back(entry.shape);
        }
    }
    const TiledPolyMesh* polygons = carved_ != nullptr ? carved_.get() : base_.get();
    if (mesh_ == nullptr) {
        mesh_ = std::make_unique<DetourMesh>();
    }
    if (!mesh_->Create(*polygons, shapes)) {
        Debug::LogError("The nav mesh could not be created");
        mesh_.reset();
    }
}

bool NavMeshSystem::LinkConnected(const OffMeshLink* link) const {
    for (const LinkEntry& entry : links_) {
        if (entry.link.Get() == link) {
            return mesh_ != nullptr && entry.meshIndex >= 0 &&
                   mesh_->LinkConnected(static_cast<std::size_t>(entry.meshIndex));
        }
    }
    return false;
}

void NavMeshSystem::AddLink(OffMeshLink* link) {
    LinkEntry entry;
    entry.link = Ref<OffMeshLink>(link);
    links_.push_back(std::move(entry));
    linksDirty_ = true;
}

void NavMeshSystem::RemoveLink(const OffMeshLink* link) {
    std::erase_if(links_, [link](const LinkEntry& entry) { return entry.link.Get() == link; });
    linksDirty_ = true;
}

void NavMeshSystem::LinkMoved(const OffMeshLink* link) {
    for (LinkEntry& entry : links_) {
        if (entry.link.Get() == link) {
            entry.refresh = true;
        }
    }
}

void NavMeshSystem::AddObstacle(NavMeshObstacle* obstacle) {
    obstacles_.emplace_back(obstacle);
}

void NavMeshSystem::RemoveObstacle(const NavMeshObstacle* obstacle) {
    std::erase_if(obstacles_,
                  [obstacle](const Ref<NavMeshObstacle>& entry) { return entry.Get() == obstacle; });
}

std::vector<NavMeshObstacle*> NavMeshSystem::Obstacles() const {
    std::vector<NavMeshObstacle*> result;
    for (const Ref<NavMeshObstacle>& obstacle : obstacles_) {
        if (obstacle) {
            result.push_back(obstacle.Get());
        }
    }
    return result;
}

} // namespace Engine::Detail
