#include "hero/StatusHandler.h"

#include "engine/math/Mathf.h"
#include "netplay/NetworkCharacter.h"

namespace Vorn::Character {

void StatusHandler::ModifyEnergy(float delta) {
    energy_ = Engine::Mathf::Clamp(energy_ + delta, 0.0f, 100.0f);
    if (auto* character = GetComponent<Networking::NetworkCharacter>()) {
        character->SetEnergy(energy_);
    }
}

} // namespace Vorn::Character
