/*
 * Each look resolves its target component, asks its reference for the item of its teamIndex and
 * puts that item on the target. Sprites are read from TeamGraphicsManager here, while colours and
 * materials go through references of the hero layer. The designer tables extend the one of
 * TeamGraphic, so teamIndex stays editable on every look.
 */
#include "presentation/team/TeamGraphicSwaps.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "presentation/team/TeamGraphicsManager.h"

namespace Vorn::Gameplay {
namespace {

// Writes the found component back into the caller's reference, so the lookup happens once. When
// the object has no such component the reference stays empty, and the next refresh looks again.
template <class T>
T* Target(Engine::Ref<T>& target, Engine::Component& self) {
    if (!target) {
        target = Engine::Ref<T>(self.GetComponent<T>());
    }
    return target.Get();
}

} // namespace

std::string TeamSpriteReference::Get(std::uint8_t teamIdx) const {
    // Asked for on each call rather than kept, as the manager and its preset belong to the scene.
    const TeamSprites* sprites = TeamGraphicsManager::Sprites();
    return sprites != nullptr ? sprites->Get(id, teamIdx, referenceType) : std::string();
}

void ShowSpriteNamed(Engine::UI::Image& image, const std::string& name) {
    if (name.empty()) {
        image.SetSprite(nullptr);
        return;
    }
    // Sprites are known by the name the atlases and the rich text share.
    if (!image.sprite() || image.sprite()->name() != name) {
        // The sprite has no texture and a default rectangle; its name is all that tells it apart.
        auto named = Engine::Sprite::Create(nullptr, Engine::SpriteRect{});
        named->SetName(name);
        image.SetSprite(std::move(named));
    }
}

const Engine::FieldTable& TeamSpriteReference::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("id", &TeamSpriteReference::id)
                                  .Field("referenceType", &TeamSpriteReference::referenceType);
    return table;
}

// Takes over the target reference as it stands, whether it was authored or filled in by a refresh.
TeamGraphicSwapColor& TeamGraphicSwapColor::operator=(const TeamGraphicSwapColor& other) {
    TeamGraphic::operator=(other);
    color = other.color;
    image = other.image;
    return *this;
}

const Engine::FieldTable& TeamGraphicSwapColor::DesignerFields() {
    static const auto table = Engine::FieldTable(&TeamGraphic::DesignerFields())
                                  .Field("color", &TeamGraphicSwapColor::color)
                                  .Field("image", &TeamGraphicSwapColor::image);
    return table;
}

// The type is stored first because the refresh reads it to choose the item.
void TeamGraphicSwapColor::SetReferenceType(Character::TeamGraphics::ReferenceType value) {
    color.referenceType = value;
    Refresh();
}

void TeamGraphicSwapColor::Refresh() {
    if (Engine::UI::Graphic* graphic = Target(image, *this)) {
        // teamIndex goes in unconverted; the reference type decides whether it counts as an exact
        // team or as one seen from the local player.
        graphic->SetColor(color.Get(teamIndex));
    }
}

TeamImageSwapSprite& TeamImageSwapSprite::operator=(const TeamImageSwapSprite& other) {
    TeamGraphic::operator=(other);
    sprite = other.sprite;
    image = other.image;
    return *this;
}

const Engine::FieldTable& TeamImageSwapSprite::DesignerFields() {
    static const auto table = Engine::FieldTable(&TeamGraphic::DesignerFields())
                                  .Field("sprite", &TeamImageSwapSprite::sprite)
                                  .Field("image", &TeamImageSwapSprite::image);
    return table;
}

void TeamImageSwapSprite::SetReferenceType(Character::TeamGraphics::ReferenceType value) {
    sprite.referenceType = value;
    Refresh();
}

void TeamImageSwapSprite::Refresh() {
    Engine::UI::Image* target = Target(image, *this);
    if (target == nullptr) {
        return;
    }
    // For example, teamIndex 3 with an Exact reference and two opponents picks the smaller of 1
    // and 2, so opponents[1] names the sprite. An empty name, as when there is no preset, clears
    // the image.
    ShowSpriteNamed(*target, sprite.Get(teamIndex));
}

TeamRendererSwapMaterial& TeamRendererSwapMaterial::operator=(const TeamRendererSwapMaterial& other) {
    TeamGraphic::operator=(other);
    material = other.material;
    rend = other.rend;
    return *this;
}

const Engine::FieldTable& TeamRendererSwapMaterial::DesignerFields() {
    static const auto table = Engine::FieldTable(&TeamGraphic::DesignerFields())
                                  .Field("material", &TeamRendererSwapMaterial::material)
                                  .Field("rend", &TeamRendererSwapMaterial::rend);
    return table;
}

void TeamRendererSwapMaterial::SetReferenceType(Character::TeamGraphics::ReferenceType value) {
    material.referenceType = value;
    Refresh();
}

// Without an authored renderer or one on the same object this does nothing.
void TeamRendererSwapMaterial::Refresh() {
    if (Engine::Renderer* renderer = Target(rend, *this)) {
        renderer->SetMaterial(material.Get(teamIndex));
    }
}

} // namespace Vorn::Gameplay
