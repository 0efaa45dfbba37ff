/*
 * Redraws the own slot whenever the local selection changes. The selection handlers end in
 * ShowOwn, which passes the own id and the manager's MyStatus to the base class's Visualize. An
 * update of the hero inventory takes a longer way: OnHeroesUpdated picks a hero and OnHeroChanged
 * selects it before drawing. Start and OnDestroy must stay in step, as each listener added in one
 * is removed in the other.
 */
#include "social/team/LocalTeamMemberVisualizer.h"

#include "foundation/storage/LocalData.h"
#include "online/LumioManager.h"
#include "social/friends/SocialText.h"
#include "ui/UIPopup.h"
#include "ui/localization/Localization.h"

#include <algorithm>
#include <string>

namespace Vorn::Game::Menu {

using Networking::LumioManager;

namespace {

using HeroList = std::vector<std::shared_ptr<LocalData::Hero>>;

// Builds the binding anew for adding and for removing; both name the same method and slot, so no
// member has to hold it.
Engine::Action<const HeroList&> HeroesAction(LocalTeamMemberVisualizer* slot) {
    return Engine::Action<const HeroList&>::Bind<&LocalTeamMemberVisualizer::OnHeroesUpdated>(slot);
}

} // namespace

void LocalTeamMemberVisualizer::Start() {
    TeamMemberVisualizer::Start();
    onSkins_ = Engine::Action<std::string, std::vector<std::string>>(
        [this](std::string heroId, std::vector<std::string>) {
            // A skin change of a hero other than the selected one does not alter this slot, so it
            // is ignored. With no hero selected the comparison is against an empty id.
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
        // Weapon changes matter only to slots that draw the weapon; the flag is read at each
        // event, so it may change after Start.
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
        // The two flags record what was really subscribed. Without a manager they stay false and
        // OnDestroy leaves the backend listeners alone.
        listening_ = true;
        // After the linker's own listener (it subscribes when it is made), so the status holds the hero.
        manager->Inventory.Heroes.AddListener(HeroesAction(this), Networking::ShouldRaise::IfNonDefaultValue);
        heroesBound_ = true;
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
    // The manager may be gone before this slot during shutdown, so its existence is checked before
    // it is fetched.
    if (listening_ && LumioManager::HasInstanceCheck()) {
        LumioManager::Inst()
            ->Client.Client.Messages()
            .RemoveListener<Lumio::Shared::Messages::GroupMemberKickedOutMessage>(onKicked_);
    }
    if (heroesBound_ && LumioManager::HasInstanceCheck()) {
        LumioManager::Inst()->Inventory.Heroes.RemoveListener(HeroesAction(this));
    }
    listening_ = false;
    heroesBound_ = false;
}

void LocalTeamMemberVisualizer::ShowOwn() {
    if (LumioManager* manager = LumioManager::Inst()) {
        Visualize(LocalData::PlayerID(), manager->Teams.MyStatus);
    }
}

void LocalTeamMemberVisualizer::Refresh() {
    LumioManager* manager = LumioManager::Inst();
    // Stricter than ShowOwn: nothing is drawn while the scene is busy or before the status names a
    // hero. The event handlers call ShowOwn directly and skip these checks.
    if (SceneBusy() || manager == nullptr || manager->Teams.MyStatus.heroId.value_or(std::string()).empty()) {
        return;
    }
    ShowOwn();
}

void LocalTeamMemberVisualizer::OnHeroesUpdated(const HeroList& heroes) {
    const auto unlocked = [](const auto& hero) { return hero && hero->IsUnlocked(); };
    const auto first = std::find_if(heroes.begin(), heroes.end(), unlocked);
    // Starts from the fallback and replaces it only when the selected hero is found unlocked. With
    // A locked and B and C unlocked, selecting C gives C, while selecting A or nothing gives B. An
    // empty or fully locked list gives null, which OnHeroChanged ignores.
    std::shared_ptr<LocalData::Hero> shown = first != heroes.end() ? *first : nullptr;
    const std::string selected = LocalData::HeroId().value_or(std::string());
    if (!selected.empty()) {
        const auto found = std::find_if(heroes.begin(), heroes.end(), [&](const auto& hero) {
            return unlocked(hero) && hero->id == selected;
        });
        if (found != heroes.end()) {
            shown = *found;
        } else {
            Engine::Debug::Log("Hero with instance id is not found " + selected + " inventory count : " +
                               std::to_string(std::count_if(heroes.begin(), heroes.end(), unlocked)));
        }
    }
    // A fallback hero goes through here too, so it becomes the stored selection and not just the
    // picture in the slot.
    OnHeroChanged(shown);
}

void LocalTeamMemberVisualizer::OnHeroChanged(const std::shared_ptr<LocalData::Hero>& hero) {
    if (!hero || !hero->IsUnlocked() || hero->id.empty()) {
        return;
    }
    // Selected before drawing, because ShowOwn takes the hero from the status and not from this
    // argument.
    LocalData::SetHero(*hero);
    ShowOwn();
}

void LocalTeamMemberVisualizer::OnJoined(const GroupPtr& group) {
    // Set before the base handler, so that it already runs with the own id, whatever the group's
    // order of members.
    memberId_ = LocalData::PlayerID();
    TeamMemberVisualizer::OnJoined(group);
}

void LocalTeamMemberVisualizer::OnLeaderChanged(const std::string& leaderId, const std::string& oldLeaderId) {
    TeamMemberVisualizer::OnLeaderChanged(leaderId, oldLeaderId);
    LumioManager* manager = LumioManager::Inst();
    // The toast needs other members to lead: a team of one stays silent even though its only
    // player is the leader. The base class has handled the change by then in either case.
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
    // The message names the kicked user, who may be another member; only the own kick is
    // announced.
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
