#pragma once
// The local player's slot: shows the own status, in a team or not, and follows the selection changes of
// the hero, its skins and costume and the paint weapon. The backend linker subscribed to the same events
// earlier, so the status already holds each change when the slot shows it. Also tells the player of a
// kick and of becoming the leader. Main thread.

#include "foundation/storage/LocalData.h"
#include "lumio/messaging/MessageListenerCollection.h"
#include "lumio/schema/PushMessages.h"
#include "social/team/TeamMemberVisualizer.h"

#include <memory>
#include <vector>

namespace Vorn::Game::Menu {

class LocalTeamMemberVisualizer : public TeamMemberVisualizer {
    ENGINE_TYPE("Vorn.Game.Menu.LocalTeamMemberVisualizer")
public:
    LocalTeamMemberVisualizer() = default;
    LocalTeamMemberVisualizer& operator=(const LocalTeamMemberVisualizer& other) {
        TeamMemberVisualizer::operator=(other);
        return *this;
    }

    void Refresh() override;
    void OnJoined(const GroupPtr& group) override;
    void OnLeaderChanged(const std::string& leaderId, const std::string& oldLeaderId) override;
    void OnMemberKicked(const Lumio::Shared::Messages::GroupMemberKickedOutMessage& msg);
    /// The inventory's heroes: shows the selected hero, or the first unlocked one when none is selected or
    /// the selected one is not held unlocked.
    void OnHeroesUpdated(const std::vector<std::shared_ptr<LocalData::Hero>>& heroes);
    /// Selects an unlocked hero with an id and shows the own status with it.
    void OnHeroChanged(const std::shared_ptr<LocalData::Hero>& hero);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowOwn();

    bool listening_ = false;
    bool heroesBound_ = false;
    Engine::Action<std::string, std::vector<std::string>> onSkins_;
    Engine::Action<std::string, std::string> onCostume_, onWeaponSkin_;
    Engine::Action<const LocalData::Hero&> onHero_;
    Engine::Action<const LocalData::PaintWeapon&> onWeapon_;
    Lumio::Messaging::MessageListener<Lumio::Shared::Messages::GroupMemberKickedOutMessage, std::int32_t>
        onKicked_;
};

} // namespace Vorn::Game::Menu
