/*
 * Keeps one program-wide drawer pointer, null until SetDrawer; ownership stays with the caller.
 */
#include "foundation/gameplay/Gizmos.h"

namespace Vorn::Gameplay {

namespace {
IGizmoDrawer* drawer = nullptr;
}

IGizmoDrawer* Gizmos::Drawer() {
    return drawer;
}

void Gizmos::SetDrawer(IGizmoDrawer* value) {
    drawer = value;
}

} // namespace Vorn::Gameplay
