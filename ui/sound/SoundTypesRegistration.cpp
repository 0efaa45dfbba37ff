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

void RegisterSoundTypes() {
    Engine::ComponentType::Of<SoundManager>();
    Engine::ComponentType::Of<SoundSource>();
    Engine::ComponentType::Of<SoundTrigger>();
    Engine::AssetType::Of<SoundIdentityPreset>();
    Engine::AssetType::Of<SoundClipContainer>();
    Engine::AssetType::Of<SilentClip>();
    SoundActionHook::Install([](SoundClipAction& action) { action.Invoke(); });
}

} // namespace Vorn::UI
