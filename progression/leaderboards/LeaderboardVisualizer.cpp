/*
 * Requests one page of a board when its tab is shown and passes the answer to the screen for
 * drawing. A toggle change and a page step both end in SetVisibility, which brings toggle, header
 * and layout in line and then asks the client. The answer comes back through
 * OnLeaderboardReceived, which stores it and has the module draw it if the tab is still on. The
 * stored board also supplies the player count that limits paging. SetModule has to run before an
 * answer arrives, as one without a module is dropped.
 */
#include "progression/leaderboards/LeaderboardVisualizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/storage/LocalData.h"
#include "online/LumioManager.h"
#include "progression/leaderboards/LeaderboardClient.h"
#include "progression/leaderboards/LeaderboardManager.h"
#include "ui/UIToggle.h"

#include <cmath>

namespace Vorn::Game::Menu {

const Engine::FieldTable& LeaderboardVisualizer::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("headerUI", &LeaderboardVisualizer::headerUI)
                                  .Field("leaderboardLayout", &LeaderboardVisualizer::leaderboardLayout)
                                  .Field("toggle", &LeaderboardVisualizer::toggle)
                                  .Field("scoreIconTag", &LeaderboardVisualizer::scoreIconTag)
                                  .Field("scoreFormat", &LeaderboardVisualizer::scoreFormat)
                                  .Field("m_type", &LeaderboardVisualizer::m_type)
                                  .Field("m_name", &LeaderboardVisualizer::m_name)
                                  .Field("m_version", &LeaderboardVisualizer::m_version)
                                  .Field("maxCacheAge", &LeaderboardVisualizer::maxCacheAge)
                                  .Field("enablePagination", &LeaderboardVisualizer::enablePagination);
    return table;
}

void LeaderboardVisualizer::SetModule(LeaderboardManager* module) {
    module_ = module;
}

LeaderboardManager* LeaderboardVisualizer::Module() const {
    return module_.Get();
}

BoardRequest LeaderboardVisualizer::Board() const {
    BoardRequest board;
    board.type = m_type;
    board.name = m_name;
    board.version = m_version;
    board.order = Order;
    board.enablePagination = enablePagination;
    board.maxCacheAge = maxCacheAge;
    return board;
}

void LeaderboardVisualizer::SetVisibility(bool visible, bool discardCache) {
    // The toggle is touched only when it disagrees, as when a caller other than the toggle shows
    // the tab. The flag marks the change as our own, so that OnToggleStateChanged does not enter
    // this method again and send a second request.
    if (UI::UIToggle* button = toggle.Get(); button != nullptr && button->IsOn() != visible) {
        applyingToggle_ = true;
        button->SetState(visible);
        applyingToggle_ = false;
    }
    if (Engine::UI::RectTransform* header = headerUI.Get()) {
        header->gameObject()->SetActive(visible);
    }
    if (!visible) {
        return;
    }
    if (Engine::UI::VerticalLayoutGroup* layout = leaderboardLayout.Get()) {
        Engine::UI::RectOffset padding = layout->padding();
        const Engine::UI::RectTransform* header = headerUI.Get();
        // Keeps the first row clear of the header: a height of 96.5 gives 106, the fraction being
        // cut off. Without a header the padding is 50.
        padding.top = header != nullptr ? static_cast<int>(header->rect().height + 10.0f) : 50;
        layout->SetPadding(padding);
    }
    LeaderboardManager* module = Module();
    if (module != nullptr) {
        module->SetLoadingAnimation(true);
    }
    const bool friendsOnly = module != nullptr && module->FriendsOnly();
    std::set<std::string> friendIds;
    // With no LumioManager instance the id set stays empty, though the request still carries the
    // friends-only flag.
    if (friendsOnly && Networking::LumioManager::HasInstanceCheck()) {
        for (const auto& [id, profile] : Networking::LumioManager::Inst()->Friends.Profiles) {
            friendIds.insert(id);
        }
    }
    const BoardRequest board = Board();
    LeaderboardClient* client = LeaderboardClient::Inst();
    if (client == nullptr) {
        Engine::Debug::LogError("LeaderboardVisualizer: no leaderboard client");
        return;
    }
    // The callback holds a Ref instead of `this` and resolves it when the answer comes, so a tab
    // that no longer resolves is skipped.
    Engine::Ref<LeaderboardVisualizer> self(this);
    client->GetLeaderboard(board.MaxAge(discardCache),
                           board.Build(paging, LocalData::PlayerID(), friendsOnly, friendIds),
                           [self](const Lumio::Shared::Queries::GetLeaderboardResponse& response) {
                               if (LeaderboardVisualizer* tab = self.Get()) {
                                   tab->OnLeaderboardReceived(response);
                               }
                           });
}

void LeaderboardVisualizer::OnToggleStateChanged(UI::ToggleState state) {
    if (!applyingToggle_) {
        SetVisibility(state == UI::ToggleState::On, false);
    }
}

bool LeaderboardVisualizer::IsThereANextPage() const {
    // Until a board has been received there is no player count, and only `paginationRankRange`
    // limits the next page.
    return paging.IsThereANextPage(leaderboard ? std::optional<std::uint32_t>(leaderboard->totalPlayerCount)
                                               : std::nullopt);
}

bool LeaderboardVisualizer::IsThereAPrevPage() const {
    return paging.IsThereAPrevPage();
}

void LeaderboardVisualizer::OnPaginationNext() {
    // Checked here as well as for the buttons, so a call at the last page logs an error and leaves
    // `currentPage` within its limits.
    if (!IsThereANextPage()) {
        Engine::Debug::LogError("There is no next page");
        return;
    }
    // The page has to move before SetVisibility, which builds the request from `paging`.
    ++paging.currentPage;
    SetVisibility(true, false);
}

void LeaderboardVisualizer::OnPaginationPrev() {
    if (!IsThereAPrevPage()) {
        Engine::Debug::LogError("There is no prev page");
        return;
    }
    --paging.currentPage;
    SetVisibility(true, false);
}

void LeaderboardVisualizer::OnSceneStart() {
    if (subscribed_) {
        return;
    }
    // `subscribed_` is set only once a toggle was found, so a call without one leaves a later call
    // free to subscribe, and repeated calls add the listener once.
    if (UI::UIToggle* button = toggle.Get()) {
        toggleListener_ =
            Engine::Action<UI::ToggleState>::Bind<&LeaderboardVisualizer::OnToggleStateChanged>(this);
        button->onStateChanged.Add(toggleListener_);
        subscribed_ = true;
    }
}

void LeaderboardVisualizer::OnSceneDestroy() {
    if (!subscribed_) {
        return;
    }
    subscribed_ = false;
    if (UI::UIToggle* button = toggle.Get()) {
        button->onStateChanged.Remove(toggleListener_);
    }
}

void LeaderboardVisualizer::OnLeaderboardReceived(
    const Lumio::Shared::Queries::GetLeaderboardResponse& response) {
    LeaderboardManager* module = Module();
    if (module == nullptr) {
        return;
    }
    // Stored even when the tab has been switched off meanwhile, which keeps the player count for
    // paging; the toggle check below stops a late answer from drawing over another tab's rows.
    leaderboard = response;
    if (const UI::UIToggle* button = toggle.Get(); button != nullptr && button->IsOn()) {
        module->Visualize(this);
    }
}

} // namespace Vorn::Game::Menu
