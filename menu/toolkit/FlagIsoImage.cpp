/*
 * Puts the sprite that a container returns for a country code on an image. The enumeration
 * overload turns its value into a name and goes through the string overload, so both share its
 * error handling.
 */
#include "menu/toolkit/FlagIsoImage.h"

#include "engine/core/Log.h"
#include "menu/toolkit/SimpleSpriteContainer.h"

#include <exception>
#include <stdexcept>

namespace Vorn::Game::Menu {

const Engine::FieldTable& FlagIsoImage::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("image", &FlagIsoImage::image);
    return table;
}

void FlagIsoImage::SetFlag(const std::string& isoCode) {
    try {
        Engine::UI::Image* target = image.Get();
        // Thrown and caught within this method: the caller only gets a log entry, and the image
        // keeps its sprite.
        if (target == nullptr || container == nullptr) {
            throw std::runtime_error("FlagIsoImage: image or container is not set");
        }
        target->SetSprite(container->Get(isoCode));
    } catch (const std::exception& error) {
        Engine::Debug::LogException(error);
    }
}

void FlagIsoImage::SetFlag(Lumio::Shared::Models::CountryCode countryCode) {
    SetFlag(std::string(Lumio::Utility::NameOf(countryCode)));
}

} // namespace Vorn::Game::Menu
