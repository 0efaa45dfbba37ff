#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavMeshSystem.h"

namespace Engine {

bool NavMesh::Build(const NavMeshBuildSettings& settings) {
    return Detail::NavMeshSystem::Get().BuildScene(settings);
}

bool NavMesh::Build(const std::vector<NavMeshBuildSource>& sources, const NavMeshBuildSettings& settings,
                    const std::string& cacheKey) {
    return Detail::NavMeshSystem::Get().BuildSources(sources, settings, cacheKey);
}

void NavMesh::Clear() {
    Detail::NavMeshSystem::Get().Clear();
}

bool NavMesh::HasMesh() {
    return Detail::NavMeshSystem::Get().Mesh() != nullptr;
}

const NavMeshBuildSettings& NavMesh::settings() {
    return Detail::NavMeshSystem::Get().Settings();
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) {
    const Detail::DetourMesh* mesh = Detail::NavMeshSystem::Get().Mesh();
    if (mesh == nullptr) {
        path.ClearCorners();
        return false;
    }
    return mesh->CalculatePath(source, target, areaMask, path);
}

bool NavMesh::SamplePosition(const Vector3& position, NavMeshHit& hit, float maxDistance, int areaMask) {
    const Detail::DetourMesh* mesh = Detail::NavMeshSystem::Get().Mesh();
    if (mesh == nullptr) {
        hit = NavMeshHit{};
        hit.position = Vector3::positiveInfinity;
        return false;
    }
    return mesh->SamplePosition(position, hit, maxDistance, areaMask);
}

void NavMesh::UpdateNow() {
    Detail::NavMeshSystem::Get().Sync();
}

int NavMesh::voxelBuildCount() {
    return Detail::NavMeshSystem::Get().VoxelBuilds();
}

} // namespace Engine
