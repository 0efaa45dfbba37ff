/*
 * Turns a mission's tracker id into a menu destination and opens it. GoLeadOf is a plain table
 * lookup, and FollowGoLead finds the matching screen object in the running menu and shows its
 * element. The store leads go through ShowShop, and two of them also scroll to an offer group
 * found by name. Nothing is cached between calls except the table, so each call searches for its
 * screen again.
 */
#include "missions/screen/MissionGoLeads.h"

#include "engine/core/Find.h"
#include "foundation/tools/ToolsSearch.h"
#include "menu/collection/HeroManager.h"
#include "menu/collection/SkinManager.h"
#include "menu/toolkit/ScrollRectTween.h"
#include "progression/leaderboards/LeaderboardManager.h"
#include "progression/store/ShopManager.h"
#include "social/friends/AddFriendsUI.h"
#include "social/signin/SupportWindow.h"
#include "social/team/CreateTeamsUI.h"
#include "ui/UIElementBase.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace Vorn::Gameplay::Missions {
namespace {

// The store screen shows first; its scroll starts after it, as the store's own GoTo waits.
constexpr float OfferScrollDelay = 0.2f;

// Accepts null so that callers can pass the result of Get() directly, even when the screen's
// element reference is not set.
void Show(UI::UIElementBase* element) {
    if (element != nullptr) {
        element->Show();
    }
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

Game::Menu::ShopManager* ShowShop() {
    // The shop is returned even when its element is missing, which is why ScrollShopTo tests
    // uiElement again before it searches the children.
    auto* shop = Engine::FindObjectOfType<Game::Menu::ShopManager>(true);
    if (shop != nullptr) {
        Show(shop->uiElement.Get());
    }
    return shop;
}

// The store's offer groups are found by the names the designers give them, ignoring case.
void ScrollShopTo(const std::string& fragment) {
    // Only the object's name is lowered before the comparison, so fragment must already be lower
    // case. "Daily Offers" is matched by "daily", but a fragment "Daily" would match nothing.
    Game::Menu::ShopManager* shop = ShowShop();
    if (shop == nullptr || !shop->uiElement) {
        return;
    }
    for (auto* tween :
         SharedUtility::Tools::FindAllChildren<Game::Menu::ScrollRectTween>(shop->uiElement.Get())) {
        // The first match in search order wins, so a second group with the same word in its name
        // is not reached. With no match the store simply stays open where it is.
        if (tween != nullptr && Lower(tween->gameObject()->name()).find(fragment) != std::string::npos) {
            tween->Tween(OfferScrollDelay);
            return;
        }
    }
}

} // namespace

GoLead GoLeadOf(const std::string& tracker) {
    // Ids are compared exactly, including letter case. Several ids may share one lead, and a new
    // tracker needs an entry here before its button leads anywhere.
    static const std::map<std::string, GoLead> leads = {
        {"play_x_matches_in_team", GoLead::TeamPanel},
        {"send_team_message", GoLead::TeamPanel},
        {"play_x_matches_wearing_skin", GoLead::SkinCollection},
        {"add_x_friends", GoLead::FriendAdding},
        {"invite_x_friends", GoLead::FriendInvite},
        {"upgrade_hero", GoLead::HeroCollection},
        {"claim_leaderboard_reward", GoLead::Leaderboard},
        {"open_x_chests", GoLead::Shop},
        {"purchase_anything", GoLead::Shop},
        {"claim_free_daily_item", GoLead::ShopDailyOffers},
        {"purchase_daily_items", GoLead::ShopDailyOffers},
        {"purchase_chests", GoLead::ShopChests},
        {"support_message", GoLead::SupportWindow},
    };
    const auto found = leads.find(tracker);
    return found == leads.end() ? GoLead::None : found->second;
}

void FollowGoLead(GoLead lead) {
    // There is no default branch, so a new GoLead value needs its own case; without one the call
    // would do nothing.
    switch (lead) {
    case GoLead::None:
        return;
    case GoLead::TeamPanel:
        if (auto* panel = Engine::FindObjectOfType<Game::Menu::CreateTeamsUI>(true)) {
            Show(panel->parentElement.Get());
        }
        return;
    case GoLead::SkinCollection:
        if (auto* skins = Engine::FindObjectOfType<Game::Menu::SkinManager>(true)) {
            Show(skins->uiElement.Get());
        }
        return;
    case GoLead::FriendAdding:
    // Both friend leads open the same window; the invitation then also shares the link. Sharing
    // does not depend on the window, so it happens even if none was found.
    case GoLead::FriendInvite:
        if (auto* friends = Engine::FindObjectOfType<Game::Menu::AddFriendsUI>(true)) {
            Show(friends->parentElement.Get());
        }
        if (lead == GoLead::FriendInvite) {
            Game::Menu::AddFriendsUI::ShareInviteFriendLink();
        }
        return;
    case GoLead::HeroCollection:
        if (auto* heroes = Engine::FindObjectOfType<Game::Menu::HeroManager>(true)) {
            Show(heroes->uiElement.Get());
        }
        return;
    case GoLead::Leaderboard:
        if (auto* board = Engine::FindObjectOfType<Game::Menu::LeaderboardManager>(true)) {
            Show(board->uiElement.Get());
        }
        return;
    case GoLead::Shop:
        ShowShop();
        return;
    case GoLead::ShopDailyOffers:
        // These words are matched against object names in the store, so renaming the groups there
        // can break the scroll without any error.
        ScrollShopTo("daily");
        return;
    case GoLead::ShopChests:
        ScrollShopTo("chest");
        return;
    case GoLead::SupportWindow:
        if (auto* support = Engine::FindObjectOfType<Game::Social::SupportWindow>(true)) {
            Show(support->uiElement.Get());
        }
        return;
    }
}

} // namespace Vorn::Gameplay::Missions
