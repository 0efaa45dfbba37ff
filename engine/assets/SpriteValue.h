#pragma once
// Sprites as designer values: in scene, template and asset files a sprite is the path of a picture under
// the built-in resources ("Sprites/Menu/LoadingMed" for assets/Resources/Sprites/Menu/LoadingMed.png);
// an empty text is none. Include this header wherever a field table lists a sprite member.

#include "engine/core/FieldTable.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace Engine {

const ValueType& DescribeValue(const std::shared_ptr<Sprite>*);

} // namespace Engine
