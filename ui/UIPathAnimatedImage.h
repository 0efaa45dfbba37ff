#pragma once
// Path items drawn by a UI image or by a 2D sprite renderer.

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "ui/UIPathFrameItem.h"

namespace Vorn::UI {

class UIPathAnimatedImage : public UIPathFrameItem {
    ENGINE_TYPE("Vorn.UI.UIPathAnimatedImage")
public:
    /// The own object's when not set.
    Engine::Ref<Engine::UI::Image> image;
    /// The image's size relative to the sprite's native size.
    float frameSize = 1.0f;

    UIPathAnimatedImage() = default;
    UIPathAnimatedImage& operator=(const UIPathAnimatedImage& other);

    static const Engine::FieldTable& DesignerFields();

protected:
    void FetchTarget() override;
    void ShowSprite(const std::shared_ptr<Engine::Sprite>& sprite) override;
    void ShowColor(const Engine::Color& color) override;
};

class UIPathAnimatedSprite : public UIPathFrameItem {
    ENGINE_TYPE("Vorn.UI.UIPathAnimatedSprite")
public:
    /// The own object's when not set.
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;

    UIPathAnimatedSprite() = default;
    UIPathAnimatedSprite& operator=(const UIPathAnimatedSprite& other);

    static const Engine::FieldTable& DesignerFields();

protected:
    void FetchTarget() override;
    void ShowSprite(const std::shared_ptr<Engine::Sprite>& sprite) override;
    void ShowColor(const Engine::Color& color) override;
};

} // namespace Vorn::UI
