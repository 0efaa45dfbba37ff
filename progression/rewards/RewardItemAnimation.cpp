/*
 * Walks through the items of the current description, one per call of Next, and returns control to
 * RewardManager when they run out. Next picks the item and updates the badge; Visualize then
 * chooses between the present-box scene for a locked hero and the first fitting view. itemIndex
 * carries the progress between calls, and the scene's callback enters Next again, so the index is
 * settled before Visualize runs.
 */
#include "progression/rewards/RewardItemAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "menu/scenes/PresentBoxScene.h"
#include "models/GD.h"
#include "models/SharedCatalog.h"
#include "online/LumioManager.h"
#include "progression/rewards/RewardManager.h"

namespace Vorn::Game::Menu {

using Lumio::Shared::Models::GD;
using Lumio::Shared::Models::Rarity;
using Lumio::Shared::Models::SharedCatalog;
using Lumio::Shared::Models::TheoreticalItem;
using Networking::LumioManager;

// Copies the designer-set fields, the same ones DesignerFields lists. itemIndex is left out, so
// the target keeps its own place in the reveal.
RewardItemAnimation& RewardItemAnimation::operator=(const RewardItemAnimation& other) {
    RewardStage::operator=(other);
    theoreticalVisualizers = other.theoreticalVisualizers;
    remainingItemsCount = other.remainingItemsCount;
    rarityUnsetSfx = other.rarityUnsetSfx;
    commonSfx = other.commonSfx;
    rareSfx = other.rareSfx;
    epicSfx = other.epicSfx;
    legendarySfx = other.legendarySfx;
    return *this;
}

const Engine::FieldTable& RewardItemAnimation::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("theoreticalVisualizers", &RewardItemAnimation::theoreticalVisualizers)
            .Field("remainingItemsCount", &RewardItemAnimation::remainingItemsCount)
            .Field("rarityUnsetSfx", &RewardItemAnimation::rarityUnsetSfx)
            .Field("commonSfx", &RewardItemAnimation::commonSfx)
            .Field("rareSfx", &RewardItemAnimation::rareSfx)
            .Field("epicSfx", &RewardItemAnimation::epicSfx)
            .Field("legendarySfx", &RewardItemAnimation::legendarySfx);
    return table;
}

void RewardItemAnimation::Next() {
    RewardManager* manager = Manager();
    if (manager == nullptr || manager->Current() == nullptr) {
        return;
    }
    const auto& items = manager->Current()->items;
    if (itemIndex >= static_cast<int>(items.size())) {
        // Reset before NextStage, which can run the rest of this presentation and begin the next
        // one inside the call, coming back to this stage; that one must start at item 0.
        itemIndex = 0;
        manager->NextStage();
        return;
    }
    // A copy, because a nested Next can end the presentation and destroy the description that owns
    // the list.
    const TheoreticalItem item = items[static_cast<std::size_t>(itemIndex)];
    // With three items the calls pass 2, 1 and 0, so the badge is hidden on the last; the fourth
    // call moves on.
    SetRemainingItems(static_cast<int>(items.size()) - itemIndex - 1);
    // Counted before the reveal: a locked hero's scene may call Next again from inside Visualize.
    ++itemIndex;
    Visualize(item);
}

RewardItemAnimation& RewardItemAnimation::SetRemainingItems(int count) {
    UI::LocalizedText* label = remainingItemsCount.Get();
    if (label == nullptr) {
        return *this;
    }
    Engine::GameObject* badge = label->transform()->parent() != nullptr
                                    ? label->transform()->parent()->gameObject()
                                    : label->gameObject();
    if (count < 1) {
        badge->SetActive(false);
        return *this;
    }
    badge->SetActive(true);
    label->SetTextValue(std::to_string(count));
    return *this;
}

void RewardItemAnimation::Visualize(const TheoreticalItem& item) {
    RewardManager* manager = Manager();
    if (manager == nullptr) {
        return;
    }
    if (item.itemClass == GD::ItemClass::HERO) {
        const auto hero =
            LumioManager::HasInstanceCheck() ? LumioManager::Inst()->Inventory.Heroes.Find(item.id) : nullptr;
        // A negative level means still locked. A hero already unlocked, or one the inventory does
        // not list, takes the ordinary view below under the time lock.
        if (hero && hero->lvl < 0) {
            if (UI::UIElementBase* screen = manager->uiElement.Get()) {
                screen->Show();
            }
            Engine::Ref<RewardItemAnimation> self = this;
            PresentBoxScene::Reward(item.id, Engine::Action<>([self] {
                                        if (RewardItemAnimation* stage = self.Get()) {
                                            stage->Next();
                                        }
                                    }));
            return;
        }
        manager->LockNextStep(HeroLevelUpLockSeconds);
    }
    TheoreticalItemVisualizer* view = nullptr;
    // The first match wins, so the order of the list is the priority between views that take the
    // same item.
    for (const auto& candidate : theoreticalVisualizers) {
        if (TheoreticalItemVisualizer* v = candidate.Get(); v != nullptr && v->CanVisualize(item)) {
            view = v;
            break;
        }
    }
    const Rarity rarity = SharedCatalog::GetRarity(item);
    if (UI::UIElementBase* screen = manager->uiElement.Get()) {
        screen->Show();
    }
    if (RewardBackgroundAnimation* background = manager->background.Get()) {
        background->Show(rarity);
    }
    PlayRaritySound(rarity);
    if (view == nullptr) {
        // Screen, background and sound have already run; only the view is missing. This does not
        // affect the grant, which RewardManager takes from the description and not from what was
        // shown.
        Engine::Debug::LogWarning("No reward view takes items of class " + item.itemClass + " (" + item.id +
                                  ")");
        return;
    }
    view->Clean();
    view->Visualize(item);
}

// The result points into this stage's own fields, so it must not outlive the stage.
UI::SoundClipAction* RewardItemAnimation::RaritySound(Rarity rarity) {
    switch (rarity) {
    case Rarity::None:
        return &rarityUnsetSfx;
    case Rarity::Common:
        return &commonSfx;
    case Rarity::Rare:
        return &rareSfx;
    case Rarity::Epic:
        return &epicSfx;
    case Rarity::Legendary:
        return &legendarySfx;
    }
    return nullptr;
}

void RewardItemAnimation::PlayRaritySound(Rarity rarity) {
    if (UI::SoundClipAction* sound = RaritySound(rarity)) {
        sound->Invoke();
    }
}

// Sweeps all the views, whichever was used last; the summary stage calls it before showing its
// rows.
void RewardItemAnimation::Clean() {
    for (const auto& view : theoreticalVisualizers) {
        if (TheoreticalItemVisualizer* v = view.Get()) {
            v->Clean();
        }
    }
}

} // namespace Vorn::Game::Menu
