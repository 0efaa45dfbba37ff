/*
 * Keeps one team slot in step with a member's status and the team's events. Awake ties the
 * ragdoll's visibility to the arena screen, and Start subscribes to team joins, leaves, chat and
 * typing, then replays the current team. Visualize stores the member id first, because the leader,
 * chat and typing handlers compare against it, and then fills texts, hero, costume and weapon.
 * Costume and weapon loads may finish late, so each compares what it was started for with what the
 * slot wants now. OnDestroy takes back the subscriptions.
 */
#include "social/team/TeamMemberVisualizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/core/SceneCallbacks.h"
#include "foundation/storage/LocalData.h"
#include "hero/CostumeCreator.h"
#include "menu/MenuNavigation.h"
#include "menu/scenes/ShowcaseWeaponMount.h"
#include "online/LumioManager.h"
#include "paint/presentation/ShowcaseWeapon.h"
#include "paint/presentation/ShowcaseWeaponCreator.h"
#include "ui/UISceneLoader.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizationOrder.h"

namespace Vorn::Game::Menu {

using Networking::LumioManager;

namespace {

// The weapon binds to the menu's hero through the mount that gives weapons their view of it.
void BindWeapon(Gameplay::Presentation::ShowcaseWeapon& weapon, ShowcaseRagdollVisualizer& ragdoll) {
    weapon.Init(ShowcaseWeaponMount::Of(ragdoll));
}

} // namespace

// Copies the designer fields and the paint weapon switch. The shown member, subscriptions, pending
// looks and the weapon object stay with their own slot; sharing the weapon references would let
// two slots destroy the same object.
TeamMemberVisualizer& TeamMemberVisualizer::operator=(const TeamMemberVisualizer& other) {
    Engine::Behaviour::operator=(other);
    ragdollReference = other.ragdollReference;
    uiElement = other.uiElement;
    levelText = other.levelText;
    trophiesText = other.trophiesText;
    nameText = other.nameText;
    leaderMark = other.leaderMark;
    enableOnReady = other.enableOnReady;
    chatMessage = other.chatMessage;
    VisualizePaintWeapon = other.VisualizePaintWeapon;
    return *this;
}

// VisualizePaintWeapon has no entry here, so it is set from code.
const Engine::FieldTable& TeamMemberVisualizer::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("ragdollReference", &TeamMemberVisualizer::ragdollReference)
                                  .Field("uiElement", &TeamMemberVisualizer::uiElement)
                                  .Field("levelText", &TeamMemberVisualizer::levelText)
                                  .Field("trophiesText", &TeamMemberVisualizer::trophiesText)
                                  .Field("nameText", &TeamMemberVisualizer::nameText)
                                  .Field("leaderMark", &TeamMemberVisualizer::leaderMark)
                                  .Field("enableOnReady", &TeamMemberVisualizer::enableOnReady)
                                  .Field("chatMessage", &TeamMemberVisualizer::chatMessage);
    return table;
}

bool TeamMemberVisualizer::SceneGone() {
    return Components::SceneCallbacks::IsSceneBeingDestroyed();
}

// Wider than SceneGone: it also covers a scene load and quitting. The leader mark uses this one,
// while chat, typing and Visualize stop only once the scene is being destroyed.
bool TeamMemberVisualizer::SceneBusy() {
    return SceneGone() || UI::UISceneLoader::IsLoading() || UI::UISceneLoader::IsQuitting();
}

void TeamMemberVisualizer::Awake() {
    onArena_ = Engine::Action<>::Bind<&TeamMemberVisualizer::CheckVisibility>(this);
    // Without a navigation object or arena screen arena_ stays empty; CheckVisibility then hides
    // the ragdoll, and OnDestroy has nothing to remove.
    if (MenuNavigation* navigation = MenuNavigation::Inst(); navigation != nullptr && navigation->arenaUI) {
        arena_ = navigation->arenaUI;
        arena_->onShowEvents.Add(onArena_);
        arena_->onHideEvents.Add(onArena_);
    }
}

