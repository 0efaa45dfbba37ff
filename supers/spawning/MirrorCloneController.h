#pragma once
// The controller on a mirror clone's player record, on every machine: it knows the owner's record (by its
// synchronised net id), ages the clone's hero on the authority, removes the clone's character 5 s after
// a knock-out or death, and hands the clone's score to the owner when that character goes. The record
// stays between uses, each use giving it a new character, until the match finishes. Where there are
// graphics the clone's hero looks like a tinted afterimage of its owner's hero, blinks as it shows up and
// as it goes, flashes when hit and swaps over-head displays with its owner. Main thread.

#include "bots/IBotMirrorClone.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "hero/IMatchForHero.h"
#include "match/MatchTypes.h"
#include "match/PlayerData.h"
#include "netcode/SyncClass.h"
#include "netplay/NetworkObject.h"
#include "supers/spawning/MirrorCloneProperties.h"
#include "ui/sound/SoundGroupReference.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class Material;
}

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
    /// The afterimage body's opacity.
    static constexpr float AfterimageAlpha = 0.65f;
    /// How far above a rendered head an over-head display is put.
    static constexpr float StatusAboveHead = 0.55f;
    /// The shader property id of "_OutlineColorVertex", whitened on the afterimage where it exists.
    static std::int32_t OutlineColorVertex();
    /// The shader property id of the clone body's emission colour, which the blink and flash drive.
    static std::int32_t EmissionColor();

    /// Puts `of`'s over-head status display above `over`'s rendered head (nothing without either).
    static void MoveStatusDisplay(Character::Hero& of, Character::Hero& over);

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
    /// The blink at appearance and before vanishing, and the hit flash; inactive before the clone's hero
    /// is shown and headless.
    const Engine::Tween& SpawnDestroyTween() const { return spawnDestroyTween; }
    const Engine::Tween& DamageReceivedTween() const { return damageReceivedTween; }
    /// The clone's afterimage material; none before its hero is shown and headless.
    const std::shared_ptr<Engine::Material>& AfterimageMaterial() const { return afterimage_; }

    /// The appearance sound, played at the owner's chest (designer-set).
    UI::SoundIdentityReference spawnSfx;
    /// The afterimage body's shader, by name (designer-set).
    std::string characterSnapshotEmissive;

    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields();
    static const Engine::FieldTable& DesignerFields();

    void OnHealthStateChange(Networking::NetworkCharacter* character, Character::HealthState state) override;
    /// A hit on the clone flashes its body.
    void OnPlayerTookDamage(Networking::IPlayerData* aggressor, Networking::IPlayerData* victim,
                            std::uint16_t damage, std::uint8_t type, std::uint8_t flags) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnHeroSpawned(Character::Hero* hero);
    void OnHeroDestroyed(Character::Hero* hero);
    /// The afterimage look, the blink and the flash, and the appearance sound.
    void ShowAsClone(Character::Hero& clone);
    void FreeTweens();
    void OnCharacterDestroy(Networking::NetworkCharacter* character);
    void OnMatchStatusChange(MatchStatus oldStatus, MatchStatus status);
    bool IsOwnCharacter(Networking::NetworkCharacter* character) const;

    std::uint32_t m_originalDataNetId = 0;
    Engine::Ref<PlayerData> data_;
    Engine::Ref<PlayerData> originalData_;
    MirrorCloneProperties props_;
    float nextHealthUpdateTime_ = 0.0f;
    bool listening_ = false;
    Engine::Tween spawnDestroyTween;
    Engine::Tween damageReceivedTween;
    std::shared_ptr<Engine::Material> afterimage_;
};

} // namespace Vorn::Gameplay::Super
