/*
 * Keeps one cross-scene registry alive in play mode and removes duplicates as they wake.
 */
#include "ui/localization/LocalizedMultiScene.h"

#include "engine/core/Transform.h"

namespace Vorn::UI {

void LocalizedMultiScene::Awake() {
    LocalizedSceneBase::Awake();
    if (!Engine::Application::isPlaying()) {
        return;
    }
    // A registry waking while none is bound stays, since Instance binds only after AddComponent
    // returns.
    if (mInstance && mInstance.Get() != this) {
        Engine::Object::DestroyImmediate(gameObject());
        return;
    }
    Engine::Object::DontDestroyOnLoad(transform()->root()->gameObject());
}

void LocalizedMultiScene::OnDestroy() {
    Engine::Application::quitting() -= Engine::Action<>(&OnQuit);
}

} // namespace Vorn::UI