void TeamMemberVisualizer::CheckVisibility() {
    if (ShowcaseRagdollVisualizer* ragdoll = Ragdoll()) {
        ragdoll->SetVisibility(arena_ && arena_->IsVisible());
    }
}

void TeamMemberVisualizer::Start() {
    CheckVisibility();
    onJoined_ = Engine::Action<const GroupPtr&>([this](const GroupPtr& group) { OnJoined(group); });
    onLeft_ = Engine::Action<const GroupPtr&>([this](const GroupPtr& group) { OnLeft(group); });
    onChat_ =
        Engine::Action<const Networking::ChatMessage&>::Bind<&TeamMemberVisualizer::OnChatMessage>(this);
    onTyping_ = decltype(onTyping_)::Bind<&TeamMemberVisualizer::OnTypingEvent>(this);
    onLeader_ = decltype(onLeader_)([this](const std::string& leader, const std::string& previous) {
        OnLeaderChanged(leader, previous);
    });
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        // Leaving here keeps bound_ false, so OnDestroy does not try to remove listeners that were
        // never added.
        return;
    }
    auto& teams = manager->Teams;
    teams.OnJoined.Add(onJoined_);
    teams.OnLeft.Add(onLeft_);
    teams.OnChatMessage.Add(onChat_);
    teams.OnTypingEvent.Add(onTyping_);
    bound_ = true;
    // A team joined before this slot started raised its event too early to be heard, so the
    // current one is replayed. Outside a team the pointer is null and OnJoined ignores it.
    OnJoined(teams.Current);
}

void TeamMemberVisualizer::OnDestroy() {
    if (arena_) {
        arena_->onShowEvents.Remove(onArena_);
        arena_->onHideEvents.Remove(onArena_);
    }
    // At shutdown the manager may be gone before the slot, so its presence is checked before Inst
    // is used.
    if (bound_ && LumioManager::HasInstanceCheck()) {
        auto& teams = LumioManager::Inst()->Teams;
        teams.OnJoined.Remove(onJoined_);
        teams.OnLeft.Remove(onLeft_);
        teams.OnChatMessage.Remove(onChat_);
        teams.OnTypingEvent.Remove(onTyping_);
        // Takes the leader listener off the group that is still current, which would otherwise go
        // on calling a destroyed slot.
        OnLeft(teams.Current);
    }
    bound_ = false;
}

void TeamMemberVisualizer::OnJoined(const GroupPtr& group) {
    if (!group) {
        return;
    }
    // Listens to one group at a time. Removing first also keeps a repeated join of the same group,
    // such as the replay in Start followed by the event, from adding the listener twice.
    if (leaderGroup_) {
        leaderGroup_->OnLeaderChanged.Remove(onLeader_);
    }
    leaderGroup_ = group;
    group->OnLeaderChanged.Add(onLeader_);
    // The leader was set before the listener was added, so the mark is brought up to date by hand.
    OnLeaderChanged(group->Leader(), std::string());
}

void TeamMemberVisualizer::OnLeft(const GroupPtr& group) {
    if (!group) {
        return;
    }
    group->OnLeaderChanged.Remove(onLeader_);
    // A late leave of an old group must not forget a newer one that has been joined meanwhile.
    if (leaderGroup_ == group) {
        leaderGroup_.reset();
    }
    OnLeaderChanged(std::string(), std::string());
}

void TeamMemberVisualizer::OnLeaderChanged(const std::string& leaderId, const std::string&) {
    if (SceneBusy()) {
        return;
    }
    if (leaderMark) {
        // The empty check matters: a cleared slot has an empty member id, which would equal the
        // empty leader id passed by OnLeft and light the mark on an empty slot.
        leaderMark->SetActive(!leaderId.empty() && leaderId == memberId_);
    }
}

void TeamMemberVisualizer::OnChatMessage(const Networking::ChatMessage& msg) {
    if (SceneGone() || memberId_.empty() || msg.senderId != memberId_ || !chatMessage) {
        return;
    }
    chatMessage->OnChatMessage(msg);
}

