#pragma once
// The scene's list of bot walk points. The one bound copy fills the static walk-point registry when it is
// created and empties it when destroyed, so each scene starts from its own points; a second copy in the
// scene removes its object and registers nothing.

#include "bots/WalkPoint.h"
#include "engine/core/FieldTable.h"
#include "foundation/core/MonoSingleton.h"

#include <vector>

namespace Vorn::Gameplay {

class AI_WalkPoints : public SharedUtility::MonoSingleton<AI_WalkPoints> {
    ENGINE_TYPE("Vorn.Gameplay.AI_WalkPoints")
public:
    AI_WalkPoints() = default;
    /// A copy takes the designer's points, not registered yet.
    AI_WalkPoints& operator=(const AI_WalkPoints& other);
    static const Engine::FieldTable& DesignerFields();

    /// Designer-set; emptied once registered (the registry holds them then).
    std::vector<WalkPoint> points;
    bool inited = false;

    /// Registers the bound instance's points unless already done.
    static void Init();

protected:
    void OnAwake() override;
    void OnDestroy() override;
};

} // namespace Vorn::Gameplay
