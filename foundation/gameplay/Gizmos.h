#pragma once
// Debug drawing of gameplay shapes for a level editor or a debug overlay. The game installs a drawer when
// it has somewhere to draw; without one nothing is drawn. Main thread.

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace Vorn::Gameplay {

class IGizmoDrawer {
public:
    virtual ~IGizmoDrawer() = default;
    /// Applies to the shapes drawn after it.
    virtual void SetMatrix(const Engine::Matrix4x4& matrix) = 0;
    virtual void DrawCube(const Engine::Vector3& center, const Engine::Vector3& size,
                          const Engine::Color& color) = 0;
    virtual void DrawWireCube(const Engine::Vector3& center, const Engine::Vector3& size,
                              const Engine::Color& color) = 0;
    /// The outline of an upright cylinder between two disc centres.
    virtual void DrawWireCylinder(const Engine::Vector3& bottom, const Engine::Vector3& top, float radius,
                                  const Engine::Color& color) = 0;
    virtual void DrawSphere(const Engine::Vector3& center, float radius, const Engine::Color& color) = 0;
};

class Gizmos {
public:
    /// The drawer in use, or null. The caller keeps it alive while installed.
    static IGizmoDrawer* Drawer();
    static void SetDrawer(IGizmoDrawer* drawer);
};

} // namespace Vorn::Gameplay
