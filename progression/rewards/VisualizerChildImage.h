#pragma once
// Restyles the image on its object by the item its owning view shows: rarity entries, then class entries,
// then owned or not, then free in the shop, each later step overriding what it sets. The owner is found
// once, when the component is made. Main thread.

#include "engine/assets/SpriteValue.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "models/Rarity.h"
#include "progression/rewards/BasicUniversalVisualizer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {

/// A store card that knows the price of its item under the title's price book; -1 when the book lacks it.
class IShopPricedVisualizer {
public:
    virtual ~IShopPricedVisualizer() = default;
    virtual std::optional<float> ShopPrice() const = 0;
};

struct ImageSettings {
    bool setColor = false;
    Engine::Color color = Engine::Color::white;
    bool setMaterial = false;
    /// Set in code: materials are not designer values here.
    std::shared_ptr<Engine::Material> material;
    bool setSprite = false;
    std::shared_ptr<Engine::Sprite> sprite;

    virtual ~ImageSettings() = default;
    virtual bool HasValue() const { return setColor || setMaterial || setSprite; }
    void ApplyTo(Engine::UI::Image& image) const;

    static const Engine::FieldTable& DesignerFields();
};

struct RarityImageSettings : ImageSettings {
    /// The rarity's number (None -1, Common 0 ... Legendary 3), as the catalog writes it.
    std::int32_t rarity = -1;
    Lumio::Shared::Models::Rarity Rarity() const {
        return static_cast<Lumio::Shared::Models::Rarity>(rarity);
    }
    static const Engine::FieldTable& DesignerFields();
};

struct ItemClassSettings : ImageSettings {
    std::string itemClass;
    static const Engine::FieldTable& DesignerFields();
};

class VisualizerChildImage : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.VisualizerChildImage")
public:
    ImageSettings itemIsFreeInShop;
    ImageSettings itemIsAvailable;
    ImageSettings itemIsUnavailable;
    std::vector<RarityImageSettings> settings;
    std::vector<ItemClassSettings> classSettings;

    VisualizerChildImage() = default;
    VisualizerChildImage& operator=(const VisualizerChildImage& other);

    void Refresh();

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::optional<std::string> OwnerItemId() const;

    Engine::Ref<BasicUniversalVisualizer> visualizer_;
    /// The owner when it is not a basic view (a store card), as the component found.
    Engine::Ref<Engine::Component> itemVisualizer_;
    Engine::Ref<Engine::UI::Image> image_;
};

} // namespace Vorn::Game::Menu
