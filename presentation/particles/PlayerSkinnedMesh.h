#pragma once
// The body and clothing materials of a hero's skinned mesh on the phone: the see-through silhouette shader
// the local hero takes while scenery hides it from the camera, the rim outline, the flash of the body's
// emission on every health loss (a strong red one on the local hero, whose silhouette flashes with it),
// the clothing's colour by team, and shaders the Supers force on the body or clothing. It hears of health
// and team changes through the hero's event relay. A headless server removes it. Main thread.

#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "hero/HeroPresentation.h"
#include "hero/TeamGraphics.h"
#include "netplay/PlayerEventListeners.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class Camera;
class Material;
class Shader;
} // namespace Engine

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Networking {
class NetworkPlayerEventTrigger;
}

namespace Vorn::Gameplay::Other {

class PlayerSkinnedMesh : public Character::PlayerSkinnedMesh,
                          public Networking::IHealthChangeListener,
                          public Networking::ITeamChangeListener {
    ENGINE_TYPE("Vorn.Gameplay.Other.PlayerSkinnedMesh")
public:
    /// A material slot whose shader's name holds this (any case) is the clothing's.
    static constexpr const char* ClothingShaderTag = "clothing";
    static constexpr const char* RimKeyword = "_RIM_OUTLINE";
    static inline const Engine::Color SilhouetteColor{0.0f, 0.0f, 0.0f, 0.5f};
    static inline const Engine::Color SilhouetteEmissionColor{1.0f, 1.0f, 1.0f, 1.0f};
    static inline const Engine::Color LocalDamageEmission{255.0f, 40.0f, 40.0f, 1.0f};
    static inline const Engine::Color RemoteDamageEmission{1.0f, 1.0f, 1.0f, 1.0f};
    /// The damage flash: up, held, down (s).
    static constexpr float FlashRise = 0.03f;
    static constexpr float FlashHold = 0.15f;
    static constexpr float FlashFall = 0.03f;
    /// The silhouette test runs on every this many frames.
    static constexpr int SilhouetteTestFrames = 5;

    PlayerSkinnedMesh() = default;
    PlayerSkinnedMesh& operator=(const PlayerSkinnedMesh& other);

    Character::TeamGraphics::ColorReference color;
    /// Shader names: the body's when seen and when hidden behind scenery, and the clothing's alike.
    std::string characterDefault;
    std::string characterSilhouette;
    std::string clothingDefault;
    std::string clothingSilhouette;

    /// Raised when the local hero's silhouette state changes; handlers' exceptions are logged.
    Engine::Event<bool> OnUseSilhouetteShaderChanged;

    std::shared_ptr<Engine::Material> BodyMaterial() override;
    /// Null without a clothing slot.
    std::shared_ptr<Engine::Material> ClothingMaterial();
    bool HasClothing() const { return clothingMatIdx >= 0; }
    int BodyMaterialIndex() const { return bodyMatIdx; }
    int ClothingMaterialIndex() const { return clothingMatIdx; }
    Engine::SkinnedMeshRenderer* Renderer() const { return rend.Get(); }
    Engine::Color DefaultBodyColor() const override { return m_defaultBodyColor; }
    void SetDefaultBodyColor(const Engine::Color& value) { m_defaultBodyColor = value; }
    bool UseSilhouetteShader() const { return m_useSilhouetteShader; }
    void SetUseSilhouetteShader(bool value);
    bool UseRim() override;
    void SetUseRim(bool value) override;
    Engine::Color RimColor() override;
    /// The body's and, with clothing, the clothing's.
    void SetRimColor(const Engine::Color& value) override;
    Engine::Color DamageEmissionColor() const { return damageEmissionColor; }

    void OnMaterialsChanged() override;
    /// A shader forces the slot; null gives it back to the silhouette state.
    void OverrideBodyShader(const std::shared_ptr<Engine::Shader>& shader);
    void OverrideClothingShader(const std::shared_ptr<Engine::Shader>& shader);
    Engine::Color GetEmissionColor() const { return m_EmissionColor; }
    void SetEmissionColor(const Engine::Color& value) override;
    /// Restarts the damage flash from its beginning.
    void FlashDamage();

    /// A loss of health flashes the body.
    void OnHealthChanged(std::uint16_t health, int delta) override;
    /// The clothing takes the team's colour.
    void OnTeamChanged(std::uint8_t teamId) override;

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool IsLocal() const;
    void RefreshShader();
    bool SetBodyShader(const std::shared_ptr<Engine::Shader>& shader);
    bool SetClothingShader(const std::shared_ptr<Engine::Shader>& shader);
    void SetSilhouetteColorEverywhere(const Engine::Color& value);
    bool HiddenFromCamera();
    Engine::Routine Flash();

    Engine::Color damageEmissionColor = RemoteDamageEmission;
    Engine::Color m_EmissionColor{0.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color m_defaultBodyColor{1.0f, 1.0f, 1.0f, 1.0f};
    int bodyMatIdx = -1;
    int clothingMatIdx = -1;
    bool m_useSilhouetteShader = false;
    bool isBodyShaderOverriden = false;
    bool isClothingShaderOverriden = false;
    Engine::Ref<Networking::NetworkPlayerEventTrigger> trigger;
    Engine::Ref<Character::Hero> hero_;
    Engine::Ref<Engine::Camera> mainCamera;
    Engine::Ref<Engine::SkinnedMeshRenderer> rend;
    Engine::Coroutine flash_;
    bool listening_ = false;
};

} // namespace Vorn::Gameplay::Other
