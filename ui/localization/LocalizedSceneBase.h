#pragma once
// A registry of localised components: it redraws its texts and sprites on a language change and its
// text-mesh labels on a font change, and draws them all when it starts. Texts must carry the registry's
// tag; sprites are taken as they come.
//
// Instance binds the first loaded registry of the type T (inactive included) or makes one, named
// T::ObjectName, in the active scene at the origin; while the application quits it returns the last
// bound one (possibly null) and makes nothing. T gives ObjectName and CreatedLog (the creation line after
// the name).

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/localization/ListenerCollections.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationStatics.h"

#include <string>

namespace Vorn::UI {

template <class T>
class LocalizedSceneBase : public Engine::Behaviour {
public:
    static T* Instance() {
        HookStaticReset();
        if (!mInstance && !isApplicationQuitting) {
            T* found = Engine::FindObjectOfType<T>(true);
            if (found == nullptr) {
                found = Engine::GameObject::Create(std::string(T::ObjectName))->template AddComponent<T>();
                Engine::Debug::Log(std::string(T::ObjectName) + std::string(T::CreatedLog));
            }
            mInstance = found;
        }
        Engine::Application::quitting() -= Engine::Action<>(&OnQuit);
        Engine::Application::quitting() += Engine::Action<>(&OnQuit);
        return mInstance.Get();
    }

    static bool IsApplicationQuitting() { return isApplicationQuitting; }

    /// Forgets the binding and the quitting flag (engine reset).
    static void ResetStatics() {
        mInstance.Reset();
        isApplicationQuitting = false;
    }

    TextListenerCollection TextListeners;
    FontListenerCollection FontListeners;
    SpriteListenerCollection SpriteListeners;

    virtual void OnLanguageChanged(LanguagePreset* language) {
        TextListeners.Invoke(language);
        SpriteListeners.Invoke(language);
    }

    virtual void OnFontChanged(FontPreset* font) { FontListeners.Invoke(font); }

    virtual Tag RequiredTag() const = 0;

    /// Refused (logged) for a text of another tag; a new text is drawn at once, and a new text-mesh
    /// label also gets the active font.
    virtual void Register(LocalizedText* listener) {
        if (listener == nullptr || !listener->IsAlive()) {
            return;
        }
        if (listener->localizationTag != RequiredTag()) {
            Engine::Debug::LogError("[" + gameObject()->name() + "] Invalid text tag is invalid " +
                                    std::to_string(static_cast<int>(listener->localizationTag)) +
                                    " != " + std::to_string(static_cast<int>(RequiredTag())) +
                                    " GO:" + listener->gameObject()->name());
            return;
        }
        if (TextListeners.Register(listener)) {
            listener->OnLanguageChanged(Localization::ActiveLanguage());
        }
        if (auto* mesh = dynamic_cast<LocalizedTextMesh*>(listener);
            mesh != nullptr && FontListeners.Register(mesh)) {
            mesh->OnFontChanged(Localization::ActiveFont());
        }
    }

    virtual void Register(LocalizedSprite* listener) {
        if (SpriteListeners.Register(listener)) {
            listener->OnLanguageChanged(Localization::ActiveLanguage());
        }
    }

    virtual void Unregister(LocalizedSprite* listener) { SpriteListeners.Unregister(listener); }

    virtual void Unregister(LocalizedText* listener) {
        TextListeners.Unregister(listener);
        if (auto* mesh = dynamic_cast<LocalizedTextMesh*>(listener)) {
            FontListeners.Unregister(mesh);
        }
    }

protected:
    LocalizedSceneBase() = default;
    LocalizedSceneBase& operator=(const LocalizedSceneBase& other) = default;

    void Start() override {
        OnLanguageChanged(Localization::ActiveLanguage());
        OnFontChanged(Localization::ActiveFont());
    }

    void Awake() override { isApplicationQuitting = false; }

    void OnApplicationPause(bool /*paused*/) override {}

    static void OnQuit() { isApplicationQuitting = true; }

    static inline Engine::Ref<T> mInstance;
    static inline bool isApplicationQuitting = false;
};

} // namespace Vorn::UI
