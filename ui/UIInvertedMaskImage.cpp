/*
 * Supplies a material whose stencil comparison is inverted.
 */
#include "ui/UIInvertedMaskImage.h"

#include "engine/render/Shader.h"

namespace Vorn::UI {

namespace {
constexpr float kStencilNotEqual = 6.0f;
}

std::shared_ptr<Engine::Material> UIInvertedMaskImage::materialForRendering() const {
    const std::shared_ptr<Engine::Material> usual = Image::materialForRendering();
    // Copied because the usual material may be shared with other images, which must keep their own
    // stencil test.
    auto copy = usual ? std::make_shared<Engine::Material>(*usual)
                      : Engine::Material::Create("Default UI Material", Engine::Shader::Find("UI/Default"));
    copy->SetFloat("_StencilComp", kStencilNotEqual);
    return copy;
}

} // namespace Vorn::UI
