/*
 * Makes the component types behind the paint grids known to the engine: the grids and their
 * managers, the kit's texture and paint tools, and a resource pool from the weapons side. Each
 * `Of<T>()` call is made for its effect alone, its result being dropped. Control then passes to
 * the presentation types, so one call covers both groups.
 */
#include "paint/grid/GridRegistration.h"

#include "engine/core/ComponentType.h"
#include "engine/paintkit/PaintTool.h"
#include "engine/paintkit/PaintableTexture.h"
#include "paint/grid/GridToPaintDecal.h"
#include "paint/grid/PaintClientColliderManager.h"
#include "paint/grid/PaintGrid.h"
#include "paint/grid/PaintGridManager.h"
#include "paint/grid/PaintGridServerDebugger.h"
#include "paint/grid/PaintManager.h"
#include "paint/grid/PaintSplatsManager.h"
#include "paint/grid/ResourceObjectsPool.h"
#include "paint/presentation/PresentationRegistration.h"

namespace Vorn::Gameplay::Painting {

void RegisterPaintGridTypes() {
    Engine::ComponentType::Of<PaintGrid>();
    Engine::ComponentType::Of<PaintGridManager>();
    Engine::ComponentType::Of<PaintManager>();
    Engine::ComponentType::Of<PaintGridServerDebugger>();
    // The concrete repaint is listed; its base GridToPaint is abstract and has no entry.
    Engine::ComponentType::Of<GridToPaintDecal>();
    Engine::ComponentType::Of<Engine::PaintableTexture>();
    Engine::ComponentType::Of<Engine::PaintDecal>();
    Engine::ComponentType::Of<Engine::PaintSphere>();
    Engine::ComponentType::Of<PaintSplatsManager>();
    Engine::ComponentType::Of<PaintClientColliderManager>();
    Engine::ComponentType::Of<Weapons::ResourceObjectsPool>();
    Presentation::RegisterPaintPresentationTypes();
}

} // namespace Vorn::Gameplay::Painting
