/*
 * Puts a fetched texture into the raw image and fits the element to its aspect ratio. SetTexture
 * and Clear both start from the size that Init records once.
 */
#include "foundation/assets/NetworkRawImage.h"

#include "engine/core/GameObject.h"
#include "foundation/tools/ToolsInvoke.h"

namespace EasyUI::NetworkExtension {

// Copies the settings only. Cached elements, initial size, shown texture and event handlers stay
// this component's own.
NetworkRawImage& NetworkRawImage::operator=(const NetworkRawImage& other) {
    multyUrl = other.multyUrl;
    fetchOnAwake = other.fetchOnAwake;
    doNotdestroyOldTexture = other.doNotdestroyOldTexture;
    parentRect = other.parentRect;
    aspectMode = other.aspectMode;
    return *this;
}

void NetworkRawImage::Init() {
    if (isInited) {
        return;
    }
    isInited = true;
    rectTransform = gameObject()->GetComponent<Engine::UI::RectTransform>();
    rawImage = gameObject()->GetComponent<Engine::UI::RawImage>();
    layoutElement = gameObject()->GetComponent<Engine::UI::LayoutElement>();
    if (rectTransform) {
        // Taken once, before the first fit; measuring again later would make each fit start from
        // the previous result.
        initialSize = rectTransform->rect().size();
    }
}

void NetworkRawImage::SetTexture(std::shared_ptr<Engine::Texture2D> tex) {
    Init();
    if (!rawImage) {
        return;
    }
    NetworkTextureRendererBase::SetTexture(tex);
    rawImage->SetTexture(tex);
    if (!tex || aspectMode == AspectMode::None || !rectTransform) {
        return;
    }
    // The casts avoid integer division: 256x512 gives 0.5, not 0.
    const float ratio = static_cast<float>(tex->width()) / static_cast<float>(tex->height());
    const Engine::Vector2 size = SharedUtility::UIServices::AdjustRectSize(
        *rectTransform, aspectMode, initialSize.x, initialSize.y, ratio);
    if (layoutElement) {
        layoutElement->SetPreferredWidth(size.x);
        layoutElement->SetPreferredHeight(size.y);
    }
    SharedUtility::Tools::SafeInvoke(onTextureUpdated);
}

void NetworkRawImage::Clear() {
    lastFetchedUrl_.reset();
    // This must come before the resizing, because it runs Init, which fills rectTransform and
    // initialSize even when Clear is the first call.
    SetTexture(nullptr);
    if (rectTransform) {
        rectTransform->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Horizontal, initialSize.x);
        rectTransform->SetSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::Vertical, initialSize.y);
    }
    if (layoutElement) {
        layoutElement->SetPreferredWidth(initialSize.x);
        layoutElement->SetPreferredHeight(initialSize.y);
    }
}

} // namespace EasyUI::NetworkExtension
