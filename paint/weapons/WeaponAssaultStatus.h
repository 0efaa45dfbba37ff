#pragma once
// The shooting status of a projectile weapon. On the authority the firing and aim parts write
// MessageToSend; each frame, after them, it goes to every client when a barrel fired or the bits changed,
// or when the aim moved far (throttled), and more finely to the owner's own client. Every machine reads
// ReceivedMessage: listed statuses (clients, a host) from the message, an unlisted authority (a dedicated
// server, one ready before its process's client started) from its own send. Main thread.

#include "engine/core/FieldTable.h"
#include "paint/weapons/AssaultWeaponStatusMessage.h"
#include "paint/weapons/IMessageListener.h"
#include "paint/weapons/WeaponStatus.h"

#include <cstdint>

namespace Vorn::Gameplay::Weapons {

class WeaponAssaultStatus : public WeaponStatus, public IMessageListener<AssaultWeaponStatusMessage> {
    ENGINE_TYPE("Vorn.Gameplay.Weapons.WeaponAssaultStatus")
public:
    /// Last of the weapon's controllers in a frame: the others write the record first.
    static constexpr int StatusOrder = 10000;
    static constexpr int Channel = 1;

    static const Engine::FieldTable& DesignerFields();
    WeaponAssaultStatus& operator=(const WeaponAssaultStatus& other);

    int Order() const override { return StatusOrder; }
    bool IsFocusing() const override;
    void OnReady() override;
    void OnUpdate() override;
    /// A client's receipt: the record every reader uses, then the update.
    void OnMessage(AssaultWeaponStatusMessage& message) override;

    /// Whether two points lie within `threshold` of each other on every axis.
    static bool Within(const Engine::Vector3& a, const Engine::Vector3& b, float threshold);

    float minSyncInterval = 0.05f;
    float aimPositionThreshold = 50.0f;
    float ownerSyncMinInterval = 0.033333335f;
    float ownerAimPositionThreshold = 0.1f;

    AssaultWeaponStatusMessage MessageToSend;
    AssaultWeaponStatusMessage ReceivedMessage;
    float nextSendToAllTime = 0.0f;
    AssaultWeaponStatusMessage lastMessageSentToAll;
    float nextSendToOwnerTime = 0.0f;
    AssaultWeaponStatusMessage lastMessageSentToOwner;
    std::uint8_t controllerId = 0;

protected:
    void OnDestroy() override;

private:
    bool OnAuthority() const;
    void SendToAll();
    void SendToOwner();

    bool registered_ = false;
};

} // namespace Vorn::Gameplay::Weapons
