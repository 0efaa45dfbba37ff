#include "engine/ui/FontAsset.h"

namespace Engine::UI {

const std::shared_ptr<FontAsset>& FontAsset::Default() {
    static const std::shared_ptr<FontAsset> font = std::make_shared<FontAsset>();
    return font;
}

} // namespace Engine::UI
