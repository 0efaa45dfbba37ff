/*
 * Makes the sound layer's types known to the engine and gives the UI's action hook both a way to
 * build sound actions from data and a way to invoke them.
 */
#include "ui/sound/SoundTypesRegistration.h"

#include "engine/core/AssetType.h"
#include "engine/core/ComponentType.h"
#include "ui/SoundActionHook.h"
#include "ui/sound/SilentClip.h"
#include "ui/sound/SoundClipAction.h"
#include "ui/sound/SoundClipContainer.h"
#include "ui/sound/SoundIdentityPreset.h"
#include "ui/sound/SoundManager.h"
#include "ui/sound/SoundTrigger.h"

namespace Vorn::UI {

namespace {
using ActionPointer = std::shared_ptr<SoundClipAction>;

// An entry of an element's action list: a record made when the file names one (null for none).
const Engine::ValueType& ActionEntryType() {
    // The callbacks receive an untyped slot and cast it unchecked, so this type may describe only
    // slots that hold an ActionPointer.
    static const Engine::ValueType entry = [] {
        Engine::ValueType t;
        t.kind = Engine::ValueKind::Optional;
        t.name = "sound action";
        t.element = &Engine::ValueTypeOf<SoundClipAction>();
        t.reset = [](void* slot) { static_cast<ActionPointer*>(slot)->reset(); };
        // Each call replaces the slot's action with a fresh default one. The raw pointer returned
        // is still owned by the slot and dies with the next reset or emplace, unless another owner
        // shares it.
        t.emplace = [](void* slot) -> void* {
            auto& action = *static_cast<ActionPointer*>(slot);
            action = std::make_shared<SoundClipAction>();
            return action.get();
        };
        return t;
    }();
    return entry;
}
} // namespace

void RegisterSoundTypes() {
    SoundActionHook::InstallEntryType(ActionEntryType());
    Engine::ComponentType::Of<SoundManager>();
    Engine::ComponentType::Of<SoundSource>();
    Engine::ComponentType::Of<SoundTrigger>();
    Engine::AssetType::Of<SoundIdentityPreset>();
    Engine::AssetType::Of<SoundClipContainer>();
    Engine::AssetType::Of<SilentClip>();
    SoundActionHook::Install([](SoundClipAction& action) { action.Invoke(); });
}

} // namespace Vorn::UI
