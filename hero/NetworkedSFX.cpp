/*
 * Passes a play to the installed player or, without one, to a bounded list in play order.
 */
#include "hero/NetworkedSFX.h"

#include "engine/core/Log.h"

namespace Vorn::Character {

void NetworkedSFX::Play(std::int32_t identityId, const Engine::Vector3& position) {
    if (identityId == 0) {
        Engine::Debug::LogError("Sound identityId is null");
        return;
    }
    NetworkedSFX& sfx = Inst();
    if (sfx.play) {
        sfx.play(identityId, position);
        return;
    }
    // Full at 16 entries: the 17th play drops the oldest one first.
    if (sfx.played.size() == RememberedPlays) {
        sfx.played.erase(sfx.played.begin());
    }
    sfx.played.push_back({identityId, position});
}

} // namespace Vorn::Character
