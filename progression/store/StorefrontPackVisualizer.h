#pragma once
// The card of a special pack: title, picture and thumbnail fetched by address, the items inside, the
// discount and the price before it, the expiry countdown, and a readiness flag that clears the placeholders
// once the pictures have arrived. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "foundation/assets/NetworkRawImage.h"
#include "menu/collection/TimeVisualizer.h"
#include "models/SpecialStorefrontPack.h"
#include "progression/rewards/UniversalTheoreticalItemVisualizer.h"
#include "progression/store/StorefrontItemVisualizerBase.h"
#include "ui/localization/LocalizedText.h"
#include "ui/localization/LocalizedTextMesh.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Game::Menu {

class StorefrontPackVisualizer
    : public StorefrontItemVisualizerBase<Lumio::Shared::Models::SpecialStorefrontPack> {
    ENGINE_TYPE("Vorn.Game.Menu.StorefrontPackVisualizer")
public:
    /// A discount this close to the whole price has no price before it to show.
    static constexpr float WholeDiscount = 0.99999f;

    Engine::Ref<UI::LocalizedText> titleText;
    Engine::Ref<Engine::UI::RectTransform> hideTitle;
    Engine::Ref<UI::LocalizedTextMesh> undiscountedPrice;
    Engine::Ref<EasyUI::NetworkExtension::NetworkRawImage> image;
    Engine::Ref<EasyUI::NetworkExtension::NetworkRawImage> thumbnail;
    Engine::Ref<TimeVisualizer> validUntilTimer;
    Engine::Ref<UniversalTheoreticalItemVisualizer> template_;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> overlayItems;
    std::vector<Engine::Ref<Engine::UI::RectTransform>> destroyOnReady;
    std::string layoutId = "generic";
    std::unique_ptr<UniversalTheoreticalItemVisualizerPool> VisualizerPool;

    StorefrontPackVisualizer() = default;
    StorefrontPackVisualizer& operator=(const StorefrontPackVisualizer& other);

    void OnUpdated() override;
    /// Points the countdown at the pack's end (UTC milliseconds).
    void SetValidUntil(std::int64_t validUntil);
    bool IsReady() const { return isReady_; }
    /// The thumbnail's address: none with HideThumbnail, else thumbUrl, else imageUrl.
    static std::string ThumbnailUrl(const Lumio::Shared::Models::SpecialStorefrontPack& pack);
    /// The price before the discount with the currency's sprite tag; none when it is not to be shown.
    static std::optional<std::string>
    UndiscountedPriceText(const Lumio::Shared::Models::SpecialStorefrontPack& pack);

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnDestroy() override;

private:
    void Init();
    bool GetIsReady() const;
    void UpdateIsReady();

    bool inited_ = false;
    bool isReady_ = false;
};

} // namespace Vorn::Game::Menu
