/*
 * Decides when each guided match counts as done and prepares the menu for it. Each IsFinished
 * compares the number of finished matches with its own threshold, or accepts FtueData::SkipAbove
 * instead. Each OnBegin passes the step's own SceneName to PrepareLocalMatch. The first two steps
 * also hide menu elements through another step's list, and show the tutorial step's list in
 * OnFinish.
 */
#include "missions/ftue/FTUEMatchSteps.h"

#include "missions/ftue/FTUEClaimSteps.h"
#include "missions/ftue/FTUEManager.h"
#include "missions/ftue/FtueBubbles.h"
#include "missions/ftue/FtueData.h"
#include "missions/ftue/FtueMenu.h"
#include "missions/ftue/UITutorialManager.h"
#include "ui/localization/Localization.h"

namespace Vorn::Gameplay::FTUE {

const UI::LocalizedKey& FTUEPlayFirstMatch::PlayPracticeMatchToUnlockGame() {
    static const UI::LocalizedKey key("#play_practice_to_unlock");
    return key;
}

FTUEPlayFirstMatch& FTUEPlayFirstMatch::operator=(const FTUEPlayFirstMatch& other) {
    disableUIElements = other.disableUIElements;
    playFirstMatchScnario = other.playFirstMatchScnario;
    return *this;
}

const Engine::FieldTable& FTUEPlayFirstMatch::DesignerFields() {
    using S = FTUEPlayFirstMatch;
    static const Engine::FieldTable table = Engine::FieldTable()
                                                .Field("disableUIElements", &S::disableUIElements)
                                                .Field("playFirstMatchScnario", &S::playFirstMatchScnario);
    return table;
}

// One finished match is enough here, two for the second step and three for the third. A count of 2
// passes steps 5 and 7 and leaves 11 open unless its SkipAbove holds.
bool FTUEPlayFirstMatch::IsFinished() const {
    return FtueData::MatchesFinished() > 0 || FtueData::SkipAbove(manager.Get(), 0);
}

// Two flags must be on: this step's own, tested here, and the list's, tested inside HideUI.
void FTUEPlayFirstMatch::OnUpdate() {
    if (!disableUIElements) {
        return;
    }
    if (FTUEListScenario* list = TutorialList()) {
        list->HideUI(*list, false);
    }
}

void FTUEPlayFirstMatch::OnBegin() {
    FtueMenu::ShowArenaScreen();
    if (ITutorialMonologBubble* bubble = PrepareBubble("top_right_corner", manager.Get())) {
        bubble->QueueText(UI::Localization::Translate(PlayPracticeMatchToUnlockGame().key));
        // The callback holds a Ref and tests it when it runs, as the step may be gone by then.
        // DespawnBubbles is called even in that case.
        const Engine::Ref<FTUEPlayFirstMatch> self(this);
        bubble->AddCallback(Engine::Action<>([self] {
            DespawnBubbles();
            FTUEPlayFirstMatch* step = self.Get();
            UITutorialManager* overlay = UITutorialManager::Inst();
            if (step != nullptr && overlay != nullptr) {
                overlay->Stop();
                overlay->Play(&step->playFirstMatchScnario, true, false);
            }
        }));
        bubble->Play();
    }
    // Runs whether or not a bubble could be prepared, so the match does not depend on the hint.
    FtueMenu::PrepareLocalMatch(SceneName);
    OnUpdate();
}

void FTUEPlayFirstMatch::OnFinish() {
    if (FTUEListScenario* list = TutorialList()) {
        list->ShowUI();
    }
    FtueMenu::SetCreateLocalMatch(false);
}

bool FTUEPlaySecondMatch::IsFinished() const {
    return FtueData::MatchesFinished() > 1 || FtueData::SkipAbove(manager.Get(), 35);
}

// Finds the list's owner by type; without a manager or that step, nothing is hidden.
void FTUEPlaySecondMatch::OnUpdate() {
    // The trophy-road step's list, which steps 7 and 8 keep hidden.
    if (auto* list = manager ? manager->GetScenario<FTUEClaimFirstTrophyRoadItem>() : nullptr) {
        list->HideUI(*list, false);
    }
}

void FTUEPlaySecondMatch::OnBegin() {
    FtueMenu::PrepareLocalMatch(SceneName);
    OnUpdate();
    FtueMenu::ShowArenaScreen();
}

void FTUEPlaySecondMatch::OnFinish() {
    // This class has no TutorialList helper, so it makes the same cast itself; a null result shows
    // nothing.
    if (auto* list = manager ? dynamic_cast<FTUEListScenario*>(manager->tutorialScenario.Get()) : nullptr) {
        list->ShowUI();
    }
}

bool FTUEPlayThirdMatch::IsFinished() const {
    return FtueData::MatchesFinished() > 2 || FtueData::SkipAbove(manager.Get(), 30);
}

// Hides no menu elements, so the step has nothing to refresh in OnUpdate or show again in
// OnFinish.
void FTUEPlayThirdMatch::OnBegin() {
    FtueMenu::PrepareLocalMatch(SceneName);
}

} // namespace Vorn::Gameplay::FTUE
