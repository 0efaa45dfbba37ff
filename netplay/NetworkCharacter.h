#pragma once
// The networked half of a hero, beside the hero on the same object: the replicated vital values
// (controller id, energy, stamina, health, health state, being revived) with the match hub's events on
// every change, the merge of its controller's input into the hero's input record on the authority, and
// damage told to every client. Its player record is the one with the same controller id.
//
// Setters do the work on the authority; on a client the change hooks run the same setters with the
// received values, so the same events follow there. A host's hooks return at once. Main thread.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "netcode/SyncClass.h"
#include "netplay/ControllerListeners.h"
#include "netplay/HealthState.h"
#include "netplay/IHero.h"
#include "netplay/IPlayerData.h"
#include "netplay/NetworkObject.h"
#include "netplay/PackedInput.h"

#include <cstdint>
#include <string>

namespace Vorn::Networking {

class IMatchForNetplay;

class NetworkCharacter : public NetworkObject<NetworkCharacter>, public IControllerInputListener {
    ENGINE_TYPE("Vorn.Networking.NetworkCharacter")
public:
    using HealthState = Character::HealthState;

    NetworkCharacter() = default;
    /// A copy takes the replicated values and switches; its links are its own.
    NetworkCharacter& operator=(const NetworkCharacter& other);

    std::uint8_t ControllerID() const { return m_ControllerId; }
    /// A different id is stored and raises the hub's controller-assigned event.
    void SetControllerID(std::uint8_t value);
    /// The exact energy.
    float Energy() const { return m_energyUncompressed; }
    /// Clamped to 0..100; the replicated whole number follows with an event when it changes.
    void SetEnergy(float value);
    float Stamina() const { return m_staminaUncompressed; }
    void SetStamina(float value);
    /// The exact value on the authority, the replicated whole number elsewhere.
    float Health() const;
    /// The replicated whole number is clamped to 0..65535; the exact value stays as written.
    void SetHealth(float value);
    HealthState GetHealthState() const { return m_healthStateCache; }
    /// A different state stamps the time and ends a revive unless the hero is now unconscious.
    void SetHealthState(HealthState state);
    bool IsBeingRevived() const { return m_IsBeingRevived; }
    void SetIsBeingRevived(bool value);
    bool ControllerEnabled() const { return m_ControllerEnabled; }
    /// Switching it off releases all of the hero's input.
    void SetControllerEnabled(bool value);

    /// The hero on this object, looked up on first use.
    IHero* Hero();
    /// The record with this character's controller id, or the last one found.
    IPlayerData* Data();
    bool HasData() const { return static_cast<bool>(dataLife_) || (m_Data != nullptr && !dataIsObject_); }

    virtual bool IsControlledLocally();
    virtual std::uint16_t Hitpoints();
    virtual std::uint8_t TeamID();
    virtual bool IsAI();

    bool IsListeningToController(std::uint8_t controllerId) override {
        return controllerId == m_ControllerId;
    }
    /// The authority's input merge: buttons held in any message of a frame count as held for the frame.
    void OnInputReceived(InputController& controller) override;

    /// The hero's damage on the authority: raised here on a dedicated server, sent to every client.
    void OnDamageReceived(const DamageReport& damage);
    static void RaiseDamageReceived(IPlayerData* aggressor, IPlayerData* victim, int value, std::uint8_t type,
                                    std::uint8_t flags);
    /// The live character carrying the record's controller id, or null.
    static NetworkCharacter* OfRecord(const IPlayerData* record);
    /// Sends the chat line to every client.
    void CallRpcChatSay(const std::string& id);

    float HealthStateTimestamp = 0.0f;
    bool IgnoreNetworkInput = false;
    /// Raised on clients with a chat line id.
    Engine::Event<std::string> OnChatSaid;
    PackedInput packedInputReceivedThisFrame = PackedInput::None;

    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields();

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnControllerChange(std::uint8_t value);
    void OnEnergyChange(std::uint8_t value);
    void OnStaminaChange(std::uint8_t value);
    void OnHealthChange(std::uint16_t value);
    void OnHealthStateChange(std::uint8_t value);
    void OnIsBeingRevivedChange(bool value);
    void RpcDamageReceivedNotification(std::uint32_t aggressorNetId, std::uint16_t value, std::uint8_t type,
                                       std::uint8_t flags);
    void RpcChatSay(std::string id);
    using ByteRaise = void (IMatchForNetplay::*)(NetworkCharacter&, std::uint8_t, int);
    void SetByteValue(std::uint8_t& field, float& exact, float value, std::uint64_t bit,
                      void (NetworkCharacter::*hook)(std::uint8_t), ByteRaise raise);

    bool m_ControllerEnabled = false;
    std::uint8_t m_ControllerId = 0;
    std::uint8_t m_Energy = 0;
    std::uint8_t m_Stamina = 0;
    std::uint16_t m_health = 0;
    std::uint8_t m_healthState = 0;
    bool m_IsBeingRevived = false;
    float m_energyUncompressed = 0.0f;
    float m_staminaUncompressed = 0.0f;
    float m_healthUncompressed = 0.0f;
    HealthState m_healthStateCache = HealthState::Healthy;
    IHero* m_Hero = nullptr;
    Engine::Ref<Engine::Object> heroLife_;
    bool fieldsInited = false;
    IPlayerData* m_Data = nullptr;
    Engine::Ref<Engine::Object> dataLife_;
    bool dataIsObject_ = false;
    bool firstEnabled_ = false;
    bool damageSubscribed_ = false;
};

} // namespace Vorn::Networking
