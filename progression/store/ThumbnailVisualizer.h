#pragma once
// The thumbnails of the main-menu carousel: any feature's thumbnail, and the thumbnail of a special pack,
// which shows the pack's card and opens the store at it when tapped. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/assets/ResourceReference.h"
#include "models/SpecialStorefrontPack.h"
#include "progression/store/StorefrontPackVisualizer.h"
#include "ui/UIButton.h"

#include <cstdint>
#include <string>

namespace Vorn::Game::Menu {

class ThumbnailVisualizer : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.ThumbnailVisualizer")
public:
    std::int32_t order = 0;
    /// How long the carousel stays on this thumbnail.
    float duration = 3.5f;

    ThumbnailVisualizer() = default;
    ThumbnailVisualizer& operator=(const ThumbnailVisualizer& other);

    /// The carousel sorts by this, which is 0 for every thumbnail; the designer's order is not read.
    virtual std::int32_t Order() const { return 0; }
    /// How long the carousel stays on it: its own `duration`, unless the kind of thumbnail has a setting.
    virtual float Duration() const { return duration; }

    static const Engine::FieldTable& DesignerFields();

protected:
    /// Its texts follow language changes.
    void Start() override;
};

class StorePackThumbnailVisualizer : public ThumbnailVisualizer {
    ENGINE_TYPE("Vorn.Game.Menu.StorePackThumbnailVisualizer")
public:
    Engine::Ref<StorefrontPackVisualizer> pack;
    Engine::Ref<UI::UIButton> button;

    StorePackThumbnailVisualizer() = default;
    StorePackThumbnailVisualizer& operator=(const StorePackThumbnailVisualizer& other);

    /// The title's thumbnail time.
    float Duration() const override;
    void Visualize(const Lumio::Shared::Models::SpecialStorefrontPack& item);
    /// Opens the store at the pack, unless the pack is kept out of the store.
    void OnTapped();

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnDestroy() override;

private:
    bool listening_ = false;
};

struct StorePackThumbnailVisualizerResource {
    SharedUtility::ResourceReference<StorePackThumbnailVisualizer> visualizer;
    std::string layoutId = "generic";

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Game::Menu
