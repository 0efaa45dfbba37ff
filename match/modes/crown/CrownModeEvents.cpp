/*
 * Turns a crown's owner ids into player records, passes the change on to listeners, and keeps
 * track of the scene's hub. The events are static, so raising one needs no hub instance.
 */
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
    // The crown decides on which peer the ids are looked up; without one both records are null,
    // yet both events are still raised.
    PlayerData* newOwner = crown != nullptr ? RecordOnPeer(*crown, newOwnerId) : nullptr;
    PlayerData* oldOwner = crown != nullptr ? RecordOnPeer(*crown, oldOwnerId) : nullptr;
    SharedUtility::Tools::SafeInvoke(OnCrownOwnerChanged, newOwner, oldOwner, crown);
    SharedUtility::Tools::SafeInvoke(Character::CrownWearers::OnCrownOwnerChanged);
}

namespace {

/// The stored hub, searching the scene when none is stored; no log.
CrownModeEvents* FindHub(Engine::Ref<CrownModeEvents>& stored) {
    // An empty reference leads to a new search, so a hub that appears later is still found.
    if (!stored) {
        for (CrownModeEvents* hub : Engine::FindObjectsOfType<CrownModeEvents>()) {
            stored = hub;
            break;
        }
    }
    return stored.Get();
}

} // namespace

CrownModeEvents* CrownModeEvents::Instance() {
    CrownModeEvents* hub = FindHub(m_crownInstance);
    if (hub == nullptr) {
        Engine::Debug::LogError("KingModeEvents instance is not found");
    }
    return hub;
}

bool CrownModeEvents::HasInstance() {
    return FindHub(m_crownInstance) != nullptr;
}

void CrownModeEvents::OnDestroy() {
    ModeEventsBase::OnDestroy();
    // Only the stored hub clears the reference; destroying another one must not drop it.
    if (m_crownInstance.Get() == this) {
        m_crownInstance = nullptr;
    }
}

} // namespace Vorn::Gameplay
