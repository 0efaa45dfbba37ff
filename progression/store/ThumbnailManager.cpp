#include "progression/store/ThumbnailManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "online/LumioManager.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Game::Menu {

using Lumio::Shared::Models::ShopStorefront;
using Lumio::Shared::Models::StorePackFlags;
using Networking::LumioManager;

ThumbnailManager& ThumbnailManager::operator=(const ThumbnailManager& other) {
    Engine::Behaviour::operator=(other);
    storePackTemplates = other.storePackTemplates;
    dragEndSfx = other.dragEndSfx;
    return *this;
}

const Engine::FieldTable& ThumbnailManager::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("storePackTemplates", &ThumbnailManager::storePackTemplates)
                                  .Field("dragEndSfx", &ThumbnailManager::dragEndSfx);
    return table;
}

void ThumbnailManager::Awake() {
    scroll = gameObject()->GetComponent<UIInfiniteScroll>();
}

void ThumbnailManager::Start() {
    if (!LumioManager::HasInstanceCheck()) {
        return;
    }
    storefrontListener_ =
        Engine::Action<const std::shared_ptr<ShopStorefront>&>::Bind<&ThumbnailManager::UpdateSpecialPacks>(
            this);
    listening_ = true;
    LumioManager::Inst()->User.ShopStorefront.AddListener(storefrontListener_,
                                                          Networking::ShouldRaise::IfNonDefaultValue);
}

void ThumbnailManager::OnDestroy() {
    if (listening_ && LumioManager::HasInstanceCheck()) {
        LumioManager::Inst()->User.ShopStorefront.RemoveListener(storefrontListener_);
    }
}

void ThumbnailManager::OnEndDrag(Engine::UI::PointerEventData&) {
    dragEndSfx.Invoke();
}

Engine::Transform* ThumbnailManager::Content() const {
    const UIInfiniteScroll* pages = scroll.Get();
    const Engine::UI::ScrollRect* view = pages != nullptr ? pages->scrollRect.Get() : nullptr;
    Engine::UI::RectTransform* content = view != nullptr ? view->content() : nullptr;
    return content != nullptr ? content->transform() : transform();
}

void ThumbnailManager::Update() {
    if (Engine::Time::frameCount() % CheckEveryFrames != 0 || Spawned.size() < 2) {
        return;
    }
    UIInfiniteScroll* pages = scroll.Get();
    if (pages == nullptr) {
        return;
    }
    const float now = Engine::Time::time();
    if (pages->IsDragging() || !pages->IsSettled()) {
        nextPageTime = Disarmed;
    } else if (std::fabs(nextPageTime - Disarmed) <
               std::max(0.000001f * std::fabs(Disarmed), 8.0f * std::numeric_limits<float>::denorm_min())) {
        const ThumbnailVisualizer* current = GetVisualizer(0);
        nextPageTime = now + (current != nullptr ? current->Duration() : MissingThumbnailSeconds);
    }
    if (now > nextPageTime) {
        const ThumbnailVisualizer* next = GetVisualizer(1);
        nextPageTime = now + (next != nullptr ? next->Duration() : MissingThumbnailSeconds);
        pages->SnapTo(1);
    }
}

ThumbnailVisualizer* ThumbnailManager::GetVisualizer(int deltaPage) const {
    const UIInfiniteScroll* pages = scroll.Get();
    if (pages == nullptr || pages->Items.empty()) {
        return nullptr;
    }
    const int n = static_cast<int>(pages->Items.size());
    const int p = pages->GetCurrentPage() + deltaPage;
    int index = p % n;
    if (index < 0) {
        index += n;
    }
    Engine::UI::RectTransform* page = pages->Items[static_cast<std::size_t>(index)].Get();
    return page != nullptr ? page->gameObject()->GetComponent<ThumbnailVisualizer>() : nullptr;
}

void ThumbnailManager::UpdateSpecialPacks(const std::shared_ptr<ShopStorefront>&) {
    if (!LumioManager::HasInstanceCheck() || !LumioManager::Inst()->User.ShopStorefront.Value) {
        return;
    }
    for (std::size_t i = Spawned.size(); i-- > 0;) {
        if (auto* thumbnail = dynamic_cast<StorePackThumbnailVisualizer*>(Spawned[i].Get())) {
            Engine::Object::Destroy(thumbnail->gameObject());
            Spawned.erase(Spawned.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    const ShopStorefront& storefront = *LumioManager::Inst()->User.ShopStorefront.Value;
    const auto hidden = static_cast<std::int32_t>(StorePackFlags::HideThumbnail);
    for (const auto& entry : storefront.specialPacks) {
        if ((static_cast<std::int32_t>(entry.item.flags) & hidden) != 0) {
            continue;
        }
        const auto found =
            std::find_if(storePackTemplates.begin(), storePackTemplates.end(),
                         [&entry](const auto& t) { return t.layoutId == entry.item.layoutId; });
        StorePackThumbnailVisualizer* prototype =
            found != storePackTemplates.end() ? found->visualizer.Value() : nullptr;
        if (prototype == nullptr) {
            Engine::Debug::LogError("No thumbnail template for special pack layout: " + entry.item.layoutId);
            continue;
        }
        Spawn(prototype)->Visualize(entry.item);
    }
    OnSpawnedUpdated();
}

void ThumbnailManager::OnSpawnedUpdated() {
    // A thumbnail its owner destroyed is dropped rather than counted.
    std::erase_if(Spawned, [](const Engine::Ref<ThumbnailVisualizer>& t) {
        return !t || t->gameObject()->IsDestroyRequested();
    });
    if (Spawned.size() > 2) {
        std::stable_sort(Spawned.begin(), Spawned.end(),
                         [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
        for (const auto& thumbnail : Spawned) {
            thumbnail->transform()->SetAsLastSibling();
        }
        if (UIInfiniteScroll* pages = scroll.Get()) {
            pages->Refresh();
        }
    }
    gameObject()->SetActive(!Spawned.empty());
}

} // namespace Vorn::Game::Menu
