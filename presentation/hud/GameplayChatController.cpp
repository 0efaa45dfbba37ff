/*
 * Ties a chat button, a panel of emote buttons and a cooldown together. OnAwake finds the scene
 * objects by name, clones one template per usable emote and attaches the click and gesture
 * handlers, which OnDestroy takes back. A chosen emote enters through OnClicked, which hides the
 * panel, starts the cooldown and hands the id to the local network player or, without one, to a
 * local hero's character. Update then works from coolBegin_, coolEnd_ and coolingDown_ until the
 * button unlocks.
 */
#include "presentation/hud/GameplayChatController.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "foundation/core/GameEvents.h"
#include "foundation/storage/LocalData.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/Hero.h"
#include "match/SceneData.h"
#include "netplay/IPlayerData.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkPlayer.h"
#include "online/LumioManager.h"
#include "presentation/hud/GameplayChatButtonUI.h"
#include "ui/UIButtonBase.h"
#include "ui/UIElement.h"
#include "ui/UIGestureManager.h"

#include <algorithm>

namespace Vorn::Gameplay::Hud {
namespace {

using GestureHandler = Engine::Action<Vorn::UI::GestureEvent>;
using Lumio::Shared::Models::InventoryEmote;

/// The hero an emote belongs to; empty for one every hero may use.
std::string HeroOfEmote(const InventoryEmote& emote) {
    // An emote without properties counts as generic, the same as one with an empty hero id.
    const auto properties = emote.Properties();
    return properties != nullptr ? properties->customData.heroId : std::string();
}

/// The first object of this name below `root`, depth first.
Engine::GameObject* FindBelow(Engine::Transform* root, const std::string& name) {
    // A null root skips the loop, so a missing transform gives null. The root's own name is not
    // tested, and a child is tested before its subtree.
    for (int i = 0; root != nullptr && i < root->childCount(); ++i) {
        Engine::Transform* child = root->GetChild(i);
        if (child->gameObject()->name() == name) {
            return child->gameObject();
        }
        if (Engine::GameObject* found = FindBelow(child, name)) {
            return found;
        }
    }
    return nullptr;
}

bool IsPanelGesture(Vorn::UI::GestureType type) {
    return type == Vorn::UI::GestureType::Tap || type == Vorn::UI::GestureType::LongTap ||
           type == Vorn::UI::GestureType::BackButtonPressed;
}

} // namespace

// Assigns the base part alone. The references, the cooldown and subscribed_ stay as they were, so
// this object cannot take over a claim to another's subscription.
GameplayChatController& GameplayChatController::operator=(const GameplayChatController& other) {
    MonoSingleton::operator=(other);
    return *this;
}

Vorn::UI::UIElement* GameplayChatController::Panel() const {
    return uiElement.Get();
}

void GameplayChatController::SortEmotes(std::vector<std::shared_ptr<InventoryEmote>>& emotes) {
    // Stable, so emotes that compare equal keep their inventory order. With equal expiry, the
    // heroes "b", none and "a" come out as "a", "b", none.
    std::stable_sort(emotes.begin(), emotes.end(), [](const auto& a, const auto& b) {
        if (a->expire != b->expire) {
            return a->expire < b->expire;
        }
        const std::string heroA = HeroOfEmote(*a);
        const std::string heroB = HeroOfEmote(*b);
        if (heroA.empty() != heroB.empty()) {
            // Exactly one of the two has a hero here, so a goes first when it is that one.
            return !heroA.empty();
        }
        if (!heroA.empty() && heroA != heroB) {
            return heroA < heroB;
        }
        // Two emotes of the same hero give false in both directions and so count as equal; ids
        // decide among generic emotes alone.
        return heroA.empty() && a->id < b->id;
    });
}

void GameplayChatController::OnAwake() {
    // A headless server has no HUD.
    if (Engine::Application::isBatchMode()) {
        // Leaving here keeps chatButton empty and subscribed_ false, so OnDestroy finds no handler
        // to remove.
        Engine::Object::Destroy(this);
        return;
    }
    uiElement = GetComponentInChildren<Vorn::UI::UIElement>(true);
    // Searched from the root of the hierarchy, since the button may lie outside this object; the
    // two templates are searched below this transform.
    if (Engine::GameObject* button = FindBelow(transform()->root(), "ChatButton")) {
        chatButton = button->GetComponent<Vorn::UI::UIButtonBase>();
        chatButtonImage = button->GetComponent<Engine::UI::Image>();
    }
    if (Vorn::UI::UIButtonBase* button = chatButton.Get()) {
        button->onClickEvent.Add(Engine::Action<>::Bind<&GameplayChatController::ShowPanel>(this));
    }
    videoEtalon = FindBelow(transform(), "video_etalon");
    textEtalon = FindBelow(transform(), "text_etalon");
    // The templates are switched off before Fill clones them. Each copy is activated on its own,
    // so a template does not show up as an entry.
    for (Engine::GameObject* etalon : {videoEtalon.Get(), textEtalon.Get()}) {
        if (etalon != nullptr) {
            etalon->SetActive(false);
        }
    }
    Fill();
    // The gesture event is static and outlives this object. The flag pairs one Add with one
    // Remove.
    if (!subscribed_) {
        subscribed_ = true;
        Vorn::UI::UIGestureManager::OnAnyEvent.Add(
            GestureHandler::Bind<&GameplayChatController::OnAnyGestureEvent>(this));
    }
}

void GameplayChatController::OnDestroy() {
    MonoSingleton::OnDestroy();
    if (Vorn::UI::UIButtonBase* button = chatButton.Get()) {
        button->onClickEvent.Remove(Engine::Action<>::Bind<&GameplayChatController::ShowPanel>(this));
    }
    if (subscribed_) {
        subscribed_ = false;
        Vorn::UI::UIGestureManager::OnAnyEvent.Remove(
            GestureHandler::Bind<&GameplayChatController::OnAnyGestureEvent>(this));
    }
}

void GameplayChatController::OnEnable() {
    // Enabling drops a cooldown in progress, so the button and its image start unlocked and Update
    // has nothing left to finish.
    coolingDown_ = false;
    if (Vorn::UI::UIButtonBase* button = chatButton.Get()) {
        button->SetInteractable(true);
    }
    if (Engine::UI::Image* image = chatButtonImage.Get()) {
        image->SetFillAmount(1.0f);
    }
}

void GameplayChatController::Fill() {
    Engine::GameObject* etalon = videoEtalon.Get();
    Networking::LumioManager* lumio = Networking::LumioManager::Inst();
    if (etalon == nullptr || lumio == nullptr) {
        return;
    }
    // A reference, not a copy: the sort reorders the manager's own list, and other readers of it
    // see the panel order too.
    auto& owned = lumio->Inventory.Emotes.Value;
    SortEmotes(owned);
    for (const auto& emote : owned) {
        if (emote == nullptr || emote->count < 1 || Game::LocalData::DisabledEmotes.contains(emote->id)) {
            continue;
        }
        Engine::GameObject* copy = Engine::Instantiate(etalon, etalon->transform()->parent());
        if (auto* button = copy->GetComponent<GameplayChatButtonUI>()) {
            button->Visualize(emote);
        }
        // The sibling index counts the other children of the parent as well, templates included,
        // so the numbers need not start at 0.
        copy->SetName("video_" + std::to_string(copy->transform()->GetSiblingIndex()));
        copy->SetActive(true);
    }
}

void GameplayChatController::ShowPanel() {
    if (Vorn::UI::UIElement* panel = uiElement.Get()) {
        panel->Show();
    }
}

void GameplayChatController::OnAnyGestureEvent(Vorn::UI::GestureEvent gestureEvent) {
    Vorn::UI::UIElement* panel = uiElement.Get();
    // The tap that opens the panel can arrive here too and would close it at once without the time
    // test. For a panel that changed state at 12.00 s, a gesture at 12.05 is ignored and one at
    // 12.20 hides it.
    if (panel == nullptr || !IsPanelGesture(gestureEvent.type) || !panel->IsVisible() ||
        !(Engine::Time::realtimeSinceStartup() - panel->StateTimestamp > GestureGrace)) {
        return;
    }
    panel->Hide();
}

void GameplayChatController::OnClicked(const std::string& id) {
    if (Vorn::UI::UIElement* panel = uiElement.Get()) {
        panel->Hide();
    }
    SharedUtility::Tools::SafeInvoke(Game::GameEvents::OnPlayerUsedGameplayEmote);
    // Locked before the emote is sent, so the cooldown also runs when no player or hero takes the
    // id.
    ButtonUninteractable();
    if (Networking::NetworkPlayer* player = Networking::NetworkPlayer::Local()) {
        player->CmdChatSay(id);
        return;
    }
    // An offline scene: the local human hero's bubble shows it directly.
    for (Character::Hero* hero : SharedUtility::MonoSpawnable<Character::Hero>::Spawned) {
        Networking::NetworkCharacter* character = hero != nullptr ? hero->Character() : nullptr;
        // A character without player data counts as human; it is ruled out when its data says it
        // is a bot.
        if (character != nullptr && character->IsControlledLocally() &&
            !(character->Data() != nullptr && character->Data()->IsBot())) {
            SharedUtility::Tools::SafeInvoke(character->OnChatSaid, id);
            return;
        }
    }
}

void GameplayChatController::ButtonUninteractable() {
    if (Vorn::UI::UIButtonBase* button = chatButton.Get()) {
        button->SetInteractable(false);
    }
    const GameMode* mode = SceneData::HasInstanceCheck() ? SceneData::Inst()->Mode() : nullptr;
    coolBegin_ = Engine::Time::time();
    // Called at time 20 without a mode, this sets the end to 23.
    coolEnd_ =
        coolBegin_ + (mode != nullptr ? mode->m_Settings.minIntervalBetweenChatMessage : DefaultInterval);
    coolingDown_ = true;
    if (Engine::UI::Image* image = chatButtonImage.Get()) {
        image->SetFillAmount(0.0f);
    }
}

void GameplayChatController::Update() {
    if (!coolingDown_) {
        return;
    }
    // Must be the same clock that ButtonUninteractable reads, or the comparison with coolEnd_
    // means nothing.
    const float now = Engine::Time::time();
    Engine::UI::Image* image = chatButtonImage.Get();
    if (now < coolEnd_) {
        if (image != nullptr) {
            const float span = coolEnd_ - coolBegin_;
            // From 20 to 23, a time of 21.5 fills half the image. The span test keeps a zero out
            // of the divisor.
            image->SetFillAmount(span > 0.0f ? std::clamp((now - coolBegin_) / span, 0.0f, 1.0f) : 0.0f);
        }
        return;
    }
    coolingDown_ = false;
    if (image != nullptr) {
        image->SetFillAmount(1.0f);
    }
    if (Vorn::UI::UIButtonBase* button = chatButton.Get()) {
        button->SetInteractable(true);
    }
}

} // namespace Vorn::Gameplay::Hud
