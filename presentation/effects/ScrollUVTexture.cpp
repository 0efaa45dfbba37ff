/*
 * Both components move a texture by scrollDirection times the frame time, so the speed in texture
 * units per second does not depend on the frame rate. The material version keeps the running
 * offset in its own field, while the raw image version reads its rectangle back each time.
 */
#include "presentation/effects/ScrollUVTexture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/ui/RawImage.h"
#include "netcode/NetworkClient.h"

namespace Vorn::Gameplay {

const Engine::FieldTable& ScrollUVTexture::DesignerFields() {
    // Built on the base class's table, so its designer fields stay available here.
    static const auto table = Engine::FieldTable(&AnimateUVTextureBase::DesignerFields())
                                  .Field("scrollDirection", &ScrollUVTexture::scrollDirection);
    return table;
}

void ScrollUVTexture::Awake() {
    AnimateUVTextureBase::Awake();
    if (const auto material = Material()) {
        // Scrolling starts from the material's own offset, which avoids a jump on the first frame.
        offset = material->GetTextureOffset(textureID);
    }
}

void ScrollUVTexture::Update() {
    // Without an active client the offset stands still and resumes from the same value later.
    if (Netcode::NetworkClient::Active() == nullptr) {
        return;
    }
    const auto material = Material();
    if (material == nullptr) {
        return;
    }
    offset += scrollDirection * Engine::Time::deltaTime();
    material->SetTextureOffset(textureID, offset);
}

const Engine::FieldTable& ScrollUVTextureRawImage::DesignerFields() {
    static const auto table =
        Engine::FieldTable().Field("scrollDirection", &ScrollUVTextureRawImage::scrollDirection);
    return table;
}

void ScrollUVTextureRawImage::Awake() {
    rend = GetComponent<Engine::UI::RawImage>();
}

void ScrollUVTextureRawImage::Update() {
    Engine::UI::RawImage* image = rend.Get();
    if (image == nullptr) {
        return;
    }
    const Engine::UI::Rect uv = image->uvRect();
    const Engine::Vector2 step = scrollDirection * Engine::Time::deltaTime();
    // The rectangle is set as a whole, so width and height are passed back unchanged to keep the
    // tiling.
    image->SetUVRect({uv.x + step.x, uv.y + step.y, uv.width, uv.height});
}

} // namespace Vorn::Gameplay
