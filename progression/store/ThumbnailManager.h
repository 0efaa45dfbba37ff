#pragma once
// The main-menu carousel: a thumbnail per special pack not flagged HideThumbnail, plus the thumbnails other
// features add; it turns one page after each thumbnail's time and waits while the player drags it. It
// drives the infinite scroll on its own object. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "models/ShopStorefront.h"
#include "progression/store/ThumbnailVisualizer.h"
#include "progression/store/UIInfiniteScroll.h"
#include "ui/sound/SoundClipAction.h"

#include <limits>
#include <memory>
#include <vector>

namespace Vorn::Game::Menu {

class ThumbnailManager : public Engine::Behaviour, public Engine::UI::IEndDragHandler {
    ENGINE_TYPE("Vorn.Game.Menu.ThumbnailManager")
public:
    /// The advance is looked at every this many frames.
    static constexpr int CheckEveryFrames = 5;
    /// Without a thumbnail at the next page the carousel moves on after this long.
    static constexpr float MissingThumbnailSeconds = 1.0f;
    static constexpr float Disarmed = std::numeric_limits<float>::max();

    std::vector<StorePackThumbnailVisualizerResource> storePackTemplates;
    UI::SoundClipAction dragEndSfx;
    std::vector<Engine::Ref<ThumbnailVisualizer>> Spawned;
    Engine::Ref<UIInfiniteScroll> scroll;
    float nextPageTime = 0.0f;

    ThumbnailManager() = default;
    ThumbnailManager& operator=(const ThumbnailManager& other);

    /// A copy of the template in the carousel.
    template <class T>
    T* Spawn(T* prototype) {
        T* copy = Engine::Instantiate(prototype, Content(), false);
        Spawned.emplace_back(copy);
        OnSpawnedUpdated();
        return copy;
    }
    /// The thumbnail `deltaPage` pages from the current one; page -1 is the last.
    ThumbnailVisualizer* GetVisualizer(int deltaPage) const;
    void UpdateSpecialPacks(const std::shared_ptr<Lumio::Shared::Models::ShopStorefront>& storefront);
    void OnEndDrag(Engine::UI::PointerEventData& eventData) override;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnSpawnedUpdated();
    Engine::Transform* Content() const;

    Engine::Action<const std::shared_ptr<Lumio::Shared::Models::ShopStorefront>&> storefrontListener_;
    bool listening_ = false;
};

} // namespace Vorn::Game::Menu
