/*
 * Removes the highlight by destroying the whole game objects that carry its options, then those
 * that carry the effect, so other components on the same objects go with them.
 */
#include "apps/vorn-client/DevHighlightSwitch.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "presentation/effects/SuperCoolEffect.h"
#include "presentation/effects/SuperCoolEffectOptions.h"

namespace Vorn::Client {

void DevHighlightSwitch::RemoveHighlight() {
    for (auto* options : Engine::FindObjectsOfType<Gameplay::Other::SuperCoolEffectOptions>(true)) {
        Engine::Object::Destroy(options->gameObject());
    }
    for (auto* effect : Engine::FindObjectsOfType<Gameplay::Other::SuperCoolEffect>(true)) {
        Engine::Object::Destroy(effect->gameObject());
    }
}

} // namespace Vorn::Client
