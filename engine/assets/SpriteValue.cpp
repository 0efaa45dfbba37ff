#include "engine/assets/SpriteValue.h"

#include "engine/assets/Resources.h"

#include <string>

namespace Engine {

const ValueType& DescribeValue(const std::shared_ptr<Sprite>*) {
    static const ValueType type = [] {
        ValueType t;
        t.kind = ValueKind::Text;
        t.name = "sprite path";
        t.assign = [](void* slot, const void* value) {
            const auto& path = *static_cast<const std::string*>(value);
            *static_cast<std::shared_ptr<Sprite>*>(slot) =
                path.empty() ? nullptr : Resources::LoadSprite(path);
        };
        return t;
    }();
    return type;
}

} // namespace Engine
