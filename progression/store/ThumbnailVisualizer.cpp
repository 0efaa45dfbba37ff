#include "progression/store/ThumbnailVisualizer.h"

#include "models/GD.h"
#include "online/containers/Title.h"
#include "progression/store/SceneTexts.h"
#include "progression/store/ShopManager.h"

namespace Vorn::Game::Menu {

ThumbnailVisualizer& ThumbnailVisualizer::operator=(const ThumbnailVisualizer& other) {
    Engine::Behaviour::operator=(other);
    order = other.order;
    duration = other.duration;
    return *this;
}

void ThumbnailVisualizer::Start() {
    RegisterSceneTexts(*gameObject());
}

const Engine::FieldTable& ThumbnailVisualizer::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("order", &ThumbnailVisualizer::order)
                                  .Field("duration", &ThumbnailVisualizer::duration);
    return table;
}

StorePackThumbnailVisualizer&
StorePackThumbnailVisualizer::operator=(const StorePackThumbnailVisualizer& other) {
    ThumbnailVisualizer::operator=(other);
    pack = other.pack;
    button = other.button;
    return *this;
}

const Engine::FieldTable& StorePackThumbnailVisualizer::DesignerFields() {
    static const auto table = Engine::FieldTable(&ThumbnailVisualizer::DesignerFields())
                                  .Field("pack", &StorePackThumbnailVisualizer::pack)
                                  .Field("button", &StorePackThumbnailVisualizer::button);
    return table;
}

const Engine::FieldTable& StorePackThumbnailVisualizerResource::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("visualizer", &StorePackThumbnailVisualizerResource::visualizer)
                                  .Field("layoutId", &StorePackThumbnailVisualizerResource::layoutId);
    return table;
}

float StorePackThumbnailVisualizer::Duration() const {
    return Networking::Title::Settings::Offers().Value.thumbnailDuration;
}

void StorePackThumbnailVisualizer::Visualize(const Lumio::Shared::Models::SpecialStorefrontPack& item) {
    if (StorefrontPackVisualizer* card = pack.Get()) {
        card->Visualize(std::string(Lumio::Shared::Models::GD::StoreShelves::SPECIAL_PACK), item);
    }
    // One tap handler however often the thumbnail shows a pack.
    if (UI::UIButton* tap = button.Get(); tap != nullptr && !listening_) {
        tap->onClickEvent.Add(Engine::Action<>::Bind<&StorePackThumbnailVisualizer::OnTapped>(this));
        listening_ = true;
    }
}

void StorePackThumbnailVisualizer::OnDestroy() {
    if (UI::UIButton* tap = button.Get(); tap != nullptr && listening_) {
        tap->onClickEvent.Remove(Engine::Action<>::Bind<&StorePackThumbnailVisualizer::OnTapped>(this));
    }
}

void StorePackThumbnailVisualizer::OnTapped() {
    const StorefrontPackVisualizer* card = pack.Get();
    if (card == nullptr || !card->Target) {
        return;
    }
    const auto hidden = static_cast<std::int32_t>(Lumio::Shared::Models::StorePackFlags::HideFromShop);
    if ((static_cast<std::int32_t>(card->Target->flags) & hidden) != 0) {
        return;
    }
    if (ShopManager* shop = ShopManager::Current()) {
        shop->GoTo(card->Target->storeId);
    }
}

} // namespace Vorn::Game::Menu
