#pragma once
// Shows a country's flag, looked up by code in a flag sprite list.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "models/CountryCode.h"

#include <string>

namespace Vorn::Game::Menu {

class SimpleSpriteContainer;

class FlagIsoImage : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Game.Menu.FlagIsoImage")
public:
    Engine::Ref<Engine::UI::Image> image;
    /// The flags, each named by its lower-case two-letter code. Not owned.
    SimpleSpriteContainer* container = nullptr;

    FlagIsoImage() = default;

    /// A code without a flag empties the image (the container logs it).
    void SetFlag(const std::string& isoCode);
    /// Looks the enumeration's name up as it is, in capitals.
    void SetFlag(Lumio::Shared::Models::CountryCode countryCode);

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Game::Menu
