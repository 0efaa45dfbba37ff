#include "engine/storage/PrefsFlusher.h"

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"

namespace Engine {

void PrefsFlusher::Make() {
    GameObject* object = GameObject::Create("[PrefsFlusher]");
    object->SetHideFlags(HideFlags::HideAndDontSave);
    Object::DontDestroyOnLoad(object);
    object->AddComponent<PrefsFlusher>();
}

void PrefsFlusher::OnApplicationPause(bool paused) {
    if (paused) {
        PlayerPrefs::Save();
    }
}

void PrefsFlusher::OnApplicationFocus(bool focused) {
    if (!focused) {
        PlayerPrefs::Save();
    }
}

void PrefsFlusher::OnApplicationQuit() {
    PlayerPrefs::Save();
}

void PrefsFlusher::OnDestroy() {
    Behaviour::OnDestroy();
    Detail::PrefsFlusherDestroyed();
}

} // namespace Engine
