/*
 * Presents the first unlocked hero in the box scene and finishes when that scene calls back.
 * Meanwhile the tutorial step's list and the team figures are hidden.
 */
#include "missions/ftue/FTUEUnlockFirstHero.h"

#include "menu/scenes/PresentBoxScene.h"
#include "missions/ftue/FTUEManager.h"
#include "missions/ftue/FtueData.h"

namespace Vorn::Gameplay::FTUE {

bool FTUEUnlockFirstHero::IsFinished() const {
    return isFinished || FtueData::SkipAbove(manager.Get(), 0);
}

void FTUEUnlockFirstHero::OnUpdate() {
    if (FTUEListScenario* list = TutorialList()) {
        list->HideUI(*list, true);
    }
}

void FTUEUnlockFirstHero::OnBegin() {
    const Engine::Ref<FTUEUnlockFirstHero> self(this);
    // isFinished is set before Check, because Check asks IsFinished and could otherwise leave this
    // step playing. The Ref covers a step destroyed before the callback.
    Game::Menu::PresentBoxScene::Reward(FtueData::FirstUnlockedHero(), Engine::Action<>([self] {
                                            if (FTUEUnlockFirstHero* step = self.Get()) {
                                                step->isFinished = true;
                                                if (step->manager) {
                                                    step->manager->Check();
                                                }
                                            }
                                        }));
    OnUpdate();
}

} // namespace Vorn::Gameplay::FTUE