void TeamMemberVisualizer::OnTypingEvent(const std::string& memberId,
                                         Lumio::Custom::TypingEvent typingEvent) {
    if (memberId.empty() || SceneGone() || memberId != memberId_ || !chatMessage) {
        return;
    }
    if (typingEvent == Lumio::Custom::TypingEvent::Canceled) {
        chatMessage->StopTyping();
    } else {
        // The mark ends by itself at this limit, so it does not stay forever when no Canceled
        // event arrives.
        chatMessage->StartTyping(20.0f);
    }
}

// Safe to repeat with every status update: hero and weapon are rebuilt only when their ids change.
// The member id is stored before OnMemberChanged is raised, so listeners that read MemberId see
// the new one.
void TeamMemberVisualizer::Visualize(const std::string& memberId, const Status& status) {
    if (SceneGone()) {
        return;
    }
    memberId_ = memberId;
    OnMemberChanged.Invoke();
    if (levelText) {
        // Levels count from zero in the status and from one on screen: heroLevel 4 shows as 5.
        levelText->SetTextValue(UI::LocalizationOrder::FixOrder(status.heroLevel + 1));
    }
    if (trophiesText) {
        trophiesText->SetTextValue("<sprite name=trophy>" +
                                   UI::LocalizationOrder::FixOrder(status.heroTrophies));
    }
    if (nameText) {
        nameText->SetTextValue(status.playerName.value_or(std::string()));
    }
    LumioManager* manager = LumioManager::Inst();
    const bool leader =
        manager != nullptr && manager->Teams.Current && manager->Teams.Current->Leader() == memberId;
    if (enableOnReady) {
        enableOnReady->SetActive(status.ImReady);
    }
    // Speaks on the change from not ready to ready, so statuses false, true, true say it once. The
    // leader never says it, and a bubble that is already showing is not overwritten. The flag
    // below is stored either way, so a skipped word is not made up for later.
    if (status.ImReady && !prevStatusWasReady_ && !leader && gameObject()->activeInHierarchy() &&
        chatMessage && !(chatMessage->speechElement && chatMessage->speechElement->IsVisible())) {
        chatMessage->SayText(UI::Localization::Translate("Ready"));
    }
    prevStatusWasReady_ = status.ImReady;

    ShowcaseRagdollVisualizer* ragdoll = Ragdoll();
    const std::string heroId = status.heroId.value_or(std::string());
    if (ragdoll != nullptr && !heroId.empty() && ragdoll->HeroId() != heroId) {
        ragdoll->Create(heroId);
        // Also forgets the weapon ids, so ApplyPaintWeapon below builds the weapon again on the
        // new hero even when the ids are unchanged.
        DestroyWeapon();
    }
    // Skins, costume and weapon need a shown hero; a status without one leaves the slot's look alone.
    if (ragdoll != nullptr && !ragdoll->HeroId().empty() && !heroId.empty()) {
        ragdoll->ApplySkins(status.skinIds.value_or(std::vector<std::string>{}));
        ApplyCostume(status);
        ApplyPaintWeapon(status);
    }
    if (uiElement) {
        uiElement->Show();
    }
}

// Needs a ragdoll with a hero; Visualize checks both before the call.
void TeamMemberVisualizer::ApplyCostume(const Status& status) {
    ShowcaseRagdollVisualizer* ragdoll = Ragdoll();
    Engine::Transform* root = ragdoll->MakerTransform();
    const std::string costumeId = status.costumeId.value_or(std::string());
    const std::string heroId = ragdoll->HeroId();
    // The key joins hero and costume, for example "h1/c2", so the same costume asked for on
    // another hero counts as a new request. It is set before the default costume returns early,
    // which makes a costume load still under way stale as well.
    askedCostume_ = heroId + "/" + costumeId;
    if (costumeId.empty()) {
        Character::CostumeCreator::InstantiateDefault(root, heroId);
        return;
    }
    const std::string asked = askedCostume_;
    Engine::Ref<TeamMemberVisualizer> self(this);
    auto handle = Character::CostumeCreator::InstantiateAsync(root, costumeId);
    handle.Completed([self, asked](const auto& done) {
        Engine::GameObject* result = done.Result().Get();
        // A load the slot no longer wants (another costume or hero since) is dropped.
        if ((!self || self->askedCostume_ != asked) && result != nullptr) {
            Engine::Object::Destroy(result);
        }
    });
}

