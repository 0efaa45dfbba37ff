#pragma once
// The match scene's sounds on the phone: hits and knock-outs with the aggressor's laugh, the local
// player's own whooshes, jumps and landings, score pickups, crown, football and revive sounds, the music
// with its intense end and the crowd's last-seconds countdown. It decides nothing about the match; it
// listens to the match event hub and plays sound identities through the scene's SoundManager. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "foundation/core/MonoSingleton.h"
#include "match/IMatchPresentation.h"
#include "match/MatchTypes.h"
#include "match/modes/football/FootballEventType.h"
#include "ui/sound/SoundClipAction.h"
#include "ui/sound/SoundGroupReference.h"
#include "ui/sound/SoundIdentityReferenceArray.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Networking {
class NetworkCharacter;
}

namespace Vorn::UI {
class SoundSource;
}

namespace Vorn::Gameplay {
class BrawlPointObject;
class CrownObject;
class PlayerData;
namespace Other {
class PlayerParticles;
}
namespace Weapons {
class Weapon;
}
} // namespace Vorn::Gameplay

namespace Vorn::Gameplay::Sound {

/// The laughs of one hero.
struct HeroSFXReference {
    std::string heroId;
    std::vector<UI::SoundIdentityReference> sounds;

    static const Engine::FieldTable& DesignerFields();
};

class GameplaySfxManager : public SharedUtility::MonoSingleton<GameplaySfxManager> {
    ENGINE_TYPE("Vorn.Gameplay.Sound.GameplaySfxManager")
public:
    enum class JumpState : int { None = 0, SingleJump = 1, DoubleJump = 2 };

    /// Volume factor of hits and knock-outs where neither side is the local player.
    static constexpr float BACKGROUND_VOLUME_MULTIPLIER = 0.55f;

    UI::SoundIdentityReference crowdCountdown;
    UI::SoundIdentityReference crowdWon;
    UI::SoundIdentityReference crowdLost;
    UI::SoundIdentityReference teammateRevived;
    std::vector<UI::SoundClipActionExtended> music;
    std::vector<HeroSFXReference> laughs;
    UI::SoundIdentityReferenceArray punch;
    UI::SoundIdentityReferenceArray heavyPunch;
    UI::SoundIdentityReferenceArray whoosh;
    UI::SoundIdentityReferenceArray jumpSfx;
    UI::SoundIdentityReferenceArray feetLanding;
    UI::SoundIdentityReferenceArray feetLandingHeavy;
    UI::SoundIdentityReferenceArray bodyDropSfx;
    UI::SoundIdentityReferenceArray bodyDropSfxHeavy;
    UI::SoundIdentityReferenceArray crowdCheering;
    UI::SoundIdentityReference pointCollect;
    UI::SoundIdentityReference pointSpawn;
    UI::SoundIdentityReference pointDespawn;
    UI::SoundIdentityReferenceArray goalScored;
    UI::SoundIdentityReferenceArray enemyGoalScored;
    UI::SoundIdentityReferenceArray footballWhistle;
    UI::SoundIdentityReferenceArray footballKick;
    float onDamageLaughChance = 0.0f;
    float onDamageLocalPlayerLaughChance = 0.08f;
    float intenseMusicPitch = 1.1f;
    float intenseMusicVolumeMultiplier = 3.0f;
    double matchCountdownSeconds = static_cast<double>(4.6f);
    float maxCameraDistance = 20.0f;

    GameplaySfxManager() = default;
    GameplaySfxManager& operator=(const GameplaySfxManager& other);

