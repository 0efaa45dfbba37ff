#include "social/team/LocalTeamMemberVisualizer.h"

#include "foundation/storage/LocalData.h"
#include "online/LumioManager.h"
#include "social/friends/SocialText.h"
#include "ui/UIPopup.h"
#include "ui/localization/Localization.h"

namespace Vorn::Game::Menu {

using Networking::LumioManager;

void LocalTeamMemberVisualizer::Start() {
    TeamMemberVisualizer::Start();
    onSkins_ = Engine::Action<std::string, std::vector<std::string>>(
        [this](std::string heroId, std::vector<std::string>) {
            if (heroId == LocalData::HeroId().value_or(std::string())) {
                ShowOwn();
            }
        });
    onCostume_ = Engine::Action<std::string, std::string>([this](std::string heroId, std::string) {
        if (heroId == LocalData::HeroId().value_or(std::string())) {
            ShowOwn();
        }
    });
    onHero_ = Engine::Action<const LocalData::Hero&>([this](const auto&) { ShowOwn(); });
    onWeapon_ = Engine::Action<const LocalData::PaintWeapon&>([this](const auto&) {
        if (VisualizePaintWeapon) {
            ShowOwn();
        }
    });
    onWeaponSkin_ = Engine::Action<std::string, std::string>([this](std::string weaponId, std::string) {
        if (VisualizePaintWeapon && weaponId == LocalData::PaintWeaponId().value_or(std::string())) {
            ShowOwn();
        }
    });
    LocalData::OnSkinsChanged.Add(onSkins_);
    LocalData::OnCostumeChanged.Add(onCostume_);
    LocalData::OnHeroChanged.Add(onHero_);
    LocalData::OnPaintWeaponChanged.Add(onWeapon_);
    LocalData::OnPaintWeaponSkinChanged.Add(onWeaponSkin_);
    if (LumioManager* manager = LumioManager::Inst()) {
        onKicked_ = decltype(onKicked_)(
            [this](const std::int32_t&, const Lumio::Shared::Messages::GroupMemberKickedOutMessage& msg) {
                OnMemberKicked(msg);
            });
        manager->Client.Client.Messages().AddListener<Lumio::Shared::Messages::GroupMemberKickedOutMessage>(
            onKicked_);
        listening_ = true;
    }
    Refresh();
}

void LocalTeamMemberVisualizer::OnDestroy() {
    TeamMemberVisualizer::OnDestroy();
    LocalData::OnSkinsChanged.Remove(onSkins_);
    LocalData::OnCostumeChanged.Remove(onCostume_);
    LocalData::OnHeroChanged.Remove(onHero_);
    LocalData::OnPaintWeaponChanged.Remove(onWeapon_);
    LocalData::OnPaintWeaponSkinChanged.Remove(onWeaponSkin_);
    if (listening_ && LumioManager::HasInstanceCheck()) {
        LumioManager::Inst()
            ->Client.Client.Messages()
            .RemoveListener<Lumio::Shared::Messages::GroupMemberKickedOutMessage>(onKicked_);
    }
    listening_ = false;
}

void LocalTeamMemberVisualizer::ShowOwn() {
    if (LumioManager* manager = LumioManager::Inst()) {
        Visualize(LocalData::PlayerID(), manager->Teams.MyStatus);
    }
}

void LocalTeamMemberVisualizer::Refresh() {
    LumioManager* manager = LumioManager::Inst();
    if (SceneBusy() || manager == nullptr || manager->Teams.MyStatus.heroId.value_or(std::string()).empty()) {
        return;
    }
    ShowOwn();
}

void LocalTeamMemberVisualizer::OnJoined(const GroupPtr& group) {
    memberId_ = LocalData::PlayerID();
    TeamMemberVisualizer::OnJoined(group);
}

void LocalTeamMemberVisualizer::OnLeaderChanged(const std::string& leaderId, const std::string& oldLeaderId) {
    TeamMemberVisualizer::OnLeaderChanged(leaderId, oldLeaderId);
    LumioManager* manager = LumioManager::Inst();
    if (leaderId.empty() || leaderId != LocalData::PlayerID() || manager == nullptr ||
        !manager->Teams.Current || manager->Teams.Current->Members.Count() <= 1) {
        return;
    }
    if (UI::UIPopup* toast = UI::UIPopup::Toast()) {
        toast->Clear().SetTitleValue(UI::Localization::Translate("You became the leader")).Open();
    }
}

void LocalTeamMemberVisualizer::OnMemberKicked(
    const Lumio::Shared::Messages::GroupMemberKickedOutMessage& msg) {
    if (msg.kickedUserId.value_or(std::string()) != LocalData::PlayerID()) {
        return;
    }
    const std::string group = msg.groupId.value_or(std::string());
    if (UI::UIPopup* toast = UI::UIPopup::Toast()) {
        toast->Clear()
            .SetTitleValue(SocialText::Format(UI::Localization::Translate("You got kicked out from {0}"),
                                              {group.size() > 2 ? group.substr(2) : std::string()}))
            .Open();
    }
}

} // namespace Vorn::Game::Menu
