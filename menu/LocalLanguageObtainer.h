#pragma once
// Picks the first language once per installation, when the menu is first ready: the signed-in account's
// country, else the phone's system language, else "en". Afterwards the player's choice stands.
// Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "foundation/core/SceneListeners.h"
#include "foundation/storage/PersistentBool.h"

namespace Vorn::Game::Menu {

class LocalLanguageObtainer : public Engine::Behaviour,
                              public Components::ISceneStartListener,
                              public Components::ISceneDestroyListener {
    ENGINE_TYPE("Vorn.Game.Menu.LocalLanguageObtainer")
public:
    /// Set once a language has been chosen automatically.
    static const SharedUtility::PersistentBool& IsLocalLanguageSet();

    void OnSceneStart() override;
    void OnSceneDestroy() override;

protected:
    void OnDestroy() override { OnSceneDestroy(); }

private:
    void OnMenuReady(const bool& ready);
    /// Sets the language of the first preset listing `code` in the chosen list; false when none does.
    bool TrySet(const std::string& code, bool bySystemLanguage);
    void Unbind();

    Engine::Action<const bool&> onReady_;
    bool bound_ = false;
};

} // namespace Vorn::Game::Menu
