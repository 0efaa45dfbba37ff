#pragma once
// A Super-energy pickup kept by a power-up group. The authority decides claims through the pickup volume
// beside it and gives the claiming hero a random amount of energy; clients follow the synchronised
// activity and position and only show the pickup appearing and disappearing and play the claim sound.
// Main thread.

#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "models/MinMaxFloat.h"
#include "netcode/SyncClass.h"
#include "netplay/NetworkObject.h"
#include "ui/sound/SoundGroupReference.h"

#include <cstdint>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::UI {
class TweenPlayer;
}

namespace Vorn::Gameplay {

class Hero_VolumeTrigger;

class PowerUpObject : public Networking::NetworkObject<PowerUpObject> {
    ENGINE_TYPE("Vorn.Gameplay.PowerUpObject")
public:
    static constexpr std::uint64_t IsActiveBit = 0x1;
    static constexpr std::uint64_t PositionBit = 0x2;
    /// Squared distance under which a new position counts as the same one.
    static constexpr float SamePositionSqr = 1e-10f;

    PowerUpObject() = default;
    /// A copy takes the designer's settings; the state, the handlers and the timestamp start fresh.
    PowerUpObject& operator=(const PowerUpObject& other);

    Lumio::Shared::Models::MinMaxFloat energyReward{10.0f, 10.0f};
    UI::SoundIdentityReference onClaimedSfx;
    Engine::Ref<UI::TweenPlayer> startTween;
    Engine::Ref<UI::TweenPlayer> endTween;
    /// The pickup volume on the same object, found when created; removed on clients.
    Engine::Ref<Hero_VolumeTrigger> volumeTrigger;

    /// Raised after every change of IsActive, on every side.
    Engine::Event<PowerUpObject*> OnActiveStateChanged;
    /// Local game time of the last change of IsActive.
    float LastActiveChangeTimestamp = 0.0f;

    bool IsActive() const { return m_isActive; }
    /// A change is stored (and sent) and runs the change steps: the timestamp, the volume on the
    /// authority, the animations and claim sound where there are visuals, then the event.
    void SetIsActive(bool value);
    const Engine::Vector3& Position() const { return m_position; }
    /// Moves the pickup there unless it is already within 0.00001 of it.
    void SetPosition(const Engine::Vector3& value);

    /// The claim (authority): the pickup goes off, then the hero gets its energy. Every hero the same
    /// poll finds inside is rewarded, since switching the volume off lets the poll go on.
    void OnEnter(Character::Hero* hero);

    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields();
    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void HookOnActiveChanged(bool value);
    void HookOnPositionChanged(Engine::Vector3 value);
    void SetVolumeEnabled(bool enabled);

    bool m_isActive = false;
    Engine::Vector3 m_position;
    bool listening_ = false;
};

} // namespace Vorn::Gameplay
