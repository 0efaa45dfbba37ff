#pragma once
// A designer reference to one team sprite of the active preset, by id and reference type. Main thread.

#include "hero/TeamGraphics.h"

#include <cstdint>
#include <string>

namespace Engine {
class FieldTable;
namespace UI {
class Image;
}
} // namespace Engine

namespace Vorn::Gameplay {

struct TeamSpriteReference {
    std::string id;
    Character::TeamGraphics::ReferenceType referenceType = Character::TeamGraphics::ReferenceType::Localized;

    /// The sprite's name for the team; empty (no sprite) without a manager, preset or item.
    std::string Get(std::uint8_t teamIdx) const;

    static const Engine::FieldTable& DesignerFields();
};

/// Shows the sprite known by `name` on the image (none for an empty name), keeping the one shown when it
/// already has that name.
void ShowSpriteNamed(Engine::UI::Image& image, const std::string& name);

} // namespace Vorn::Gameplay
