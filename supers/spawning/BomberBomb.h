#pragma once
// One bomb of the bombers' shared pool: a networked scene prop the authority drops, arms, sets off and
// blasts, then keeps Idle for the next drop of any bomber. Only the state is synchronised; clients hide
// an idle bomb through the scene prop and show the fuse and the blast. The sphere that notices heroes
// exists on the authority only. Where there are graphics the bomb wears a copy of its look (with the fuse
// sparks and, optionally, a part that follows the bomber's costume). Main thread.

#include "engine/core/ClassEvent.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "match/PlayerData.h"
#include "models/MinMaxFloat.h"
#include "netcode/SyncClass.h"
#include "netplay/NetworkObject.h"
#include "supers/spawning/BomberProperties.h"
#include "ui/sound/SoundIdentityReferenceArray.h"

#include <cstdint>
#include <vector>

namespace Engine {
class ParticleSystem;
class Renderer;
class Rigidbody;
} // namespace Engine

namespace Vorn::Character {
class CostumeMeshRenderer;
class Hero;
class HostileCollider;
struct DamageInfo;
} // namespace Vorn::Character

namespace Vorn::Networking {
class NetworkSceneObject;
}

namespace Vorn::PhysicsUtility {
class InteractableObject;
}

namespace Vorn::Gameplay {
class Hero_VolumeTrigger;
}

namespace Vorn::Gameplay::Super {

class Bomber;

enum class BombState : std::uint8_t { Idle = 0, Spawned = 1, Tiggered = 2 };

class BomberBomb : public Networking::NetworkObject<BomberBomb> {
    ENGINE_TYPE("Vorn.Gameplay.Super.BomberBomb")
public:
    static constexpr std::uint64_t StateBit = 0x1;

    BomberBomb() = default;
    /// A copy takes the designer's settings; state, owner and handlers are its own.
    BomberBomb& operator=(const BomberBomb& other);

    /// Raised after every state change, on every machine.
    static inline Engine::ClassEvent<BomberBomb*> OnStateChanged;

    /// Authority: reuses the first Idle bomb of the pool (else spawns one from the bomber's template), gives
    /// it the bomber's owner and tuning, arms it and throws it from `position` with `force` as a velocity
    /// change. Null (and a warning) off the authority or without a template.
    static BomberBomb* Spawn(Bomber& bomber, const Engine::Vector3& position, const Engine::Vector3& force);

    /// Registers the bomb template for spawning on clients.
    static void RegisterTemplate();

    BombState State() const { return m_state; }
    /// A change is stored (and sent) and runs the change steps; the same value does nothing.
    void SetState(BombState value);
    /// Authority only; none while Idle.
    PlayerData* Owner() const { return owner_.Get(); }
    const BomberProperties& Props() const { return props; }
    /// How many blasts this bomb went through on this machine.
    int Blasts() const { return blasts_; }

    /// Authority: an enemy in good health sets the bomb off.
    void OnHeroTriggerEnter(Character::Hero* hero);
    /// Authority: the blast now, from the bomb's position, then back to the pool. The fuse ends in it.
    void Blast();
    /// Authority: a bomb thrown into someone loses three quarters of its speed.
    void OnHostileColliderTookDamage(Character::HostileCollider* collider, const Character::DamageInfo& hit);
    /// Authority: a bomb thrown out of the arena goes back to the pool unexploded.
    void OnOutOfSceneBounds(Networking::NetworkSceneObject* sceneObject);
    /// After the Super highlight: the renderers show exactly while the bomb is out of the pool.
    void OnSuperCoolCompeted();

    /// The fuse sparks under the look's copy; null headless or without them.
    Engine::ParticleSystem* FuseParticles() const;
    /// How far above the bomb the blast's particle plays.
    static constexpr float ExplosionLift = 0.3f;

    // Designer-set.
    UI::SoundIdentityReferenceArray explosionsSFX;
    UI::SoundIdentityReferenceArray fuseSFX;
    Lumio::Shared::Models::MinMaxFloat spawnScale{0.3f, 1.0f};
    /// The look copied under every bomb where there are graphics.
    Engine::Ref<Engine::Renderer> lookEtalon;

    BomberProperties props;

    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields();
    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnStateChangeHook(BombState value);
    void ApplyState(BombState oldState, BombState newState);
    void Explode(std::uint32_t fuse);
    void SetTriggerEnabled(bool enabled);

    BombState m_state = BombState::Idle;
    Engine::Ref<PlayerData> owner_;
    Engine::Ref<Hero_VolumeTrigger> trigger_;
    Engine::Ref<Networking::NetworkSceneObject> sceneObject_;
    Engine::Ref<Engine::Rigidbody> rigid_;
    Engine::Ref<PhysicsUtility::InteractableObject> io_;
    Engine::Ref<Engine::ParticleSystem> fuseParticles_;
    Engine::Ref<Character::CostumeMeshRenderer> costumeMeshRenderer_;
    std::vector<Engine::Ref<Engine::Renderer>> renderers_;
    bool followingHighlight_ = false;
    /// The drop's scale-up, built once on the authority and replayed at each drop.
    Engine::Tween scaleUpTween_;
    bool scaleUpBuilt_ = false;
    /// Counts fuses lit; a pending blast whose fuse is no longer the current one is dropped.
    std::uint32_t fuse_ = 0;
    int blasts_ = 0;
    bool listening_ = false;
};

} // namespace Vorn::Gameplay::Super
