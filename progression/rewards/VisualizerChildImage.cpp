/*
 * Styles an image by the item its parent view shows. Awake looks for a basic view first and for
 * another kind of item view second, subscribes Refresh to the one it finds and runs it once.
 * Refresh gets the id from OwnerItemId and applies the matching settings in layers, so the order
 * of its steps decides which style wins. OnDestroy reaches the owner through the same two refs to
 * unsubscribe.
 */
#include "progression/rewards/VisualizerChildImage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "models/GD.h"
#include "models/SharedCatalog.h"
#include "online/LumioManager.h"

namespace Vorn::Game::Menu {

using Lumio::Shared::Models::GD;
using Lumio::Shared::Models::SharedCatalog;
using Networking::LumioManager;

namespace {

/// A price at or below this counts as free (a missing price, -1, too).
constexpr float FreePrice = 0.0001f;

// The second owner ref is typed as a Component, so the interface is reached by a cast at run time.
// Null, or a component without the interface, gives null.
IItemVisualizer* AsItemVisualizer(Engine::Component* component) {
    return dynamic_cast<IItemVisualizer*>(component);
}

} // namespace

// Parts that are switched off keep what the image already has, so a later style can change the
// color alone and leave an earlier sprite in place. A part that is switched on is passed to the
// image even when its sprite or material is null.
void ImageSettings::ApplyTo(Engine::UI::Image& image) const {
    if (setSprite) {
        image.SetSprite(sprite);
    }
    if (setMaterial) {
        image.SetMaterial(material);
    }
    if (setColor) {
        image.SetColor(color);
    }
}

const Engine::FieldTable& ImageSettings::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("setColor", &ImageSettings::setColor)
                                  .Field("color", &ImageSettings::color)
                                  .Field("setMaterial", &ImageSettings::setMaterial)
                                  .Field("setSprite", &ImageSettings::setSprite)
                                  .Field("sprite", &ImageSettings::sprite);
    return table;
}

const Engine::FieldTable& RarityImageSettings::DesignerFields() {
    // Chained to the parent's table, so the switches and values of ImageSettings are offered for
    // these entries too.
    static const auto table =
        Engine::FieldTable(&ImageSettings::DesignerFields()).Field("rarity", &RarityImageSettings::rarity);
    return table;
}

const Engine::FieldTable& ItemClassSettings::DesignerFields() {
    static const auto table = Engine::FieldTable(&ImageSettings::DesignerFields())
                                  .Field("itemClass", &ItemClassSettings::itemClass);
    return table;
}

VisualizerChildImage& VisualizerChildImage::operator=(const VisualizerChildImage& other) {
    Engine::Behaviour::operator=(other);
    itemIsFreeInShop = other.itemIsFreeInShop;
    itemIsAvailable = other.itemIsAvailable;
    itemIsUnavailable = other.itemIsUnavailable;
    settings = other.settings;
    classSettings = other.classSettings;
    return *this;
}

const Engine::FieldTable& VisualizerChildImage::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("itemIsFreeInShop", &VisualizerChildImage::itemIsFreeInShop)
                                  .Field("itemIsAvailable", &VisualizerChildImage::itemIsAvailable)
                                  .Field("itemIsUnavailable", &VisualizerChildImage::itemIsUnavailable)
                                  .Field("settings", &VisualizerChildImage::settings)
                                  .Field("classSettings", &VisualizerChildImage::classSettings);
    return table;
}

void VisualizerChildImage::Awake() {
    image_ = gameObject()->GetComponent<Engine::UI::Image>();
    visualizer_ = gameObject()->GetComponentInParent<BasicUniversalVisualizer>(true);
    IItemVisualizer* owner = visualizer_.Get();
    if (owner == nullptr) {
        // A store card, or another view that is not a basic one.
        owner = gameObject()->GetComponentInParent<IItemVisualizer>(true);
        // Stays null when no owner is found; nothing is subscribed then, and Refresh returns early
        // for want of an id.
        itemVisualizer_ = dynamic_cast<Engine::Component*>(owner);
    }
    if (owner != nullptr) {
        owner->OnVisualizationUpdated().Add(Engine::Action<>::Bind<&VisualizerChildImage::Refresh>(this));
    }
    Refresh();
}

void VisualizerChildImage::OnDestroy() {
    // Awake fills at most one of the two refs, so this picks the same owner that was subscribed
    // to.
    IItemVisualizer* owner = visualizer_ ? static_cast<IItemVisualizer*>(visualizer_.Get())
                                         : AsItemVisualizer(itemVisualizer_.Get());
    if (owner != nullptr) {
        owner->OnVisualizationUpdated().Remove(Engine::Action<>::Bind<&VisualizerChildImage::Refresh>(this));
    }
}

std::optional<std::string> VisualizerChildImage::OwnerItemId() const {
    if (const BasicUniversalVisualizer* view = visualizer_.Get()) {
        return view->ItemId();
    }
    if (const IItemVisualizer* owner = AsItemVisualizer(itemVisualizer_.Get())) {
        return owner->ItemId();
    }
    return std::nullopt;
}

void VisualizerChildImage::Refresh() {
    const std::optional<std::string> id = OwnerItemId();
    Engine::UI::Image* image = image_.Get();
    // Without an id the image keeps the look it had.
    if (!id || image == nullptr) {
        return;
    }
    const auto rarity = SharedCatalog::GetRarity(*id);
    // The first entry with the item's rarity wins; a later one with the same rarity is not
    // reached. The class entries below follow the same rule.
    for (const auto& entry : settings) {
        if (entry.Rarity() == rarity) {
            entry.ApplyTo(*image);
            break;
        }
    }
    const std::string_view itemClass = GD::ItemClass::ExtractFromId(*id);
    for (const auto& entry : classSettings) {
        if (entry.itemClass == itemClass) {
            entry.ApplyTo(*image);
            break;
        }
    }
    // With neither style set, the inventory is not asked. With one set, the other applies nothing:
    // holding 0 while only itemIsAvailable is set picks itemIsUnavailable and leaves the image
    // alone.
    if ((itemIsAvailable.HasValue() || itemIsUnavailable.HasValue()) && LumioManager::HasInstanceCheck()) {
        const auto held = LumioManager::Inst()->Inventory.GetItemAmount(*id, itemClass);
        (held >= 1 ? itemIsAvailable : itemIsUnavailable).ApplyTo(*image);
    }
    // The parent search is made only when there is a free style to apply. No card, or a card that
    // gives no price, skips the step; a price of 0 applies the style and 0.99 does not.
    if (itemIsFreeInShop.HasValue()) {
        const auto* card = gameObject()->GetComponentInParent<IShopPricedVisualizer>(true);
        if (const auto price = card != nullptr ? card->ShopPrice() : std::nullopt;
            price && *price <= FreePrice) {
            itemIsFreeInShop.ApplyTo(*image);
        }
    }
}

} // namespace Vorn::Game::Menu
