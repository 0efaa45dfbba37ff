/*
 * Binds the per-scene registry on demand, and uses the quitting flag to keep late callers from
 * making a new one during shutdown.
 */
#include "ui/localization/LocalizedScene.h"

#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/Transform.h"
#include "ui/localization/LocalizationStatics.h"
#include "ui/localization/RegistryBinding.h"

namespace Vorn::UI {

LocalizedScene* LocalizedScene::Instance() {
    HookStaticReset();
    if (!mInstance && !isApplicationQuitting) {
        mInstance = FindOrCreateRegistry<LocalizedScene>("[LocalizedScene]", ": Singleton is created");
    }
    WatchQuit(&OnQuit);
    return mInstance.Get();
}

// Both must be reset: a flag left true would stop Instance from binding a registry in the next
// run.
void LocalizedScene::ResetStatics() {
    mInstance.Reset();
    isApplicationQuitting = false;
}

void LocalizedScene::Awake() {
    isApplicationQuitting = false;
}

void LocalizedScene::OnQuit() {
    isApplicationQuitting = true;
}

} // namespace Vorn::UI
