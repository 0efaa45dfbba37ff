#include "engine/navigation/DetourMesh.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>
#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::Detail {

namespace {

constexpr int kMaxPathPolys = 2048;
constexpr int kMaxCorners = 512;
constexpr int kMaxQueryNodes = 8192;
// Link ends attach to the mesh within this many metres on the ground plane.
constexpr float kLinkReach = 1.0f;

dtQueryFilter FilterFor(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xffffu));
    filter.setExcludeFlags(0);
    return filter;
}

Vector3 ToVector(const float* v) {
    return {v[0], v[1], v[2]};
}

} // namespace

DetourMesh::DetourMesh() : mesh_(nullptr, &dtFreeNavMesh), query_(nullptr, &dtFreeNavMeshQuery) {}

DetourMesh::~DetourMesh() = default;

bool DetourMesh::Create(const TiledPolyMesh& polygons, const std::vector<NavLinkShape>& links) {
    query_.reset();
    mesh_.reset();
    linkPolys_.assign(links.size(), 0);
    const NavMeshBuildSettings& settings = polygons.settings;

    std::vector<float> linkVerts;
    std::vector<float> linkRadii;
    std::vector<unsigned short> linkFlags;
    std::vector<unsigned char> linkAreas;
    std::vector<unsigned char> linkDirs;
    std::vector<unsigned int> linkIds;
    for (std::size_t i = 0; i < links.size(); ++i) {
        const NavLinkShape& link = links[i];
        linkVerts.insert(linkVerts.end(),
                         {link.start.x, link.start.y, link.start.z, link.end.x, link.end.y, link.end.z});
        linkRadii.push_back(kLinkReach);
        linkFlags.push_back(0); // opened by SetLinkUsable
        linkAreas.push_back(static_cast<unsigned char>(std::clamp(link.area, 0, 15)));
        linkDirs.push_back(link.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        linkIds.push_back(static_cast<unsigned int>(i));
    }

    const int tileCount = polygons.tilesX * polygons.tilesZ;
    const unsigned int tileBits = dtIlog2(dtNextPow2(static_cast<unsigned int>(tileCount)));
    const unsigned int polyBits = std::min(22u - tileBits, 16u); // 32-bit references keep 10 salt bits
    dtNavMeshParams meshParams{};
    rcVcopy(meshParams.orig, polygons.bmin);
    meshParams.tileWidth = polygons.tileSize;
    meshParams.tileHeight = polygons.tileSize;
    meshParams.maxTiles = 1 << tileBits;
    meshParams.maxPolys = 1 << polyBits;
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh(dtAllocNavMesh(), &dtFreeNavMesh);
    if (mesh == nullptr || dtStatusFailed(mesh->init(&meshParams))) {
        return false;
    }
    for (int tz = 0; tz < polygons.tilesZ; ++tz) {
        for (int tx = 0; tx < polygons.tilesX; ++tx) {
            const auto& tile = polygons.tiles[static_cast<std::size_t>(tx + tz * polygons.tilesX)];
            if (tile == nullptr || tile->mesh->npolys > meshParams.maxPolys) {
                continue;
            }
            const rcPolyMesh& pm = *tile->mesh;
            const rcPolyMeshDetail& dm = *tile->detail;
            dtNavMeshCreateParams params{};
            params.verts = pm.verts;
            params.vertCount = pm.nverts;
            params.polys = pm.polys;
            params.polyAreas = pm.areas;
            params.polyFlags = pm.flags;
            params.polyCount = pm.npolys;
            params.nvp = pm.nvp;
            params.detailMeshes = dm.meshes;
            params.detailVerts = dm.verts;
            params.detailVertsCount = dm.nverts;
            params.detailTris = dm.tris;
            params.detailTriCount = dm.ntris;
            // Every tile sees every link; each keeps those that start inside it.
            params.offMeshConVerts = linkVerts.data();
            params.offMeshConRad = linkRadii.data();
            params.offMeshConFlags = linkFlags.data();
            params.offMeshConAreas = linkAreas.data();
            params.offMeshConDir = linkDirs.data();
            params.offMeshConUserID = linkIds.data();
            params.offMeshConCount = static_cast<int>(links.size());
            params.walkableHeight = settings.agentHeight;
            params.walkableRadius = settings.agentRadius;
            // Detour also reads the climb as the vertical reach of link ends onto the mesh: half the
            // agent's height.
            params.walkableClimb = std::max(settings.agentClimb, settings.agentHeight * 0.5f);
            params.tileX = tx;
            params.tileY = tz;
            rcVcopy(params.bmin, pm.bmin);
            rcVcopy(params.bmax, pm.bmax);
            params.cs = pm.cs;
            params.ch = pm.ch;
            params.buildBvTree = true;
            unsigned char* data = nullptr;
            int dataSize = 0;
            if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
                continue;
            }
            if (dtStatusFailed(mesh->addTile(data, dataSize, DT_TILE_FREE_DATA, 0, nullptr))) {
                dtFree(data);
            }
        }
    }
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query(dtAllocNavMeshQuery(),
                                                                     &dtFreeNavMeshQuery);
    if (query == nullptr || dtStatusFailed(query->init(mesh.get(), kMaxQueryNodes))) {
        return false;
    }
    const dtNavMesh& constMesh = *mesh;
    for (int i = 0; i < constMesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = constMesh.getTile(i);
        if (tile == nullptr || tile->header == nullptr) {
            continue;
        }
        const dtPolyRef base = constMesh.getPolyRefBase(tile);
        for (int c = 0; c < tile->header->offMeshConCount; ++c) {
            const dtOffMeshConnection& con = tile->offMeshCons[c];
            if (con.userId < linkPolys_.size()) {
                linkPolys_[con.userId] = base | static_cast<dtPolyRef>(con.poly);
            }
        }
    }
    mesh_ = std::move(mesh);
    query_ = std::move(query);
    queryExtents_ = {settings.agentRadius * 2.0f, settings.agentHeight, settings.agentRadius * 2.0f};
    return true;
}