    void OnGameplayModeChanged(GameplayMode mode);
    void OnPlayerKnockOut(PlayerData* aggressor, PlayerData* victim, std::uint8_t damageType,
                          std::uint8_t flags);
    void OnPlayerKilled(PlayerData* aggressor, PlayerData* victim, std::uint8_t damageType,
                        std::uint8_t flags);
    void OnMatchStatusChange(MatchStatus oldStatus, MatchStatus status);
    /// Also called by the Supers for a hit sound of their own.
    void OnPlayerTookDamage(PlayerData* aggressor, PlayerData* victim, std::uint16_t damage,
                            std::uint8_t damageType, std::uint8_t damageFlags);
    void OnTeammateRevived(Character::Hero* reviver, Character::Hero* revived);
    void OnPlayerScoreChange(PlayerData* player, float score, float oldScore);
    void OnTargetScoreCountdownChange(double endTimestamp);
    void OnCoinActivityChanged(BrawlPointObject* coin);
    void OnCrownOwnerChanged(PlayerData* owner, PlayerData* oldOwner, CrownObject* crown);
    void FootballEvent(FootballEventType eventType, PlayerData* player);
    void OnJumpedStart(Other::PlayerParticles* particles);
    void OnJumpEnd(Other::PlayerParticles* particles);
    void OnSpawned(Character::Hero* hero);
    void OnWeaponReady(Weapons::Weapon* weapon);

    /// Called when the seconds-left notice shows: the music runs out with the match.
    void EndGameStarted();
    /// The laugh of one networked character; a hero without a laughs entry stays silent.
    void PlayLaugh(Networking::NetworkCharacter* character);
    /// The source playing the music: the first pooled source whose object name holds "music"; cached once
    /// found, searched again while none is.
    UI::SoundSource* MusicPlayer();

    /// One random entry of a named array at a point, its volume times `volumeFactor`; a name the manager
    /// lacks plays nothing.
    void PlayNamed(const std::string& name, const Engine::Vector3& at, float volumeFactor = 1.0f);
    /// A named array ("punch", "heavyPunch", ...), null for any other name.
    UI::SoundIdentityReferenceArray* ArrayNamed(const std::string& name);

    /// Pitch for a hero's render scale: low for big heroes, high for small, else the clip's.
    static float PitchBySize(float scale, float bigCentre, float smallCentre);

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnAwake() override;
    void Update() override;
    void OnDestroy() override;

private:
    /// The manager's draws come from its own stream, so that sounds never shift the match's seeded ones.
    class OwnRandom {
    public:
        explicit OwnRandom(GameplaySfxManager& manager);
        ~OwnRandom();
        OwnRandom(const OwnRandom&) = delete;
        OwnRandom& operator=(const OwnRandom&) = delete;

    private:
        GameplaySfxManager& manager_;
        Engine::Random::State outer_;
        bool outermost_;
    };

    void Subscribe(bool add);
    void UpdateHeroSFX();
    void ServeWhooshes();
    void UpdateCountdown();
    void EndCountdown();
    bool Heard(Character::Hero& victim) const;
    static bool IsLocal(PlayerData* record);
    void UnsubscribeModes();

    float nextPunchWhooshTime = 0.0f;
    float nextHeadbuttWhooshTime = 0.0f;
    float nextPointSpawnTime = 0.0f;
    bool countDownStarted = false;
    bool countdownWaiting_ = false;
    JumpState jumpState = JumpState::None;
    std::vector<std::pair<float, std::int32_t>> delayedPlayerWhooshSfx;
    Engine::Ref<Character::Hero> localHero;
    Engine::Ref<Weapons::Weapon> localWeapon;
    Engine::Ref<Engine::Transform> camTransform;
    Engine::Ref<UI::SoundSource> mMusicPlayer;
    Engine::Random::State random_{};
    int randomDepth_ = 0;
    bool subscribed_ = false;
    bool crownSubscribed_ = false;
    bool footballSubscribed_ = false;
};

/// The match objects' named sounds ("punch", ...) played at a point from the scene's GameplaySfxManager;
/// particles and slow motion go on to `next`. A name the manager lacks plays nothing.
class SfxMatchPresentation : public IMatchPresentation {
public:
    explicit SfxMatchPresentation(IMatchPresentation& next) : next_(next) {}
    void PlaySound(const std::string& set, const Engine::Vector3& at) override;
    void PlayParticle(const std::string& pool, const Engine::Vector3& at) override {
        next_.PlayParticle(pool, at);
    }
    void PlaySlowMotion(Character::Hero& hero, const SlowMotionSettings& preset) override {
        next_.PlaySlowMotion(hero, preset);
    }

private:
    IMatchPresentation& next_;
};

} // namespace Vorn::Gameplay::Sound
