/*
 * Asks the live mode manager first and the scene's start mode only without one, so the answer can
 * change once a manager appears.
 */
#include "bots/difficulty/RunningMode.h"

#include "match/ModeManagerBase.h"
#include "match/SceneData.h"

namespace Vorn::Gameplay {

std::optional<GameplayMode> RunningMode() {
    if (ModeManagerBase* manager = ModeManagerBase::Inst()) {
        return manager->GetGameplayMode();
    }
    if (SceneData* scene = SceneData::Inst()) {
        if (const GameMode* start = scene->GetStartMode()) {
            return start->m_Settings.mode;
        }
    }
    return std::nullopt;
}

} // namespace Vorn::Gameplay
