/*
 * Draws one inventory entry on a card and tells listeners when it is done. Visualize stores the
 * entry through SetItem, fills the texts from its base properties, asks the SpriteProvider for the
 * picture, updates the expiry part and raises the event last. The picture comes back through
 * SetSprite, because the card passes itself as the listener. All of these steps read the shared
 * item_, so it has to be set before any of them runs.
 */
#pragma once
// The item card of the collection screens: name, description, rarity, picture and the time left before the
// item expires (on the phone's clock; redrawn only when the card is shown again). Code that does not know
// the card's item type reaches it through IItemVisualizer. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "foundation/tools/ToolsInvoke.h"
#include "menu/SpriteProvider.h"
#include "models/EnumNames.h"
#include "models/Rarity.h"
#include "presentation/ISpriteProvider.h"
#include "ui/UINumericalText.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizedText.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {

// The typed way into a card, for code that knows which kind of entry it holds.
template <class TItem>
class IVisualizer {
public:
    virtual ~IVisualizer() = default;
    virtual void Visualize(TItem item) = 0;
};

// Has no template parameter, so NewlyUnlockedLabel can find a card of any item type with a
// dynamic_cast over the components.
class IItemVisualizer {
public:
    virtual ~IItemVisualizer() = default;
    /// None while nothing is shown.
    virtual std::optional<std::string> ItemId() const = 0;
    /// Raised each time the card has shown an item.
    virtual Engine::Event<>& OnVisualizationUpdated() = 0;
};

/// TItem is a shared pointer to an inventory entry.
template <class TItem>
class ItemVisualizerBase : public Engine::Behaviour,
                           public IVisualizer<TItem>,
                           public IItemVisualizer,
                           public Gameplay::ISpriteListener {
public:
    Engine::Event<> onVisualizationUpdated;
    Engine::Ref<UI::LocalizedText> displayName;
    Engine::Ref<UI::LocalizedText> descriptionText;
    Engine::Ref<UI::LocalizedText> rarityText;
    Engine::Ref<Engine::UI::Image> picture;
    Engine::Ref<UI::UINumericalText> expireTimetamp;
    // Active for an item that has an expiry time, including after that time has passed.
    std::vector<Engine::Ref<Engine::GameObject>> enableOnExpire;

    std::optional<std::string> ItemId() const final {
        return item_ ? std::optional<std::string>(item_->id) : std::nullopt;
    }
    Engine::Event<>& OnVisualizationUpdated() final { return onVisualizationUpdated; }
    // Receives the picture requested in Visualize; without an image the sprite is dropped.
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) final {
        if (Engine::UI::Image* image = picture.Get()) {
            image->SetSprite(std::move(sprite));
        }
    }

    virtual const TItem& Item() const { return item_; }
    // An override must still fill item_, because Visualize reads item_ directly after this call,
    // not Item().
    virtual void SetItem(TItem value) { item_ = std::move(value); }

    void Visualize(TItem item) override {
        SetItem(std::move(item));
        // A null item is stored all the same, so ItemId gives none, but nothing is redrawn and the
        // event is not raised.
        if (!item_) {
            return;
        }
        const auto properties = item_->GetBaseProperties();
        if (properties) {
            if (UI::LocalizedText* name = displayName.Get()) {
                name->SetKey(properties->displayName);
            }
            std::string description;
            // The description is looked up first and set as finished text; when the lookup fails,
            // the text stays as it was. The name and the rarity are handed over as keys instead.
            if (UI::LocalizedText* text = descriptionText.Get();
                text != nullptr && UI::Localization::TryGetLocalized(properties->description, description)) {
                text->SetTextValue(description);
            }
            if (UI::LocalizedText* rarity = rarityText.Get()) {
                rarity->SetKey(std::string(Lumio::Utility::NameOf(properties->Rarity())));
            }
        }
        if (picture && SpriteProvider::HasInstanceCheck()) {
            SpriteProvider::Inst()->SetSprite(*this, item_->id, "LOADING_MED");
        }
        UpdateExpiryText();
        // Comes last so that a listener asking for ItemId gets the new item on a card whose texts
        // are already filled.
        SharedUtility::Tools::SafeInvoke(onVisualizationUpdated);
    }

    virtual void UpdateExpiryText() {
        // An expire of 0 or less means that the item does not expire.
        const bool expires = item_ && item_->expire > 0;
        for (auto& object : enableOnExpire) {
            if (Engine::GameObject* o = object.Get()) {
                o->SetActive(expires);
            }
        }
        if (!expires) {
            return;
        }
        if (UI::UINumericalText* label = expireTimetamp.Get()) {
            // Both times are in milliseconds: an expire 90000 ahead of the current time gives 90.0
            // seconds.
            const double secondsLeft =
                static_cast<double>(item_->expire - Engine::Time::UtcNowMilliseconds()) / 1000.0;
            if (secondsLeft > 0) {
                label->SetValue(static_cast<float>(secondsLeft));
            } else {
                // Once the time is up, the word goes straight to the text behind the number, in
                // place of a zero or negative count.
                if (UI::LocalizedText* text = label->Text()) {
                    text->SetTextValue(UI::Localization::Translate("Expired"));
                }
            }
        }
    }

    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable()
                                      .Field("displayName", &ItemVisualizerBase::displayName)
                                      .Field("descriptionText", &ItemVisualizerBase::descriptionText)
                                      .Field("rarityText", &ItemVisualizerBase::rarityText)
                                      .Field("picture", &ItemVisualizerBase::picture)
                                      .Field("expireTimetamp", &ItemVisualizerBase::expireTimetamp)
                                      .Field("enableOnExpire", &ItemVisualizerBase::enableOnExpire);
        return table;
    }

protected:
    ItemVisualizerBase() = default;
    // Copies the references to the card's parts only. The shown item and the event's listeners are
    // left out, so a copy needs its own Visualize and its own subscribers.
    ItemVisualizerBase& operator=(const ItemVisualizerBase& other) {
        Engine::Behaviour::operator=(other);
        displayName = other.displayName;
        descriptionText = other.descriptionText;
        rarityText = other.rarityText;
        picture = other.picture;
        expireTimetamp = other.expireTimetamp;
        enableOnExpire = other.enableOnExpire;
        return *this;
    }

    TItem item_{};
};

} // namespace Vorn::Game::Menu
