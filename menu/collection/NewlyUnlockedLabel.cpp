/*
 * Switches a group of objects on or off by asking two others: the card above it for the item id,
 * and NewlyUnlockedLabelManager whether that id is new. It subscribes to the card's event in
 * Awake, so each item the card shows leads to a fresh check.
 */
#include "menu/collection/NewlyUnlockedLabel.h"

#include "menu/collection/ItemVisualizerBase.h"
#include "menu/collection/NewlyUnlockedLabelManager.h"

namespace Vorn::Game::Menu {

const Engine::FieldTable& NewlyUnlockedLabel::DesignerFields() {
    static const auto table =
        Engine::FieldTable().Field("enableOnNewlyUnlocked", &NewlyUnlockedLabel::enableOnNewlyUnlocked);
    return table;
}

IItemVisualizer* NewlyUnlockedLabel::ItemVisualizer() {
    if (!searched_) {
        // Set before the search, so a label with no card above it does not search again on later
        // calls.
        searched_ = true;
        for (Engine::Component* component : gameObject()->GetComponentsInParent<Engine::Component>(true)) {
            if (dynamic_cast<IItemVisualizer*>(component) != nullptr) {
                visualizer_ = component;
                break;
            }
        }
    }
    // The component is what is kept; the interface is cast from it each time, giving null once the
    // reference no longer resolves.
    return dynamic_cast<IItemVisualizer*>(visualizer_.Get());
}

void NewlyUnlockedLabel::Awake() {
    if (IItemVisualizer* visualizer = ItemVisualizer()) {
        visualizer->OnVisualizationUpdated().Add(Engine::Action<>::Bind<&NewlyUnlockedLabel::Refresh>(this));
    }
    // Covers a card that showed its item before this label subscribed.
    Refresh();
}

void NewlyUnlockedLabel::OnDestroy() {
    if (IItemVisualizer* visualizer = ItemVisualizer()) {
        visualizer->OnVisualizationUpdated().Remove(
            Engine::Action<>::Bind<&NewlyUnlockedLabel::Refresh>(this));
    }
}

void NewlyUnlockedLabel::Refresh() {
    IItemVisualizer* visualizer = ItemVisualizer();
    const auto id = visualizer ? visualizer->ItemId() : std::nullopt;
    NewlyUnlockedLabelManager* manager =
        NewlyUnlockedLabelManager::HasInstanceCheck() ? NewlyUnlockedLabelManager::Inst() : nullptr;
    // Without a card, a shown item or a manager the decoration is off.
    const bool isNew = id && manager != nullptr && manager->Contains(*id);
    for (auto& object : enableOnNewlyUnlocked) {
        if (Engine::GameObject* o = object.Get()) {
            o->SetActive(isNew);
        }
    }
}

} // namespace Vorn::Game::Menu