// Resetting the ids also disowns a load in progress, since its callback compares them before it
// keeps the result.
void TeamMemberVisualizer::DestroyWeapon() {
    if (currentWeaponObject_) {
        Engine::Object::Destroy(currentWeaponObject_.Get());
    }
    currentWeaponObject_.Reset();
    currentWeapon_.Reset();
    currentWeaponIds_.reset();
}

void TeamMemberVisualizer::ApplyPaintWeapon(const Status& status) {
    if (!VisualizePaintWeapon) {
        if (currentWeaponIds_ || currentWeaponObject_) {
            DestroyWeapon();
        }
        return;
    }
    const std::pair<std::string, std::string> ids{status.paintWeaponId.value_or(std::string()),
                                                  status.paintWeaponSkinId.value_or(std::string())};
    // An empty optional differs from any pair, even one of two empty strings, so the first call
    // after DestroyWeapon always goes on.
    if (currentWeaponIds_ == ids) {
        return;
    }
    DestroyWeapon();
    // Must be stored before the load starts, because the callback takes a mismatch as a sign that
    // the weapon is no longer wanted.
    currentWeaponIds_ = ids;
    ShowcaseRagdollVisualizer* ragdoll = Ragdoll();
    Engine::Transform* root = ragdoll->MakerTransform();
    // Without a skin the default weapon is returned directly and bound at once; a skin goes
    // through the asynchronous path below.
    if (ids.second.empty()) {
        if (auto* weapon =
                Gameplay::Presentation::ShowcaseWeaponCreator::InstantiateDefault(root, ids.first)) {
            currentWeapon_ = Engine::Ref<Gameplay::Presentation::ShowcaseWeapon>(weapon);
            currentWeaponObject_ = Engine::Ref<Engine::GameObject>(weapon->gameObject());
            BindWeapon(*weapon, *ragdoll);
        }
        return;
    }
    Engine::Ref<TeamMemberVisualizer> self(this);
    auto handle = Gameplay::Presentation::ShowcaseWeaponCreator::InstantiateAsync(root, ids.second);
    handle.Completed([self, ids](const auto& done) {
        Engine::GameObject* result = done.Result().Get();
        if (result == nullptr) {
            return;
        }
        if (!self || self->currentWeaponIds_ != ids || !self->Ragdoll()) {
            Engine::Object::Destroy(result);
            return;
        }
        // The object is kept even if it carries no weapon component, so that DestroyWeapon can
        // still remove it.
        self->currentWeaponObject_ = Engine::Ref<Engine::GameObject>(result);
        if (auto* weapon = result->GetComponent<Gameplay::Presentation::ShowcaseWeapon>()) {
            self->currentWeapon_ = Engine::Ref<Gameplay::Presentation::ShowcaseWeapon>(weapon);
            BindWeapon(*weapon, *self->Ragdoll());
        }
    });
}

void TeamMemberVisualizer::Clear() {
    for (const auto& text : {levelText, trophiesText, nameText}) {
        if (text) {
            text->SetTextValue(std::string());
        }
    }
    if (ShowcaseRagdollVisualizer* ragdoll = Ragdoll()) {
        ragdoll->Destroy();
    }
    DestroyWeapon();
    // A request key contains a slash, so it never equals the empty string: a costume that arrives
    // after clearing is destroyed.
    askedCostume_.clear();
    if (uiElement) {
        uiElement->Hide();
    }
    if (leaderMark) {
        leaderMark->SetActive(false);
    }
    // Cleared before the event, so listeners find no member in the slot.
    memberId_.clear();
    OnMemberChanged.Invoke();
}

} // namespace Vorn::Game::Menu
