/*
 * Readies the bubble at an anchor for a step's texts and despawns bubbles afterwards, doing
 * nothing when no monolog manager is installed.
 */
#include "missions/ftue/FtueBubbles.h"

#include "missions/ftue/FTUEManager.h"

namespace Vorn::Gameplay::FTUE {

ITutorialMonologBubble* PrepareBubble(const std::string& anchor, const FTUEManager* manager) {
    ITutorialMonologs* monologs = ITutorialMonologs::Installed();
    ITutorialMonologBubble* bubble = monologs != nullptr ? monologs->Get(anchor) : nullptr;
    if (bubble == nullptr) {
        return nullptr;
    }
    // Whatever an earlier user left playing or queued goes before the new settings are applied.
    bubble->Stop();
    bubble->Clear();
    bubble->SetAvatar(manager != nullptr ? manager->tutorialMonologAvatar : nullptr);
    bubble->UseNextButton(true);
    return bubble;
}

void DespawnBubbles() {
    if (ITutorialMonologs* monologs = ITutorialMonologs::Installed()) {
        monologs->Despawn();
    }
}

} // namespace Vorn::Gameplay::FTUE
