#pragma once
// A networked picture in a raw-image element, optionally resized to the picture's aspect ratio. Every fit
// starts from the element's size at the first texture (or Clear); onTextureUpdated is raised after a fit.

#include "engine/core/Event.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "foundation/assets/NetworkTextureRendererBase.h"
#include "foundation/assets/UIServices.h"

namespace EasyUI::NetworkExtension {

class NetworkRawImage : public NetworkTextureRendererBase {
    ENGINE_TYPE("EasyUI.NetworkExtension.NetworkRawImage")
public:
    NetworkRawImage() = default;
    NetworkRawImage& operator=(const NetworkRawImage& other);

    AspectMode aspectMode = AspectMode::None;
    Engine::Vector2 initialSize;
    Engine::Event<> onTextureUpdated;

    /// The URL is set in code (the popups and menus); the rest by the designer.
    static const Engine::FieldTable& DesignerFields() {
        static const auto table =
            Engine::FieldTable()
                .Field("fetchOnAwake", &NetworkRawImage::fetchOnAwake)
                .Field("doNotdestroyOldTexture", &NetworkRawImage::doNotdestroyOldTexture)
                .Field("parentRect", &NetworkRawImage::parentRect)
                .Field("aspectMode", &NetworkRawImage::aspectMode);
        return table;
    }

    void Clear() override;
    void SetTexture(std::shared_ptr<Engine::Texture2D> tex) override;

private:
    void Init();

    bool isInited = false;
    Engine::Ref<Engine::UI::RectTransform> rectTransform;
    Engine::Ref<Engine::UI::RawImage> rawImage;
    Engine::Ref<Engine::UI::LayoutElement> layoutElement;
};

} // namespace EasyUI::NetworkExtension
