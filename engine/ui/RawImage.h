#pragma once
// A texture drawn in the rectangle through a UV rectangle (0..1 over the texture), tinted by the colour.
// It shows a 2D texture or a render texture (a camera's or a video player's), the one set last.

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

#include <memory>

namespace Engine::UI {

class RawImage : public Graphic {
    ENGINE_TYPE("Engine.UI.RawImage")
public:
    RawImage() = default;

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> texture) {
        texture_ = std::move(texture);
        renderTexture_ = nullptr;
    }
    const std::shared_ptr<RenderTexture>& renderTexture() const { return renderTexture_; }
    void SetTexture(std::shared_ptr<RenderTexture> texture) {
        renderTexture_ = std::move(texture);
        texture_ = nullptr;
    }
    Rect uvRect() const { return uvRect_; }
    void SetUVRect(const Rect& rect) { uvRect_ = rect; }

    /// Sizes the rectangle to the texture's pixels within the UV rectangle, keeping the anchors' minimum.
    void SetNativeSize() override;

private:
    std::shared_ptr<Texture2D> texture_;
    std::shared_ptr<RenderTexture> renderTexture_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Engine::UI
