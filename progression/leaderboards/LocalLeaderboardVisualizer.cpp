/*
 * Picks the country board from the signed-in account and shows or hides the tab to match.
 */
#include "progression/leaderboards/LocalLeaderboardVisualizer.h"

#include "engine/core/GameObject.h"
#include "menu/toolkit/FlagIsoImage.h"
#include "online/LumioManager.h"
#include "progression/leaderboards/BoardTabs.h"

namespace Vorn::Game::Menu {

const Engine::FieldTable& LocalLeaderboardVisualizer::DesignerFields() {
    // Chained to the base tab's table, so the inherited designer fields stay available beside
    // localLabel.
    static const auto table = Engine::FieldTable(&LeaderboardVisualizer::DesignerFields())
                                  .Field("localLabel", &LocalLeaderboardVisualizer::localLabel);
    return table;
}

void LocalLeaderboardVisualizer::Check() {
    if (!Networking::LumioManager::HasInstanceCheck()) {
        return;
    }
    // Without an account the tab keeps its present name and visibility; a later Check settles
    // them.
    const auto& account = Networking::LumioManager::Inst()->User.Account.Value;
    if (!account) {
        return;
    }
    const std::optional<std::string> name = BoardTabs::LocalBoardName(account->country);
    if (!name) {
        gameObject()->SetActive(false);
        return;
    }
    // The name is in place before the object is switched on, as enabling it runs Check again
    // through OnEnable.
    m_name = *name;
    if (FlagIsoImage* flag = localLabel.Get()) {
        flag->SetFlag(account->country);
    }
    gameObject()->SetActive(true);
}

} // namespace Vorn::Game::Menu
