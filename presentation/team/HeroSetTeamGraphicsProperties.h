#pragma once
// Tints a hero's renderers with the colours and materials of the hero's own team, once, as soon as the
// hero is ready; then removes itself, so a later team change does not re-tint the hero. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/gameplay/RendererPropertyReferences.h"
#include "hero/TeamGraphics.h"

#include <cstdint>
#include <vector>

namespace Engine {
class FieldTable;
class Renderer;
} // namespace Engine

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class HeroSetTeamGraphicsProperties : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.HeroSetTeamGraphicsProperties")
public:
    /// One colour property of one renderer material, set to a team colour.
    struct ColorPreset {
        RendererPropertyColorReference target;
        Character::TeamGraphics::ColorReference reference;

        void UpdateValue(std::uint8_t teamIndex);
        static const Engine::FieldTable& DesignerFields();
    };
    /// A renderer's material slots, one team material per reference; the renderer ends with as many
    /// slots as references.
    struct MaterialPreset {
        Engine::Ref<Engine::Renderer> target;
        std::vector<Character::TeamGraphics::MaterialReference> reference;

        void UpdateValue(std::uint8_t teamIndex);
        static const Engine::FieldTable& DesignerFields();
    };

    std::vector<ColorPreset> colors;
    std::vector<MaterialPreset> materials;

    HeroSetTeamGraphicsProperties() = default;
    HeroSetTeamGraphicsProperties& operator=(const HeroSetTeamGraphicsProperties& other);

    /// Applies every preset for the hero's team; logs and changes nothing for a hero not ready.
    void ApplyValues(Character::Hero& hero);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;

private:
    Engine::Routine ApplyWhenReady();
};

/// Sets its own mesh renderer's colour to the hero's team colour once the hero is ready; stays in place.
class HeroSetTeamRendererProperties : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.HeroSetTeamRendererProperties")
public:
    Character::TeamGraphics::ColorReference color;

    HeroSetTeamRendererProperties() = default;
    HeroSetTeamRendererProperties& operator=(const HeroSetTeamRendererProperties& other);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;

private:
    Engine::Routine ApplyWhenReady();
};

} // namespace Vorn::Gameplay
