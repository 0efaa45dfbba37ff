#include "ui/localization/LocalizedMultiScene.h"

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "ui/localization/LocalizationStatics.h"
#include "ui/localization/RegistryBinding.h"

namespace Vorn::UI {

LocalizedMultiScene* LocalizedMultiScene::Instance() {
    HookStaticReset();
    if (!mInstance && !isApplicationQuitting) {
        mInstance =
            FindOrCreateRegistry<LocalizedMultiScene>("[LocalizedMultiScene]", " Singleton is created");
    }
    WatchQuit(&OnQuit);
    return mInstance.Get();
}

void LocalizedMultiScene::ResetStatics() {
    mInstance.Reset();
    isApplicationQuitting = false;
}

void LocalizedMultiScene::Awake() {
    isApplicationQuitting = false;
    if (!Engine::Application::isPlaying()) {
        return;
    }
    if (mInstance && mInstance.Get() != this) {
        Engine::Object::DestroyImmediate(gameObject());
        return;
    }
    Engine::Object::DontDestroyOnLoad(transform()->root()->gameObject());
}

void LocalizedMultiScene::OnDestroy() {
    Engine::Application::quitting() -= Engine::Action<>(&OnQuit);
}

void LocalizedMultiScene::OnQuit() {
    isApplicationQuitting = true;
}

} // namespace Vorn::UI
