#include "ui/UISpriteSwapper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <string>

namespace Vorn::UI {

const Engine::FieldTable& UISpriteSwapper::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("swapImage", &UISpriteSwapper::swapImage);
    return table;
}

void UISpriteSwapper::SwapSprite(int idx) {
    if (idx < 0 || static_cast<std::size_t>(idx) >= sprites.size()) {
        Engine::Debug::LogError("UISpriteSwapper: no sprite " + std::to_string(idx) + " on " +
                                gameObject()->name());
        return;
    }
    Engine::UI::Image* image = swapImage.Get();
    if (image != nullptr && image->sprite() != sprites[static_cast<std::size_t>(idx)]) {
        image->SetSprite(sprites[static_cast<std::size_t>(idx)]);
    }
}

} // namespace Vorn::UI
