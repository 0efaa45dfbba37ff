#pragma once
// What the brawl's score pickup asks of its presentation child, implemented by the client's effects
// (presentation/effects). A dedicated server has none, so the pickup's reference reads as null there.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace Vorn::Gameplay {

class PlayerData;

class BrawlPointEffects : public Engine::Behaviour {
public:
    /// This peer saw the pickup dropped: it flies in from `fromWorldPos` (the victim's chest).
    virtual void Show(const Engine::Vector3& fromWorldPos) = 0;
    /// This peer saw the pickup taken, by `player` when known.
    virtual void Claim(PlayerData* player) = 0;
    /// Shows or hides the pickup at once, as the match's state changes.
    virtual void SetVisibility(bool visible) = 0;
};

} // namespace Vorn::Gameplay
