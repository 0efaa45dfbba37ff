#include "match/modes/crown/CrownModeEvents.h"

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/CrownWearers.h"
#include "match/modes/crown/CrownObject.h"
#include "match/modes/crown/CrownRecords.h"

namespace Vorn::Gameplay {

void CrownModeEvents::RaiseOnCrownOwnerChanged(std::uint32_t newOwnerId, std::uint32_t oldOwnerId,
                                               CrownObject* crown) {
    PlayerData* newOwner = crown != nullptr ? RecordOnPeer(*crown, newOwnerId) : nullptr;
    PlayerData* oldOwner = crown != nullptr ? RecordOnPeer(*crown, oldOwnerId) : nullptr;
    SharedUtility::Tools::SafeInvoke(OnCrownOwnerChanged, newOwner, oldOwner, crown);
    SharedUtility::Tools::SafeInvoke(Character::CrownWearers::OnCrownOwnerChanged);
}

CrownModeEvents* CrownModeEvents::Instance() {
    if (!m_crownInstance) {
        for (CrownModeEvents* hub : Engine::FindObjectsOfType<CrownModeEvents>()) {
            m_crownInstance = hub;
            break;
        }
    }
    if (!m_crownInstance) {
        Engine::Debug::LogError("KingModeEvents instance is not found");
    }
    return m_crownInstance.Get();
}

bool CrownModeEvents::HasInstance() {
    if (!m_crownInstance) {
        for (CrownModeEvents* hub : Engine::FindObjectsOfType<CrownModeEvents>()) {
            m_crownInstance = hub;
            break;
        }
    }
    return static_cast<bool>(m_crownInstance);
}

void CrownModeEvents::OnDestroy() {
    ModeEventsBase::OnDestroy();
    if (m_crownInstance.Get() == this) {
        m_crownInstance = nullptr;
    }
}

} // namespace Vorn::Gameplay
