/*
 * Gives a free chicken's highlight circle its on or off state from two sources, the shadow
 * projector and the chicken's owner id. Awake decides whether the object stays at all, and Update
 * then polls, so no event has to announce a change.
 */
#include "presentation/effects/ChickenRendering.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/assets/SpriteShadowProjector.h"
#include "hero/ChickenObject.h"
#include "netcode/NetworkServer.h"

namespace Vorn::Gameplay {

const Engine::FieldTable& ChickenRendering::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("highlightCircle", &ChickenRendering::highlightCircle)
                                  .Field("shadow", &ChickenRendering::shadow)
                                  .Field("chicken", &ChickenRendering::chicken);
    return table;
}

void ChickenRendering::Awake() {
    if (Netcode::NetworkServer::IsHeadless()) {
        Engine::Object::Destroy(gameObject());
    }
}

void ChickenRendering::Update() {
    // Runs on frames 0, 10, 20 and so on, so the circle can lag a change by up to nine frames.
    if (Engine::Time::frameCount() % RefreshFrames != 0) {
        return;
    }
    Engine::MeshRenderer* circle = highlightCircle.Get();
    if (circle == nullptr) {
        return;
    }
    const Components::SpriteShadowProjector* projector = shadow.Get();
    const ChickenObject* owner = chicken.Get();
    // Owner id 0 means free; a missing projector or chicken hides the circle.
    circle->SetEnabled(projector != nullptr && projector->IsProjecting() && owner != nullptr &&
                       owner->OwnerId() == 0);
}

} // namespace Vorn::Gameplay
