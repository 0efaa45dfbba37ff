#pragma once
// The hub of one playable character: it owns the hero's body, movement and actions, its input record and its
// presentation references, sets them up in a fixed order, waits until the player record behind it is
// ready, grants its Super and enters the registry of live heroes. Only the authority (where the network
// server runs) simulates it every frame and physics step; on a pure client it is a puppet.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "foundation/core/MonoSpawnable.h"
#include "hero/BodyParts.h"
#include "hero/HeroComponentReferences.h"
#include "hero/Movement.h"
#include "netplay/IHero.h"
#include "netplay/InputState.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class FieldTable;
class Transform;
} // namespace Engine

namespace Lumio::Shared::Models {
struct HeroConfig;
}

namespace Vorn::Character {

class AimDriver;
class HeroTransformSyncher;
class StatusHandler;

class Hero : public SharedUtility::MonoSpawnable<Hero>, public Networking::IHero {
    ENGINE_TYPE("Vorn.Character.Hero")
public:
    Hero();
    /// A copy takes the template's fields; its modules are its own.
    Hero& operator=(const Hero& other);

    const std::string& HeroId() const { return heroId; }
    /// Fixed at creation: true where the authority runs (a dedicated server or a phone host).
    bool IsActive() const { return isActive_; }
    /// Set when the start-up routine has finished.
    bool IsReady() const { return isReady; }

    Networking::Input::InputState& Input() override { return input_; }
    Engine::Event<const Networking::DamageReport&>& OnDamageReceived() override { return damageReceived_; }
    Networking::NetworkCharacter* Character() const override;
    /// The pose replication of the render bones on the same object, or null.
    HeroTransformSyncher* Syncher() const;
    std::optional<Engine::Vector3> PelvisPosition() const override {
        return BonePosition(pelvisBone_, "pelvis_bone");
    }
    /// The render skeleton's pelvis bone (what PelvisPosition reads), for what follows the hero's body;
    /// null without a skeleton.
    Engine::Transform* PelvisBone() const;
    /// World position of the breast bone of the render skeleton, when there is one.
    std::optional<Engine::Vector3> BreastPosition() const { return BonePosition(breastBone_, "breast_bone"); }
    StatusHandler* Status() const;
    /// The hero kind's configuration (shared by the heroes of one kind, or the hero's own default).
    Lumio::Shared::Models::HeroConfig& Config() const { return *config_; }
    /// The hero's own copy of its configuration, made from the one it reads on the first call; later calls
    /// return the same copy. Changes to it stay with this hero: the kind's shared configuration and the
    /// other heroes of the kind are left as they are. Made before Start, the copy is of the hero's default
    /// and Start keeps it.
    Lumio::Shared::Models::HeroConfig& OwnConfig();
    bool HasOwnConfig() const { return ownConfig_; }

    static const Engine::FieldTable& DesignerFields();

    std::string heroId;
    bool isReady = false;
    bool SpawnSuperpower = true;
    /// The physics parts and hand joints; built on the authority only.
    BodyParts Body;
    Character::Movement Movement;
    HeroComponentReferences Refs;
    /// Auto-aim, on an object of its own; null until it exists on the authority.
    Engine::Ref<AimDriver> Targeting;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    /// The bone's position; it is looked up by name at set-up and again only once it is gone (a replaced
    /// skeleton).
    std::optional<Engine::Vector3> BonePosition(Engine::Ref<Engine::Transform>& bone,
                                                std::string_view name) const;
    Engine::Transform* FindBone(std::string_view name) const;
    /// Where the authority runs this copy / where a client shows it.
    bool OnServer() const;
    bool OnClient() const;
    /// One poll of the start-up routine; true once it has ended.
    bool AdvanceStartUp();
    void ForwardDamage(Hero* aggressor, const struct DamageInfo& damage);

    enum class StartUp { WaitRecord, WaitLocalPlayer, Dress, WaitFrame, Done };

    bool isActive_ = false;
    StartUp startUp_ = StartUp::WaitRecord;
    Engine::Ref<StatusHandler> status_;
    std::shared_ptr<Lumio::Shared::Models::HeroConfig> config_;
    bool ownConfig_ = false;
    Networking::Input::InputState input_;
    Engine::Event<const Networking::DamageReport&> damageReceived_;
    mutable Engine::Ref<Engine::Transform> pelvisBone_;
    mutable Engine::Ref<Engine::Transform> breastBone_;
};

} // namespace Vorn::Character
