/*
 * Drives a badge that suggests one friend to invite. Start subscribes to the invite list and
 * evaluates its present rows at once; each later update goes through OnUpdated, which compares the
 * team's size with the designed range and picks a row to name. The listener is removed in
 * OnDestroy while the list still exists.
 */
#include "social/team/TeammateInviteUI.h"

#include "engine/core/GameObject.h"
#include "foundation/core/SceneCallbacks.h"
#include "online/LumioManager.h"

namespace Vorn::Game::Menu {

TeammateInviteUI& TeammateInviteUI::operator=(const TeammateInviteUI& other) {
    Engine::Behaviour::operator=(other);
    suggestElement = other.suggestElement;
    addButton = other.addButton;
    playerNameText = other.playerNameText;
    minTeammateCount = other.minTeammateCount;
    maxTeammateCount = other.maxTeammateCount;
    list = other.list;
    return *this;
}

const Engine::FieldTable& TeammateInviteUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("suggestElement", &TeammateInviteUI::suggestElement)
                                  .Field("addButton", &TeammateInviteUI::addButton)
                                  .Field("playerNameText", &TeammateInviteUI::playerNameText)
                                  .Field("minTeammateCount", &TeammateInviteUI::minTeammateCount)
                                  .Field("maxTeammateCount", &TeammateInviteUI::maxTeammateCount)
                                  .Field("list", &TeammateInviteUI::list);
    return table;
}

void TeammateInviteUI::Start() {
    onUpdated_ = Engine::Action<const PotentialTeammateList::Rows&>::Bind<&TeammateInviteUI::OnUpdated>(this);
    if (list) {
        list->OnUpdated.Add(onUpdated_);
        // Rows spawned before this component started raised no event it could hear, so they are
        // evaluated here.
        OnUpdated(list->Spawned);
    }
}

void TeammateInviteUI::OnDestroy() {
    if (list) {
        list->OnUpdated.Remove(onUpdated_);
    }
}

void TeammateInviteUI::OnUpdated(const PotentialTeammateList::Rows& rows) {
    if (Components::SceneCallbacks::IsSceneBeingDestroyed()) {
        return;
    }
    Networking::LumioManager* manager = Networking::LumioManager::Inst();
    // A player without a team counts as a team of one. With the default range of 1 to 2 the badge
    // can show when alone or in a pair, and a third member hides it.
    const int size =
        manager != nullptr && manager->Teams.Current ? manager->Teams.Current->Members.Count() : 1;
    const bool inRange = minTeammateCount <= size && size <= maxTeammateCount;
    const PotentialTeammateVisualizer* candidate = nullptr;
    for (const auto& row : rows) {
        // An enabled invite button marks a friend who can be asked now; the first such row in list
        // order wins.
        if (row && row->inviteActionButton && row->inviteActionButton->Interactable()) {
            candidate = row.Get();
            break;
        }
    }
    if (addButton) {
        addButton->gameObject()->SetActive(inRange);
    }
    // The add button needs the range alone, while the suggestion also needs a candidate with a
    // loaded profile, since its display name is read.
    if (inRange && candidate != nullptr && candidate->Profile()) {
        if (playerNameText) {
            playerNameText->SetTextValue(candidate->Profile()->displayName);
        }
        if (suggestElement) {
            suggestElement->Show();
        }
    } else if (suggestElement) {
        suggestElement->Hide();
    }
}

} // namespace Vorn::Game::Menu
