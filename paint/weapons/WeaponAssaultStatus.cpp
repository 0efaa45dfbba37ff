/*
 * Decides when the authority's shooting record goes out, to whom, and how a received one reaches
 * its readers. The update tries three cases in order and sends at most once: changed or barrel
 * bits to everybody, a large aim move to everybody, a small aim move to the owner alone. The
 * records of the last sends serve as the baseline for these comparisons, and two timers throttle
 * the aim cases. Receipt goes the other way, through the listener registered in OnReady, which
 * stores the record and then raises the update.
 */
#include "paint/weapons/WeaponAssaultStatus.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "hero/Hero.h"
#include "netcode/NetworkBehaviour.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkConnectionToClient.h"
#include "netcode/NetworkServer.h"
#include "netplay/INetworkPlayer.h"
#include "netplay/IPlayerData.h"
#include "netplay/NetworkCharacter.h"
#include "paint/weapons/Weapon.h"
#include "paint/weapons/WeaponMessagesManager.h"

#include <cmath>

namespace Vorn::Gameplay::Weapons {
namespace {

Networking::NetworkCharacter* CharacterOf(const Weapon* weapon) {
    const Character::Hero* hero = weapon != nullptr ? weapon->Hero() : nullptr;
    return hero != nullptr ? hero->Character() : nullptr;
}

} // namespace

const Engine::FieldTable& WeaponAssaultStatus::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("minSyncInterval", &WeaponAssaultStatus::minSyncInterval)
            .Field("aimPositionThreshold", &WeaponAssaultStatus::aimPositionThreshold)
            .Field("ownerSyncMinInterval", &WeaponAssaultStatus::ownerSyncMinInterval)
            .Field("ownerAimPositionThreshold", &WeaponAssaultStatus::ownerAimPositionThreshold);
    return table;
}

// Copies the same four tuning values that the designer table lists; a new one belongs in both
// places. Records, timers and the registration stay with their own object.
WeaponAssaultStatus& WeaponAssaultStatus::operator=(const WeaponAssaultStatus& other) {
    WeaponStatus::operator=(other);
    minSyncInterval = other.minSyncInterval;
    aimPositionThreshold = other.aimPositionThreshold;
    ownerSyncMinInterval = other.ownerSyncMinInterval;
    ownerAimPositionThreshold = other.ownerAimPositionThreshold;
    return *this;
}

// A box test with the limits included, not a distance: at a threshold of 50, an offset of (40, 40,
// 40) passes although the points are about 69 apart.
bool WeaponAssaultStatus::Within(const Engine::Vector3& a, const Engine::Vector3& b, float threshold) {
    return std::abs(a.x - b.x) <= threshold && std::abs(a.y - b.y) <= threshold &&
           std::abs(a.z - b.z) <= threshold;
}

bool WeaponAssaultStatus::OnAuthority() const {
    const Weapon* owner = weapon.Get();
    return owner != nullptr && owner->isServer();
}

// The authority answers from the record it is still writing, so it need not wait for its own
// message to come back.
bool WeaponAssaultStatus::IsFocusing() const {
    return OnAuthority() ? MessageToSend.GetFocusBit() : ReceivedMessage.GetFocusBit();
}

void WeaponAssaultStatus::OnReady() {
    WeaponStatus::OnReady();
    if (Networking::NetworkCharacter* character = CharacterOf(weapon.Get())) {
        // Must come before the registration below, which files this listener under the id.
        controllerId = character->ControllerID();
    }
    if (Netcode::NetworkClient::active() && WeaponMessagesManager::HasInstanceCheck()) {
        WeaponMessagesManager::Inst()->EnsureClientHandler();
        WeaponMessagesManager::Inst()->AssaultWeaponStatusMessages.AddListener(controllerId, this);
        // Remembered for two uses: OnDestroy removes just what was added, and SendToAll knows
        // whether a message can come back to this status.
        registered_ = true;
    }
}

