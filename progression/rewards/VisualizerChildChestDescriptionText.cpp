/*
 * Keeps a label in step with the chest shown by a parent view. Awake finds the label and the view,
 * subscribes to the view's updates and to language changes, and draws once; both events lead back
 * to Refresh. Refresh takes the chest's description from the catalog and passes it through
 * Translate, which swaps the known words one key at a time. OnDestroy undoes both subscriptions.
 */
#include "progression/rewards/VisualizerChildChestDescriptionText.h"

#include "engine/core/GameObject.h"
#include "models/ChestProperties.h"
#include "models/GD.h"
#include "models/SharedCatalog.h"
#include "ui/localization/LocalizationEvents.h"

namespace Vorn::Game::Menu {

using Lumio::Shared::Models::ChestProperties;
using Lumio::Shared::Models::GD;
using Lumio::Shared::Models::SharedCatalog;

const std::array<UI::LocalizedKey, 10>& VisualizerChildChestDescriptionText::ReplaceKeys() {
    static const std::array<UI::LocalizedKey, 10> keys = {
        UI::LocalizedKey("Coins"),     UI::LocalizedKey("Gems"),     UI::LocalizedKey("Keys"),
        UI::LocalizedKey("Common"),    UI::LocalizedKey("Rare"),     UI::LocalizedKey("Epic"),
        UI::LocalizedKey("Legendary"), UI::LocalizedKey("New Hero"), UI::LocalizedKey("Emote"),
        UI::LocalizedKey("Skin")};
    return keys;
}

VisualizerChildChestDescriptionText&
VisualizerChildChestDescriptionText::operator=(const VisualizerChildChestDescriptionText& other) {
    // The refs and the stored action belong to this one object and are filled by its own Awake, so
    // they are not copied.
    Engine::Behaviour::operator=(other);
    return *this;
}

void VisualizerChildChestDescriptionText::Awake() {
    text_ = gameObject()->GetComponent<UI::LocalizedText>();
    visualizer_ = gameObject()->GetComponentInParent<BasicUniversalVisualizer>(true);
    if (BasicUniversalVisualizer* owner = visualizer_.Get()) {
        owner->OnVisualizationUpdated().Add(
            Engine::Action<>::Bind<&VisualizerChildChestDescriptionText::Refresh>(this));
    }
    onLanguageChanged_ =
        Engine::Action<UI::LanguagePreset*>::Bind<&VisualizerChildChestDescriptionText::OnLanguageChanged>(
            this);
    UI::LocalizationEvents::OnLanguageChanged.Add(onLanguageChanged_);
    // The view may have been given its item before this component subscribed, and that update
    // would otherwise be missed.
    Refresh();
}

void VisualizerChildChestDescriptionText::OnDestroy() {
    if (BasicUniversalVisualizer* owner = visualizer_.Get()) {
        owner->OnVisualizationUpdated().Remove(
            Engine::Action<>::Bind<&VisualizerChildChestDescriptionText::Refresh>(this));
    }
    UI::LocalizationEvents::OnLanguageChanged.Remove(onLanguageChanged_);
}

void VisualizerChildChestDescriptionText::OnLanguageChanged(UI::LanguagePreset*) {
    Refresh();
}

std::string VisualizerChildChestDescriptionText::Translate(std::string text) {
    for (const UI::LocalizedKey& key : ReplaceKeys()) {
        const std::string translation = key.TryGetValue(key.key);
        // Past each inserted translation, so a translation holding its own key ends the walk.
        for (std::size_t at = text.find(key.key); at != std::string::npos;
             at = text.find(key.key, at + translation.size())) {
            // With "Gold" for "Coins", the text "Coins and Coins" becomes "Gold and Coins"; the
            // search then goes on from position 4 and finds the second word at 9.
            text.replace(at, key.key.size(), translation);
        }
    }
    return text;
}

void VisualizerChildChestDescriptionText::Refresh() {
    const BasicUniversalVisualizer* owner = visualizer_.Get();
    UI::LocalizedText* label = text_.Get();
    const std::optional<std::string> id = owner != nullptr ? owner->ItemId() : std::nullopt;
    if (label == nullptr || !id || id->empty()) {
        return;
    }
    const auto chest = std::dynamic_pointer_cast<const ChestProperties>(
        SharedCatalog::GetProperties(*id, GD::ItemClass::CHEST));
    // An id whose properties are missing or are not a chest's leaves the label's text as it was.
    if (!chest) {
        return;
    }
    // Translation starts from the catalog's text and not from the label's, because a label already
    // translated no longer holds the keys to look for.
    label->SetTextValue(Translate(chest->customData.descriptionText));
}

} // namespace Vorn::Game::Menu
