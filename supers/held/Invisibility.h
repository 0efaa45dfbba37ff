#pragma once
// Invisibility: a held Super. While the owner holds the Super button and can pay, the hero fades out. The
// authority only changes who takes notice of it: every auto-aim (players' and bots') skips it and the
// chickens ignore it; it is still hit and still hits, and its pose still reaches every client. Each
// machine with graphics then draws it by viewer: its own player and teammates see a faint shape, the
// others nothing, not even its over-head panel, shadow or particles. A hit it lands shows it faintly to
// everybody for a moment. Shader and material changes go through the Supers' presentation seam. Main
// thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/curves/AnimationCurve.h"
#include "engine/math/Color.h"
#include "foundation/gameplay/TrackValueChange.h"
#include "hero/ChickenTarget.h"
#include "hero/HeroRenderBones.h"
#include "hero/IMatchForHero.h"
#include "models/MinMaxFloat.h"
#include "supers/SuperpowerBase.h"
#include "supers/held/InvisibilityProperties.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class AudioClip;
class AudioSource;
class Shader;
class Sprite;
class Texture2D;
namespace UI {
class Canvas;
}
} // namespace Engine

namespace Vorn::Components {
class SpriteShadowProjector;
}

namespace Vorn::Character {
class HeroChickenTarget;
class HeroSkinTarget;
class HeroSnapshotPlayer;
} // namespace Vorn::Character

namespace Vorn::Gameplay::Super {

class Invisibility : public SuperpowerBase, public Character::IMatchEventListener {
    ENGINE_TYPE("Vorn.Gameplay.Super.Invisibility")
public:
    static constexpr std::uint64_t IsInvisibleBit = 0x8;

    /// How shown the hero is on this machine: Idle shown, Dissolve fading, Invisible faded.
    enum class InvisibleState { Idle = 0, Dissolve = 1, Invisible = 2 };

    Invisibility() = default;
    Invisibility& operator=(const Invisibility& other);

    bool IsInUse() const override { return isInvisible; }
    bool IsInvisible() const { return isInvisible; }
    /// No skin area shows while the hero is not fully shown.
    std::uint32_t OverrideSkinVisibility(std::uint32_t visible) override;

    /// 1 fully shown, 0 faded, on this machine.
    float Alpha() const { return m_alpha; }
    void SetAlpha(float value);
    InvisibleState State() const { return state; }
    void SetState(InvisibleState value);
    const std::shared_ptr<Engine::Shader>& CurrentShader() const { return m_currentShader; }
    /// Forces the shader on the hero's materials (null: their own).
    void SetCurrentShader(const std::shared_ptr<Engine::Shader>& shader);
    /// The viewer here is the hero's own player or a teammate; decided once at start.
    bool IsInLocalTeam() const { return isInLocalTeam; }
    /// The faded alpha this viewer sees.
    float InvisibleAlpha() const { return invisibleAlpha; }
    float SpottedUntilTime() const { return spottedUntilTime; }

    /// Every machine: a hit the owner dealt shows it faintly until `spottedDuration` from now.
    void OnPlayerTookDamage(Networking::IPlayerData* aggressor, Networking::IPlayerData* victim,
                            std::uint16_t value, std::uint8_t type, std::uint8_t flags) override;

    // Designer-set: sounds, the three shaders (by name), the icon and the dissolve textures.
    std::shared_ptr<Engine::AudioClip> invisibleInSfx;
    std::shared_ptr<Engine::AudioClip> invisibleOutSfx;
    std::string characterDissolve;
    std::string characterInvisible;
    std::string characterInvisibleSilhouette;
    std::shared_ptr<Engine::Sprite> invisibilityIcon;
    std::shared_ptr<Engine::Texture2D> dissolveRamp;
    std::shared_ptr<Engine::Texture2D> dissolveMap;
    Lumio::Shared::Models::MinMaxFloat rimInvisible{0.4f, 0.7f};
    Engine::Color rimInvisibleColor{0.17254902f, 0.43529412f, 0.65882355f, 1.0f};
    Engine::AnimationCurve dissolveCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float visibleAlpha = 0.35f;

    InvisibilityProperties Props;
    /// Changes of `isInvisible`, seen on every machine.
    TrackBoolValueChange trackIsInvisible;

    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields();
    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    Engine::Routine StartUp() override;

private:
    /// The held rule, on the authority.
    void UpdateActivation();
    void SetInvisible(bool value);
    /// The fade and the viewer's alpha, where there are graphics.
    void UpdatePresentation();
    void OnAlphaChanged();
    void OnStateChanged();
    void OnShaderChanged();
    void OnInvisibleChanged(bool value);
    /// Decides the viewer's side once the local player's record is ready (or there is no local player).
    void DecideViewer(Character::Hero& owner);
    void FindHeroParts(Character::Hero& owner);
    /// The body's (and clothing's) colour alpha moves a share of the way towards `target`.
    void MoveMaterialAlpha(float target);
    std::shared_ptr<Engine::Shader> ShaderNamed(const std::string& name) const;
    bool ControlledHere();

    bool isInvisible = false;
    float m_alpha = 1.0f;
    InvisibleState state = InvisibleState::Idle;
    std::shared_ptr<Engine::Shader> m_currentShader;
    Engine::Ref<Engine::AudioSource> audioSource;
    Engine::Ref<Character::HeroChickenTarget> chickenTarget;
    Character::ChickenTarget::TargetType defaultChickenTargetType =
        Character::ChickenTarget::TargetType::RunTo;
    Engine::Ref<Engine::UI::Canvas> worldCanvas;
    Engine::Ref<Character::HeroSnapshotPlayer> snapshotPlayer;
    Engine::Ref<Components::SpriteShadowProjector> shadowProjector;
    Engine::Ref<Character::HeroSkinTarget> skinTarget;
    bool isInLocalTeam = false;
    float spottedUntilTime = 0.0f;
    bool dissolveShaderInited = false;
    float invisibleAlpha = 0.0f;
    Engine::Color defaultBodyColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool presenting_ = false;
    bool listening_ = false;
    Character::HeroRenderBonesCache bones_;
};

} // namespace Vorn::Gameplay::Super