void DetourMesh::SetLinkUsable(std::size_t index, bool usable, int area) {
    if (mesh_ == nullptr || index >= linkPolys_.size() || linkPolys_[index] == 0) {
        return;
    }
    const auto flags = usable ? static_cast<unsigned short>(1u << std::clamp(area, 0, 15)) : 0;
    mesh_->setPolyFlags(static_cast<dtPolyRef>(linkPolys_[index]), static_cast<unsigned short>(flags));
}

bool DetourMesh::LinkConnected(std::size_t index) const {
    return index < linkPolys_.size() && linkPolys_[index] != 0;
}

bool DetourMesh::CalculatePath(const Vector3& source, const Vector3& target, int areaMask,
                               NavMeshPath& path) const {
    path.ClearCorners();
    if (query_ == nullptr) {
        return false;
    }
    const dtQueryFilter filter = FilterFor(areaMask);
    const float extents[3] = {queryExtents_.x, queryExtents_.y, queryExtents_.z};
    const float from[3] = {source.x, source.y, source.z};
    const float to[3] = {target.x, target.y, target.z};
    dtPolyRef startRef = 0;
    dtPolyRef endRef = 0;
    float startPos[3];
    float endPos[3];
    query_->findNearestPoly(from, extents, &filter, &startRef, startPos);
    query_->findNearestPoly(to, extents, &filter, &endRef, endPos);
    if (startRef == 0 || endRef == 0) {
        return false;
    }
    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    const dtStatus status =
        query_->findPath(startRef, endRef, startPos, endPos, &filter, polys, &polyCount, kMaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) {
        return false;
    }
    const bool partial = polys[polyCount - 1] != endRef || dtStatusDetail(status, DT_PARTIAL_RESULT);
    if (polys[polyCount - 1] != endRef) {
        // Head for the point of the last reachable polygon nearest to the target.
        query_->closestPointOnPoly(polys[polyCount - 1], to, endPos, nullptr);
    }
    float corners[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef refs[kMaxCorners];
    int cornerCount = 0;
    if (dtStatusFailed(query_->findStraightPath(startPos, endPos, polys, polyCount, corners, flags, refs,
                                                &cornerCount, kMaxCorners))) {
        return false;
    }
    path.corners.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) {
        path.corners.push_back(ToVector(&corners[i * 3]));
    }
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

bool DetourMesh::SamplePosition(const Vector3& position, NavMeshHit& hit, float maxDistance,
                                int areaMask) const {
    hit = NavMeshHit{};
    hit.position = Vector3::positiveInfinity;
    hit.distance = std::numeric_limits<float>::infinity();
    if (query_ == nullptr || !(maxDistance >= 0.0f) || !std::isfinite(position.x) ||
        !std::isfinite(position.y) || !std::isfinite(position.z)) {
        return false;
    }
    const dtQueryFilter filter = FilterFor(areaMask);
    const float reach = std::min(maxDistance, 1.0e4f);
    const float extents[3] = {reach, reach, reach};
    const float at[3] = {position.x, position.y, position.z};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(query_->findNearestPoly(at, extents, &filter, &ref, nearest)) || ref == 0) {
        return false;
    }
    const Vector3 point = ToVector(nearest);
    const float distance = Vector3::Distance(point, position);
    if (distance > maxDistance) {
        return false;
    }
    unsigned char area = 0;
    mesh_->getPolyArea(ref, &area);
    hit.position = point;
    hit.normal = Vector3::up;
    hit.distance = distance;
    hit.mask = 1 << area;
    hit.hit = true;
    return true;
}

} // namespace Engine::Detail
