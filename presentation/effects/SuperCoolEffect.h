#pragma once
// The highlight: a short full-screen cinematic on the client for a knock-out or kill the local player
// dealt or suffered, the local player taking the crown and a goal. While it plays every recorded renderer,
// canvas and canvas group of the scene is off but those of the moment's actors; speed lines run over a
// blue (good for the local player) or red panel, the camera sees farther and shakes. The scene singleton
// records the scene on its first frame and whatever spawns after; it answers the hero layer's highlight
// seam (hero/HeroPresentation.h) while it lives and raises its stop event there. Main thread.

#include "engine/core/ClassEvent.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "foundation/core/MonoSingleton.h"
#include "match/MatchTypes.h"
#include "ui/sound/SoundIdentityReferenceArray.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class Camera;
class ParticleSystem;
class Transform;
namespace UI {
class Canvas;
class RectTransform;
} // namespace UI
} // namespace Engine

namespace Vorn::Character {
class Skin;
class HeroBonesSnapshot;
} // namespace Vorn::Character

namespace Netcode {
class NetworkIdentity;
}

namespace Vorn::Gameplay {
class PlayerData;
class CrownObject;
enum class FootballEventType : std::uint8_t;
} // namespace Vorn::Gameplay

namespace Vorn::Gameplay::Other {

/// The visible switch of one recorded renderer, canvas or canvas group, with the value saved before a play.
class IRendererState {
public:
    virtual ~IRendererState() = default;
    virtual bool State() const = 0;
    virtual void SetState(bool value) = 0;
    bool SavedState() const { return saved_; }
    void SetSavedState(bool value) { saved_ = value; }
    virtual bool IsValid() const = 0;
    void SaveState() { saved_ = State(); }
    void RestoreState() { SetState(saved_); }
    /// The target's transform is `parent` or lies under it.
    virtual bool IsChildOf(const Engine::Transform& parent) const = 0;

private:
    bool saved_ = false;
};

class SuperCoolEffect : public SharedUtility::MonoSingleton<SuperCoolEffect> {
    ENGINE_TYPE("Vorn.Gameplay.Other.SuperCoolEffect")
public:
    using SkipList = std::vector<Engine::Ref<Engine::Transform>>;

    Engine::Ref<Engine::UI::Canvas> effectCanvas;
    Engine::Ref<Engine::ParticleSystem> speedLines;
    Engine::Ref<Engine::ParticleSystem> directedSpeedLines;
    Engine::Ref<Engine::UI::RectTransform> bluePanel;
    Engine::Ref<Engine::UI::RectTransform> redPanel;
    std::vector<GameplayMode> whenToPlayKoEffect{GameplayMode::Brawl, GameplayMode::Practice};
    std::vector<GameplayMode> whenToPlayKillEffect{GameplayMode::Brawl, GameplayMode::Practice};
    float effectDuration = 1.1f;
    UI::SoundIdentityReferenceArray positiveSwooshSfx;
    UI::SoundIdentityReferenceArray negativeSwooshSfx;
    /// Replaced at set-up by the camera's own value.
    float defaultFarClipPlane = 200.0f;
    float effectFarClipPlane = 1000.0f;

    /// Raised as a play starts; its end is the hero layer's Character::SuperCoolEffect::OnStop, and its
    /// camera shake that layer's playContinuousShake.
    static inline Engine::ClassEvent<> OnPlay;

    SuperCoolEffect() = default;
    SuperCoolEffect& operator=(const SuperCoolEffect& other);

    bool IsPlaying() const { return isPlaying_; }
    /// A change raises OnPlay or the stop event.
    void SetIsPlaying(bool value);

    /// Records everything visible under `root` (inactive parts included) but the effect's own.
    void DefineStates(Engine::Transform& root);
    std::size_t StateCount() const { return states_.size(); }

    /// Undirected play (crown, goal); nothing while one plays.
    void Play(bool isBlue, float duration, bool shakeCamera, const SkipList& skipParents);
    /// With the directed lines along `direction` (knock-out, kill); nothing while one plays or once the
    /// match is over.
    void PlayDirected(bool isBlue, float duration, const Engine::Vector3& direction, bool shakeCamera,
                      const SkipList& skipParents);

    void OnPlayerKnockedOut(PlayerData* aggressor, PlayerData* victim, std::uint8_t damageType,
                            std::uint8_t flags);
    void OnPlayerKilled(PlayerData* aggressor, PlayerData* victim, std::uint8_t damageType,
                        std::uint8_t flags);
    void OnCrownOwnerChanged(PlayerData* owner, PlayerData* oldOwner, CrownObject* crown);
    void FootballEvent(FootballEventType eventType, PlayerData* player);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void EnableEffect(bool isBlue, float duration, bool shakeCamera, const SkipList& skipParents);
    void DisableStates(const SkipList& skipParents);
    void RestoreStates();
    void DisableEffect();
    void SetFarClipPlane(float distance);
    float FarClipPlane() const;
    void DefineStatesOf(Engine::Transform& root);
    void OnNetworkSpawned(Netcode::NetworkIdentity* identity);
    void OnSkinSetUp(Character::Skin* skin);
    void OnSnapshotSpawned(Character::HeroBonesSnapshot* snapshot);
    bool IsRecorded(const Engine::Transform& root) const;
    SkipList ActorsOf(PlayerData* aggressor, PlayerData* victim, std::uint8_t damageType) const;

    bool isPlaying_ = false;
    bool subscribed_ = false;
    float stopAt_ = -1.0f;
    std::vector<std::unique_ptr<IRendererState>> states_;
    Engine::Ref<Engine::Component> virtualCamera_;
    Engine::Ref<Engine::Camera> camera_;
};

/// On a networked object's root: with `ignored` the highlight never records the object.
class SuperCoolEffectOverride : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Other.SuperCoolEffectOverride")
public:
    bool ignored = false;

    SuperCoolEffectOverride& operator=(const SuperCoolEffectOverride& other);
    static const Engine::FieldTable& DesignerFields();
};

} // namespace Vorn::Gameplay::Other
