#pragma once
// The scene's team-tinted elements: a UI graphic's colour, a UI image's sprite and a renderer's own
// material, each taken from the active preset for the element's team index. The target is looked up on the
// same object when not authored. Setting the reference type re-applies the item at once. Main thread.

#include "engine/core/Ref.h"
#include "hero/TeamGraphics.h"
#include "presentation/team/TeamGraphic.h"
#include "presentation/team/TeamSpriteReference.h"

namespace Engine {
class Renderer;
namespace UI {
class Graphic;
class Image;
} // namespace UI
} // namespace Engine

namespace Vorn::Gameplay {

class TeamGraphicSwapColor : public TeamGraphic {
    ENGINE_TYPE("Vorn.Gameplay.TeamGraphicSwapColor")
public:
    Character::TeamGraphics::ColorReference color;
    Engine::Ref<Engine::UI::Graphic> image;

    TeamGraphicSwapColor() = default;
    TeamGraphicSwapColor& operator=(const TeamGraphicSwapColor& other);

    Character::TeamGraphics::ReferenceType ReferenceType() const override { return color.referenceType; }
    void SetReferenceType(Character::TeamGraphics::ReferenceType value) override;
    void Refresh() override;

    static const Engine::FieldTable& DesignerFields();
};

class TeamImageSwapSprite : public TeamGraphic {
    ENGINE_TYPE("Vorn.Gameplay.TeamImageSwapSprite")
public:
    TeamSpriteReference sprite;
    Engine::Ref<Engine::UI::Image> image;

    TeamImageSwapSprite() = default;
    TeamImageSwapSprite& operator=(const TeamImageSwapSprite& other);

    Character::TeamGraphics::ReferenceType ReferenceType() const override { return sprite.referenceType; }
    void SetReferenceType(Character::TeamGraphics::ReferenceType value) override;
    void Refresh() override;

    static const Engine::FieldTable& DesignerFields();
};

class TeamRendererSwapMaterial : public TeamGraphic {
    ENGINE_TYPE("Vorn.Gameplay.TeamRendererSwapMaterial")
public:
    Character::TeamGraphics::MaterialReference material;
    Engine::Ref<Engine::Renderer> rend;

    TeamRendererSwapMaterial() = default;
    TeamRendererSwapMaterial& operator=(const TeamRendererSwapMaterial& other);

    Character::TeamGraphics::ReferenceType ReferenceType() const override { return material.referenceType; }
    void SetReferenceType(Character::TeamGraphics::ReferenceType value) override;
    void Refresh() override;

    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Gameplay