void WeaponAssaultStatus::OnDestroy() {
    // The manager may already be gone when the weapon is destroyed, so its existence is checked
    // before it is used.
    if (registered_ && WeaponMessagesManager::HasInstance()) {
        WeaponMessagesManager::Inst()->AssaultWeaponStatusMessages.RemoveListener(this);
    }
    registered_ = false;
    WeaponStatus::OnDestroy();
}

void WeaponAssaultStatus::OnMessage(AssaultWeaponStatusMessage& message) {
    // Copied before the event, so that whoever reacts to the update already reads the new record.
    message.CopyTo(ReceivedMessage);
    RaiseOnStatusUpdated();
}

void WeaponAssaultStatus::OnUpdate() {
    if (!OnAuthority()) {
        return;
    }
    const float now = Engine::Time::time();
    // Every frame with a barrel bit goes out, not only the frame it changed: a shot fired on two frames
    // running must reach every machine both times, or ink would be spent on a shot nobody sees.
    if (MessageToSend.status != lastMessageSentToAll.status || MessageToSend.AnyWeaponBit()) {
        SendToAll();
        return;
    }
    // With the default interval of 0.05 s, a broadcast at 0.97 blocks this case until after 1.02.
    // A large move at 1.00 falls through to the owner's case, which has its own timer and finer
    // threshold.
    if (!Within(MessageToSend.position, lastMessageSentToAll.position, aimPositionThreshold) &&
        now > nextSendToAllTime) {
        SendToAll();
        return;
    }
    Networking::NetworkCharacter* character = CharacterOf(weapon.Get());
    Networking::IPlayerData* record = character != nullptr ? character->Data() : nullptr;
    // A character without a network player has no client of its own to address, so the finer
    // updates are skipped.
    if (record != nullptr && record->NetPlayer() != nullptr &&
        !Within(MessageToSend.position, lastMessageSentToOwner.position, ownerAimPositionThreshold) &&
        now > nextSendToOwnerTime) {
        SendToOwner();
    }
}

void WeaponAssaultStatus::SendToAll() {
    MessageToSend.controllerId = controllerId;
    MessageToSend.PrepareToSend(transform()->position());
    if (Netcode::NetworkServer* server = Netcode::NetworkServer::Active()) {
        server->SendToAll(MessageToSend, Channel);
    }
    // A broadcast includes the owner, so both baselines move; otherwise the owner's case could
    // send the same aim again on the next frame. They are copied after PrepareToSend and hold the
    // record as it went out.
    MessageToSend.CopyTo(lastMessageSentToAll);
    MessageToSend.CopyTo(lastMessageSentToOwner);
    nextSendToAllTime = Engine::Time::time() + minSyncInterval;
    // Nothing hands the record back without a client, nor to a status that is not listed: an authority
    // whose weapon was ready before a client started in its process (that client lists its own copy).
    if (!registered_ || !Netcode::NetworkClient::active()) {
        MessageToSend.CopyTo(ReceivedMessage);
        RaiseOnStatusUpdated();
    }
}

void WeaponAssaultStatus::SendToOwner() {
    MessageToSend.controllerId = controllerId;
    MessageToSend.PrepareToSend(transform()->position());
    Networking::NetworkCharacter* character = CharacterOf(weapon.Get());
    Networking::IPlayerData* record = character != nullptr ? character->Data() : nullptr;
    // The player is reached through an interface, so the cast looks for its network side and
    // yields null if it has none.
    const auto* player =
        record != nullptr ? dynamic_cast<const Netcode::NetworkBehaviour*>(record->NetPlayer()) : nullptr;
    if (Netcode::NetworkConnectionToClient* connection =
            player != nullptr ? player->connectionToClient() : nullptr) {
        connection->Send(MessageToSend, Channel);
    }
    // Updated even if no connection was found, so the next try waits for a new move and the
    // interval. The broadcast baseline is left alone: small moves sent to the owner still add up
    // towards the larger threshold for everybody.
    MessageToSend.CopyTo(lastMessageSentToOwner);
    nextSendToOwnerTime = Engine::Time::time() + ownerSyncMinInterval;
}

} // namespace Vorn::Gameplay::Weapons
