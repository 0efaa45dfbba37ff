/*
 * Fills the emote picker with one button per owned emote and sends the clicked one to the chat.
 * StartUp subscribes to the element's show event, settles the scroll position over two frames and
 * runs the first RefreshEmotes; each later show runs it again. Refreshing reuses buttons already
 * in spawned, matched by object name, and clones the template only for emotes that have none.
 */
#include "social/team/GroupChatEmojiUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "foundation/storage/LocalData.h"
#include "menu/SpriteProvider.h"
#include "online/LumioManager.h"

#include <algorithm>

namespace Vorn::Game::Menu {

using Networking::LumioManager;

namespace {

std::string HeroOf(const GroupChatEmojiUI::Emote& emote) {
    const auto properties = emote.Properties();
    return properties ? properties->customData.heroId : std::string();
}

} // namespace

GroupChatEmojiUI& GroupChatEmojiUI::operator=(const GroupChatEmojiUI& other) {
    Engine::Behaviour::operator=(other);
    uiElement = other.uiElement;
    chatUI = other.chatUI;
    templateEmoji = other.templateEmoji;
    scrollRect = other.scrollRect;
    return *this;
}

const Engine::FieldTable& GroupChatEmojiUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("uiElement", &GroupChatEmojiUI::uiElement)
                                  .Field("chatUI", &GroupChatEmojiUI::chatUI)
                                  .Field("templateEmoji", &GroupChatEmojiUI::templateEmoji)
                                  .Field("scrollRect", &GroupChatEmojiUI::scrollRect);
    return table;
}

// Orders by expire first, lowest value ahead. On a tie, emotes with a hero precede those without;
// the former compare by hero id, the latter by emote id. So with equal expire, heroes "ana" and
// "bo" come before a heroless "e1". Two emotes of one hero count as equal and keep their inventory
// order through the stable sort.
bool GroupChatEmojiUI::Before(const Emote& a, const Emote& b) {
    if (a.expire != b.expire) {
        return a.expire < b.expire;
    }
    const std::string heroA = HeroOf(a);
    const std::string heroB = HeroOf(b);
    if (heroA.empty() != heroB.empty()) {
        return !heroA.empty();
    }
    return heroA.empty() ? a.id < b.id : heroA < heroB;
}

void GroupChatEmojiUI::Start() {
    StartCoroutine(StartUp());
}

void GroupChatEmojiUI::OnDestroy() {
    if (uiElement) {
        uiElement->onShowEvents.Remove(onShow_);
    }
}

Engine::Routine GroupChatEmojiUI::StartUp() {
    onShow_ = Engine::Action<>::Bind<&GroupChatEmojiUI::RefreshEmotes>(this);
    if (uiElement) {
        uiElement->onShowEvents.Add(onShow_);
    }
    // Setting the position again a frame later overrides any scroll movement in between.
    // scrollRect is tested after each wait because it may have been destroyed meanwhile.
    co_await Engine::NextFrame{};
    if (scrollRect) {
        scrollRect->SetNormalizedPosition({1.0f, 1.0f});
    }
    co_await Engine::NextFrame{};
    if (scrollRect) {
        scrollRect->SetNormalizedPosition({1.0f, 1.0f});
    }
    RefreshEmotes();
}

void GroupChatEmojiUI::LoadSprite(Engine::UI::Image* image, const std::string& emoteId) {
    SpriteProvider* sprites = SpriteProvider::Inst();
    if (sprites == nullptr || image == nullptr) {
        return;
    }
    // The load may finish after the image is gone, so the callback tests a Ref. A null sprite
    // leaves the image alone, and RefreshEmotes tries again if it has none.
    Engine::Ref<Engine::UI::Image> target(image);
    sprites->TryLoad(emoteId, [target](std::shared_ptr<Engine::Sprite> sprite) {
        if (target && sprite) {
            target->SetSprite(std::move(sprite));
        }
    });
}

void GroupChatEmojiUI::RefreshEmotes() {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr) {
        return;
    }
    // A sorted copy: the container's own order is left to its other readers.
    std::vector<std::shared_ptr<Emote>> emotes(manager->Inventory.Emotes.begin(),
                                               manager->Inventory.Emotes.end());
    // Before dereferences both entries, so null ones must go before the sort.
    std::erase_if(emotes, [](const auto& emote) { return !emote; });
    std::stable_sort(emotes.begin(), emotes.end(),
                     [](const auto& a, const auto& b) { return Before(*a, *b); });
    for (const auto& emote : emotes) {
        if (emote->count < 1) {
            continue;
        }
        const bool disabled = LocalData::DisabledEmotes.contains(emote->id);
        // The object name is the lookup key, set to the emote id when the button is cloned.
        // Renaming a button elsewhere would make the next refresh create a second one.
        const auto found = std::find_if(spawned.begin(), spawned.end(), [&](const auto& image) {
            return image && image->gameObject()->name() == emote->id;
        });
        if (found != spawned.end()) {
            Engine::UI::Image* image = found->Get();
            image->gameObject()->SetActive(!disabled);
            if (!image->sprite()) {
                LoadSprite(image, emote->id);
            }
            continue;
        }
        // A disabled emote gets no new button, while an existing one was merely hidden above.
        // Enabling it again takes effect at the next refresh.
        if (disabled || !templateEmoji) {
            continue;
        }
        Engine::Transform* source = templateEmoji->transform();
        Engine::GameObject* copy = Engine::Instantiate(templateEmoji->gameObject(), source->position(),
                                                       source->rotation(), source->parent());
        copy->SetName(emote->id);
        auto* button = copy->GetComponent<UI::UIButton>();
        // The click action outlives this loop, so it captures copies of the id and the chat
        // reference rather than the emote or this.
        const std::string id = emote->id;
        Engine::Ref<GroupChatBaseUI> chat = chatUI;
        button->onClickEvent.Add(Engine::Action<>([chat, id] {
            if (chat) {
                chat->SendVideo(id);
            }
        }));
        copy->SetActive(true);
        auto* image = copy->GetComponent<Engine::UI::Image>();
        if (image != nullptr) {
            spawned.emplace_back(image);
            LoadSprite(image, id);
        }
    }
}

} // namespace Vorn::Game::Menu
