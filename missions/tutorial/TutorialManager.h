#pragma once
// The tutorial match's scene singleton: it hosts the match on the phone, hands its hero and skins to the
// practice mode and makes the match Active at once, and ends the tutorial (stored flag, event, back to
// the menu). Its presence tells other code that the match is the tutorial. Main thread.

#include "engine/core/FieldTable.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/storage/PersistentBool.h"
#include "match/MatchTypes.h"

#include <string>
#include <vector>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay::Tutorial {

class TutorialManager : public SharedUtility::MonoSingleton<TutorialManager> {
    ENGINE_TYPE("Vorn.Gameplay.Tutorial.TutorialManager")
public:
    static constexpr const char* FinishedKey = "tutorial_finished";
    /// Set once, never cleared by the tutorial.
    static SharedUtility::PersistentBool IsTutorialFinished() {
        return SharedUtility::PersistentBool(FinishedKey);
    }

    bool overrideHero = false;
    /// The hero id the practice mode spawns (at level 0) when `overrideHero` is set.
    std::string selectedHero;
    bool overrideSkins = false;
    std::vector<std::string> selectedSkins;
    bool spawnAiSuper = false;
    bool disableSteeringAssist = false;

    /// Ends the tutorial; `isSkipped` picks the event. Game time runs at normal speed again first.
    void Finish(bool isSkipped);

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnGameplayModeChanged(GameplayMode mode);
    void OnHeroSpawned(Character::Hero* hero);
    void StartHost();
    void Subscribe(bool add);

    bool subscribed_ = false;
};

} // namespace Vorn::Gameplay::Tutorial
