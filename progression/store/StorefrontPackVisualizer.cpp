/*
 * Draws a special pack in one pass and then waits for its pictures. Visualize stores the pack and
 * calls OnUpdated, which runs the base's redraw, refills the item views from a pool, starts the
 * picture downloads and adjusts the texts to the pack's flags. Each texture update later calls
 * UpdateIsReady, which recomputes the readiness flag and destroys the placeholders once it turns
 * true. The expiry countdown stands apart: a redraw does not touch it, so SetValidUntil has to be
 * called for it.
 */
#include "progression/store/StorefrontPackVisualizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "match/GameplayConst.h"
#include "ui/localization/LoKeys.h"
#include "ui/localization/Localization.h"

namespace Vorn::Game::Menu {

using Lumio::Shared::Models::HasFlag;
using Lumio::Shared::Models::SpecialStorefrontPack;
using Lumio::Shared::Models::StorePackFlags;

namespace {

template <class T>
void SetPackShown(const Engine::Ref<T>& ref, bool shown) {
    if (T* target = ref.Get()) {
        target->gameObject()->SetActive(shown);
    }
}

} // namespace

StorefrontPackVisualizer& StorefrontPackVisualizer::operator=(const StorefrontPackVisualizer& other) {
    // The designer's references are copied, but Target, the pool and the two state flags stay
    // those of the card assigned to. The pool is a unique_ptr and belongs to one card, which
    // builds it from template_ on its first redraw.
    StorefrontItemVisualizerBase::operator=(other);
    titleText = other.titleText;
    hideTitle = other.hideTitle;
    undiscountedPrice = other.undiscountedPrice;
    image = other.image;
    thumbnail = other.thumbnail;
    validUntilTimer = other.validUntilTimer;
    template_ = other.template_;
    overlayItems = other.overlayItems;
    destroyOnReady = other.destroyOnReady;
    layoutId = other.layoutId;
    return *this;
}

const Engine::FieldTable& StorefrontPackVisualizer::DesignerFields() {
    static const auto table = Engine::FieldTable(&StorefrontCardBase::DesignerFields())
                                  .Field("titleText", &StorefrontPackVisualizer::titleText)
                                  .Field("hideTitle", &StorefrontPackVisualizer::hideTitle)
                                  .Field("undiscountedPrice", &StorefrontPackVisualizer::undiscountedPrice)
                                  .Field("image", &StorefrontPackVisualizer::image)
                                  .Field("thumbnail", &StorefrontPackVisualizer::thumbnail)
                                  .Field("validUntilTimer", &StorefrontPackVisualizer::validUntilTimer)
                                  .Field("template", &StorefrontPackVisualizer::template_)
                                  .Field("overlayItems", &StorefrontPackVisualizer::overlayItems)
                                  .Field("destroyOnReady", &StorefrontPackVisualizer::destroyOnReady)
                                  .Field("layoutId", &StorefrontPackVisualizer::layoutId);
    return table;
}

void StorefrontPackVisualizer::Init() {
    // OnUpdated calls this on every redraw; without the guard each redraw would subscribe once
    // more and a single texture would trigger several updates.
    if (inited_) {
        return;
    }
    inited_ = true;
    for (const auto* picture : {&thumbnail, &image}) {
        if (auto* raw = picture->Get()) {
            raw->onTextureUpdated.Add(Engine::Action<>::Bind<&StorefrontPackVisualizer::UpdateIsReady>(this));
        }
    }
}

void StorefrontPackVisualizer::OnDestroy() {
    // A card that was never redrawn has no subscriptions to take back.
    if (!inited_) {
        return;
    }
    for (const auto* picture : {&thumbnail, &image}) {
        if (auto* raw = picture->Get()) {
            raw->onTextureUpdated.Remove(
                Engine::Action<>::Bind<&StorefrontPackVisualizer::UpdateIsReady>(this));
        }
    }
}

std::string StorefrontPackVisualizer::ThumbnailUrl(const SpecialStorefrontPack& pack) {
    if (HasFlag(pack.flags, StorePackFlags::HideThumbnail)) {
        return {};
    }
    return pack.thumbUrl.empty() ? pack.imageUrl : pack.thumbUrl;
}

std::optional<std::string>
StorefrontPackVisualizer::UndiscountedPriceText(const SpecialStorefrontPack& pack) {
    // The discount is a fraction of the price: 0.3 goes on to the lookup, while 0 and 1.0 both
    // give no text, the latter because it reaches WholeDiscount.
    if (!(pack.discount > 0) || HasFlag(pack.flags, StorePackFlags::HideUndiscountedPrice) ||
        pack.discount >= WholeDiscount) {
        return std::nullopt;
    }
    const auto undiscounted = pack.GetUndiscountedPrice();
    if (!undiscounted) {
        return std::nullopt;
    }
    return Gameplay::SpriteConst::GetCurrencySpriteTag(pack.storeCurrency) + std::to_string(*undiscounted);
}

void StorefrontPackVisualizer::OnUpdated() {
    // Subscribing comes before any FetchTexture below, so a picture that arrives at once is not
    // missed.
    Init();
    StorefrontItemVisualizerBase::OnUpdated();
    // Built once, on the first redraw with a template. The template's own object is hidden because
    // it serves as the model for the views and is not an item of the pack.
    if (!VisualizerPool && template_) {
        template_->gameObject()->SetActive(false);
        VisualizerPool = std::make_unique<UniversalTheoreticalItemVisualizerPool>();
        VisualizerPool->template_ = template_;
    }
    if (VisualizerPool) {
        // Gives back the views of the previous redraw before new ones are taken; otherwise a pack
        // of two items drawn after one of five would still show old items. It runs for an empty
        // pack too.
        VisualizerPool->ReturnAll();
    }
    const bool empty = !Target || Target->items.empty();
    // A pack without items hides the whole card, and a later redraw with items brings it back.
    gameObject()->SetActive(!empty);
    if (!empty) {
        const SpecialStorefrontPack& pack = *Target;
        if (VisualizerPool) {
            for (const auto& item : pack.items) {
                if (UniversalTheoreticalItemVisualizer* view = VisualizerPool->Get()) {
                    view->gameObject()->SetActive(true);
                    view->SetTarget(item);
                }
            }
        }
        if (auto* picture = image.Get()) {
            // An empty address hides the picture and starts no download, so no texture of an
            // earlier pack stays visible.
            picture->gameObject()->SetActive(!pack.imageUrl.empty());
            if (!pack.imageUrl.empty()) {
                picture->FetchTexture(pack.imageUrl);
            }
        }
        if (auto* small = thumbnail.Get()) {
            const std::string url = ThumbnailUrl(pack);
            small->gameObject()->SetActive(!url.empty());
            if (!url.empty()) {
                small->FetchTexture(url);
            }
        }
        if (UI::LocalizedText* title = titleText.Get()) {
            std::string text;
            // A key without a translation is shown as it is, so the title is blank only when its
            // key or its translation is.
            title->SetTextValue(UI::Localization::TryGetLocalized(pack.localizedTitleKey, text)
                                    ? text
                                    : pack.localizedTitleKey);
        }
        SetPackShown(hideTitle, !pack.localizedTitleKey.empty());
        if (UI::LocalizedText* discount = discountValueText.Get()) {
            // The label's parent is switched, not the label, so whatever surrounds the text
            // disappears with it. A label without a parent is left alone.
            if (Engine::Transform* parent = discount->transform()->parent()) {
                parent->gameObject()->SetActive(pack.discount > 0 &&
                                                !HasFlag(pack.flags, StorePackFlags::HideDiscountValue));
            }
        }
        // Must follow the base's redraw, which puts the price into this button; done earlier, the
        // "Buy" text would be overwritten.
        if (UIPurchaseButton* button = purchaseButon.Get();
            button != nullptr && HasFlag(pack.flags, StorePackFlags::HidePrice)) {
            if (UI::LocalizedTextMesh* amount = button->priceText.Get()) {
                amount->SetTextValue(UI::LoKeys::Buy.TryGetValue(UI::LoKeys::Buy.key));
            }
        }
        if (UI::LocalizedTextMesh* before = undiscountedPrice.Get()) {
            const auto text = UndiscountedPriceText(pack);
            before->gameObject()->SetActive(text.has_value());
            if (text) {
                before->SetTextValue(*text);
            }
        }
        for (const auto& overlay : overlayItems) {
            if (Engine::UI::RectTransform* rect = overlay.Get()) {
                // Done after the item views are in place, so the overlays come behind them in
                // sibling order. Among themselves they keep the list's order, the last entry
                // ending up last.
                rect->transform()->SetAsLastSibling();
            }
        }
    }
    // Needed even without a texture event: a pack with no pictures gets its readiness here, and an
    // empty one loses the flag left by the pack before.
    UpdateIsReady();
}

bool StorefrontPackVisualizer::GetIsReady() const {
    if (!Target || Target->items.empty()) {
        return false;
    }
    const auto* picture = image.Get();
    const auto* small = thumbnail.Get();
    // With neither picture assigned on the card there is nothing to wait for, so having items is
    // enough.
    if (picture == nullptr && small == nullptr) {
        return true;
    }
    const auto applied = [](const EasyUI::NetworkExtension::NetworkRawImage* raw) {
        return raw->LastFetchedUrl().has_value() && !raw->LastFetchedUrl()->empty();
    };
    const bool imageReady = picture == nullptr || Target->imageUrl.empty() || applied(picture);
    const bool thumbnailReady = small == nullptr || Target->thumbUrl.empty() || applied(small);
    return imageReady && thumbnailReady;
}

void StorefrontPackVisualizer::UpdateIsReady() {
    isReady_ = GetIsReady();
    if (!isReady_) {
        return;
    }
    // Placeholders are destroyed for good, so a later pack on the same card does not get them
    // back. Clearing the list keeps the next update, which can find the card ready again, from
    // going through destroyed objects.
    for (const auto& placeholder : destroyOnReady) {
        if (Engine::UI::RectTransform* rect = placeholder.Get()) {
            Engine::Object::Destroy(rect->gameObject());
        }
    }
    destroyOnReady.clear();
}

void StorefrontPackVisualizer::SetValidUntil(std::int64_t validUntil) {
    if (TimeVisualizer* timer = validUntilTimer.Get()) {
        // A countdown already running is stopped before its end time changes, then started afresh.
        // The conversion loses nothing: a double holds whole numbers exactly up to 2^53, far above
        // present UTC milliseconds.
        timer->StopTask();
        timer->SetTimerUtc(static_cast<double>(validUntil));
        timer->StartTask();
    }
}

} // namespace Vorn::Game::Menu
