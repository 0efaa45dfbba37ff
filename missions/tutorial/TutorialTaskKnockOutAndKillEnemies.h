#pragma once
// The tutorial fight that teaches punching and diving to knock bots out, then lifting one and dropping
// it into the kill zone. Main thread, on the phone that hosts the tutorial.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "missions/tutorial/TutorialFightTask.h"
#include "ui/localization/LocalizedKey.h"

namespace Engine {
class Transform;
}

namespace Vorn::Gameplay::Tutorial {

class TutorialTaskKnockOutAndKillEnemies : public TutorialFightTask {
    ENGINE_TYPE("Vorn.Gameplay.Tutorial.TutorialTaskKnockOutAndKillEnemies")
public:
    /// The bonus markup put in place of the kill hint's placeholder.
    static constexpr const char* BonusMarkup = "<color=#038CB5><size=75>2x<sprite name=star></size></color>";
    static constexpr float KillBonus = 2.0f;

    Engine::Ref<TutorialTaskMonologText> finalMonolog;
    /// The kill zone's marker, shown while the player carries a bot.
    Engine::Ref<Engine::Transform> enableOnDropToKill;
    /// Bots within 3 m of it are not chosen.
    Engine::Ref<Engine::Transform> dropToKillCover;
    Engine::Ref<Engine::Transform> destroyOnKill;
    /// Floats over the chosen bot.
    Engine::Ref<Engine::Transform> pickUpSprite;
    UI::LocalizedKey gitRidOfBodyAndGetX{"#dg_get_rid_body"};

    TutorialTaskKnockOutAndKillEnemies& operator=(const TutorialTaskKnockOutAndKillEnemies& other);
    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    Engine::Routine Coroutine() override;
};

} // namespace Vorn::Gameplay::Tutorial
