/*
 * Two outputs for the same kind of path item: one puts sprite and colour on a UI image, the other
 * on a sprite renderer. FetchTarget fills in a missing reference from the own object, and the Show
 * methods do nothing while there is still no target. Only the image variant also resizes its
 * rectangle.
 */
#include "ui/UIPathAnimatedImage.h"

#include "engine/core/GameObject.h"

namespace Vorn::UI {

UIPathAnimatedImage& UIPathAnimatedImage::operator=(const UIPathAnimatedImage& other) {
    UIPathFrameItem::operator=(other);
    image = other.image;
    frameSize = other.frameSize;
    return *this;
}

const Engine::FieldTable& UIPathAnimatedImage::DesignerFields() {
    static const auto table = Engine::FieldTable(&UIPathFrameItem::DesignerFields())
                                  .Field("image", &UIPathAnimatedImage::image)
                                  .Field("frameSize", &UIPathAnimatedImage::frameSize);
    return table;
}

void UIPathAnimatedImage::FetchTarget() {
    // A reference set by the designer wins over the component on this object.
    if (!image) {
        image = GetComponent<Engine::UI::Image>();
    }
}

void UIPathAnimatedImage::ShowSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    Engine::UI::Image* target = image.Get();
    if (target == nullptr) {
        return;
    }
    // A null sprite is passed on as well, but the rectangle then keeps its last size.
    target->SetSprite(sprite);
    if (sprite && rectTransform) {
        // Recomputed for each sprite, so frames of different sizes keep their own proportions. A
        // 200 by 100 sprite at 2 pixels per unit is 100 by 50, and a frameSize of 1.5 makes it 150
        // by 75.
        const float perUnit = target->pixelsPerUnit();
        rectTransform->SetSizeDelta(
            Engine::Vector2(sprite->rect().width / perUnit, sprite->rect().height / perUnit) * frameSize);
    }
}

void UIPathAnimatedImage::ShowColor(const Engine::Color& color) {
    if (Engine::UI::Image* target = image.Get()) {
        target->SetColor(color);
    }
}

UIPathAnimatedSprite& UIPathAnimatedSprite::operator=(const UIPathAnimatedSprite& other) {
    UIPathFrameItem::operator=(other);
    spriteRenderer = other.spriteRenderer;
    return *this;
}

const Engine::FieldTable& UIPathAnimatedSprite::DesignerFields() {
    static const auto table = Engine::FieldTable(&UIPathFrameItem::DesignerFields())
                                  .Field("spriteRenderer", &UIPathAnimatedSprite::spriteRenderer);
    return table;
}

void UIPathAnimatedSprite::FetchTarget() {
    if (!spriteRenderer) {
        spriteRenderer = GetComponent<Engine::SpriteRenderer>();
    }
}

void UIPathAnimatedSprite::ShowSprite(const std::shared_ptr<Engine::Sprite>& sprite) {
    // Only the sprite changes here; this variant has no frameSize to apply.
    if (Engine::SpriteRenderer* target = spriteRenderer.Get()) {
        target->SetSprite(sprite);
    }
}

void UIPathAnimatedSprite::ShowColor(const Engine::Color& color) {
    if (Engine::SpriteRenderer* target = spriteRenderer.Get()) {
        target->SetColor(color);
    }
}

} // namespace Vorn::UI
