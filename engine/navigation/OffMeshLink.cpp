#include "engine/navigation/OffMeshLink.h"

#include "engine/navigation/NavMeshSystem.h"

namespace Engine {

void OffMeshLink::UpdatePositions() {
    Detail::NavMeshSystem::Get().LinkMoved(this);
}

bool OffMeshLink::occupied() const {
    return Detail::NavMeshSystem::Get().LinkConnected(this);
}

void OffMeshLink::Awake() {
    // Registered for the object's whole life, so switching it off and on never rebuilds the mesh.
    Detail::NavMeshSystem::Get().AddLink(this);
}

void OffMeshLink::OnDestroy() {
    Detail::NavMeshSystem::Get().RemoveLink(this);
}

} // namespace Engine
