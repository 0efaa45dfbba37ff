#pragma once
// The controller on a mirror clone's player record, on every machine: it knows the owner's record (by its
// synchronised net id), ages the clone's hero on the authority, removes the clone's character 5 s after
// a knock-out or death, and hands the clone's score to the owner when that character goes. The record
// stays between uses, each use giving it a new character, until the match finishes. Main thread.

#include "bots/IBotMirrorClone.h"
#include "engine/core/Ref.h"
#include "hero/IMatchForHero.h"
#include "match/MatchTypes.h"
#include "match/PlayerData.h"
#include "netcode/SyncClass.h"
#include "netplay/NetworkObject.h"
#include "supers/spawning/MirrorCloneProperties.h"

#include <cstdint>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay::Super {

class MirrorClone;

class MirrorCloneController : public Networking::NetworkObject<MirrorCloneController>,
                              public IBotMirrorClone,
                              public Character::IMatchEventListener {
    ENGINE_TYPE("Vorn.Gameplay.Super.MirrorCloneController")
public:
    static constexpr std::uint64_t OriginalDataNetIdBit = 0x1;
    /// Seconds from a knock-out or death to the character's removal.
    static constexpr float VanishDelay = 5.0f;

    MirrorCloneController() = default;
    /// A copy takes the synchronised net id; the handlers and the ageing clock start fresh.
    MirrorCloneController& operator=(const MirrorCloneController& other);

    /// Authority: binds the record to the Super's owner and tuning. Refused (warning) elsewhere.
    bool Init(MirrorClone& superpower);

    /// The owner's record, looked up by net id and cached; none when it is gone.
    PlayerData* OriginalData() override;
    std::uint32_t OriginalDataNetId() const { return m_originalDataNetId; }
    /// The clone's own record, on this object.
    PlayerData* Data() const { return data_.Get(); }
    const MirrorCloneProperties& Props() const { return props_; }

    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields();

    void OnHealthStateChange(Networking::NetworkCharacter* character, Character::HealthState state) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnHeroSpawned(Character::Hero* hero);
    void OnCharacterDestroy(Networking::NetworkCharacter* character);
    void OnMatchStatusChange(MatchStatus oldStatus, MatchStatus status);
    bool IsOwnCharacter(Networking::NetworkCharacter* character) const;

    std::uint32_t m_originalDataNetId = 0;
    Engine::Ref<PlayerData> data_;
    Engine::Ref<PlayerData> originalData_;
    MirrorCloneProperties props_;
    float nextHealthUpdateTime_ = 0.0f;
    bool listening_ = false;
};

} // namespace Vorn::Gameplay::Super
