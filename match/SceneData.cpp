#include "match/SceneData.h"

#include "engine/core/GameObject.h"
#include "match/ModeManagerBase.h"

namespace Vorn::Gameplay {

std::string SceneData::Id() const {
    return gameObject()->scene().name();
}

const SceneSettings* SceneData::Settings() const {
    return gameplaySettings ? gameplaySettings->GetScene(Id()) : nullptr;
}

const GameMode* SceneData::Mode() const {
    ModeManagerBase* manager = ModeManagerBase::Inst();
    if (manager == nullptr || !gameplaySettings) {
        return nullptr;
    }
    for (const GameMode& mode : gameplaySettings->allModes) {
        if (mode.m_Settings.mode == manager->GetGameplayMode()) {
            return &mode;
        }
    }
    return nullptr;
}

} // namespace Vorn::Gameplay
