#pragma once
// The hero on a character object, as far as the match needs it so far: the registry of live heroes,
// whether this machine simulates it, the ready flag, the input record (advanced once a frame), the
// damage it reports on the authority, and its render skeleton under "bones" (pelvis and breast bones).

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "foundation/core/MonoSpawnable.h"
#include "netplay/IHero.h"
#include "netplay/InputState.h"

#include <optional>
#include <string_view>

namespace Vorn::Character {

class StatusHandler;

class Hero : public SharedUtility::MonoSpawnable<Hero>, public Networking::IHero {
    ENGINE_TYPE("Vorn.Character.Hero")
public:
    Hero() = default;
    Hero& operator=(const Hero& other);

    /// Fixed at creation: true where the authority runs (a dedicated server or a phone host).
    bool IsActive() const { return isActive_; }
    bool isReady = false;

    Networking::Input::InputState& Input() override { return input_; }
    Engine::Event<const Networking::DamageReport&>& OnDamageReceived() override { return damageReceived_; }
    Networking::NetworkCharacter* Character() const override;
    std::optional<Engine::Vector3> PelvisPosition() const override { return BonePosition("pelvis_bone"); }
    /// World position of the breast bone of the render skeleton, when there is one.
    std::optional<Engine::Vector3> BreastPosition() const { return BonePosition("breast_bone"); }
    StatusHandler* Status() const;

protected:
    void Awake() override;
    void Update() override;

private:
    std::optional<Engine::Vector3> BonePosition(std::string_view bone) const;

    bool isActive_ = false;
    Networking::Input::InputState input_;
    Engine::Event<const Networking::DamageReport&> damageReceived_;
};

} // namespace Vorn::Character
