/*
 * Keeps a grid of hero cards in line with the player's inventory and stores the hero that is
 * tapped. The show event runs Refresh, which drops cards whose hero is gone or locked, adds cards
 * for newly unlocked heroes, then sorts them by rarity. Spawned holds the live cards between
 * shows, so unchanged ones are reused. A card's click handler leads to OnClicked, which hides the
 * picker and writes the choice to LocalData.
 */
#include "social/rooms/RoomSelectHeroUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "foundation/storage/LocalData.h"
#include "menu/SpriteProvider.h"
#include "online/LumioManager.h"
#include "social/rooms/RoomGroupsUI.h"
#include "social/rooms/RoomUI.h"

#include <algorithm>

namespace Vorn::Game::Social {

namespace Models = Lumio::Shared::Models;
using Networking::LumioManager;

namespace {

// A card without a hero, or a hero without base properties, ranks as None, so the sort never
// dereferences null.
Models::Rarity RarityOf(const Menu::HeroVisualizer& card) {
    const auto& hero = card.Item();
    const auto properties = hero ? hero->GetBaseProperties() : nullptr;
    return properties ? properties->Rarity() : Models::Rarity::None;
}

} // namespace

RoomSelectHeroUI& RoomSelectHeroUI::operator=(const RoomSelectHeroUI& other) {
    MonoModuleBase::operator=(other);
    uiElement = other.uiElement;
    template_ = other.template_;
    return *this;
}

const Engine::FieldTable& RoomSelectHeroUI::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("uiElement", &RoomSelectHeroUI::uiElement)
                                  .Field("template", &RoomSelectHeroUI::template_);
    return table;
}

void RoomSelectHeroUI::OnInitialize() {
    if (uiElement) {
        uiElement->onShowEvents.Add(Engine::Action<>::Bind<&RoomSelectHeroUI::Refresh>(this));
    }
    // The template only serves as a source for copies; Refresh switches each copy on by itself.
    if (template_) {
        template_->gameObject()->SetActive(false);
    }
}

void RoomSelectHeroUI::OnDestroy() {
    if (uiElement) {
        uiElement->onShowEvents.Remove(Engine::Action<>::Bind<&RoomSelectHeroUI::Refresh>(this));
    }
}

void RoomSelectHeroUI::Refresh() {
    LumioManager* manager = LumioManager::Inst();
    if (manager == nullptr || !template_) {
        return;
    }
    const auto& heroes = manager->Inventory.Heroes.Value;
    // A negative level marks a hero as locked; level 0 already counts as unlocked.
    const auto unlocked = [&heroes](const std::string& id) {
        return std::any_of(heroes.begin(), heroes.end(),
                           [&id](const auto& hero) { return hero && hero->id == id && hero->lvl >= 0; });
    };
    // Runs backwards because erase shifts the later elements down: removing index 2 leaves 0 and
    // 1, still to be visited, in place.
    for (std::size_t i = Spawned.size(); i-- > 0;) {
        const auto& card = Spawned[i];
        if (!card || !card->Item() || !unlocked(card->Item()->id)) {
            if (card) {
                // The object is destroyed before the erase, since card refers to the element being
                // erased.
                Engine::Object::Destroy(card->gameObject());
            }
            Spawned.erase(Spawned.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (const auto& hero : heroes) {
        // Reading Item() unchecked relies on the loop above having removed empty cards. Cards
        // added in this loop are searched too, so a hero listed twice gets one card.
        if (!hero || hero->lvl < 0 || std::any_of(Spawned.begin(), Spawned.end(), [&](const auto& card) {
                return card->Item()->id == hero->id;
            })) {
            continue;
        }
        Engine::GameObject* copy =
            Engine::Instantiate(template_->gameObject(), template_->transform()->parent(), false);
        auto* card = copy->GetComponent<Menu::HeroVisualizer>();
        card->Visualize(hero);
        copy->transform()->SetAsLastSibling();
        copy->SetActive(true);
        if (auto* button = copy->GetComponent<UI::UIButton>()) {
            Engine::Ref<Menu::HeroVisualizer> ref(card);
            // The handler holds references and tests both at click time instead of trusting raw
            // pointers that may have gone stale.
            Engine::Ref<RoomSelectHeroUI> self(this);
            button->onClickEvent.Add(Engine::Action<>([self, ref] {
                if (self && ref) {
                    self->OnClicked(ref.Get());
                }
            }));
        }
        Spawned.emplace_back(card);
    }
    // Stable, so heroes of equal rarity keep their relative order from one show to the next.
    std::stable_sort(Spawned.begin(), Spawned.end(),
                     [](const auto& x, const auto& y) { return RarityOf(*x) < RarityOf(*y); });
    for (const auto& card : Spawned) {
        // Moving each card to the end in sorted order leaves the siblings in that order: for cards
        // A, B, C the last move puts C at the end.
        card->transform()->SetAsLastSibling();
        if (Menu::SpriteProvider* provider = Menu::SpriteProvider::Inst()) {
            provider->SetSprite(*card, LocalData::GetCostume(card->Item()->id, card->Item()->id),
                                "LOADING_MED");
        }
    }
}

void RoomSelectHeroUI::OnClicked(Menu::HeroVisualizer* card) {
    if (uiElement) {
        uiElement->Hide();
    }
    // Tapping the hero already selected, or a locked one, only closes the picker and stores
    // nothing.
    if (card == nullptr || !card->Item() || card->Item()->lvl < 0 ||
        LocalData::HeroId() == card->Item()->id) {
        return;
    }
    LocalData::SetHero(*card->Item());
}

} // namespace Vorn::Game::Social
