#pragma once
// Opens navigation links only while a yoyo is in its targeted range, so bots cross on a moving platform
// only while it is there: every off-mesh link's activation and every link component's enabled flag follow
// the in-range flag, from creation on. A switched-off link is left out of the next path.

#include "engine/navigation/OffMeshLink.h"
#include "match/arena/YoyoActionTrigger.h"

#include <vector>

namespace Vorn::Gameplay {

class YoyoMeshLink : public YoyoActionTrigger {
    ENGINE_TYPE("Vorn.Gameplay.YoyoMeshLink")
public:
    /// Switched through their activation.
    std::vector<Engine::Ref<Engine::OffMeshLink>> offLinks;
    /// Switched through their enabled flag.
    std::vector<Engine::Ref<Engine::OffMeshLink>> navLinks;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnInRangeChanged(bool inRange) override;

private:
    void Apply(bool inRange);
};

} // namespace Vorn::Gameplay
