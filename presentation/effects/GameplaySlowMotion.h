#pragma once
// Which slow-motion effects start on which match event, on a machine that draws: hits the local player
// lands, knock-outs and kills the local player deals or suffers, and football goals and interceptions.
// The presets come from the current mode's settings; the football ones are its own. The scene singleton
// follows the match events from its first frame until it is destroyed. Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "foundation/core/MonoSingleton.h"
#include "match/SlowMotionSettings.h"
#include "match/modes/football/FootballEventType.h"

#include <cstdint>
#include <vector>

namespace Engine {
class GameObject;
class ValueType;
} // namespace Engine

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {

class BallTransform;
class PlayerData;
class SlowMotionEffect;

const Engine::ValueType& DescribeValue(const SlowMotionSettings*);

class GameplaySlowMotion : public SharedUtility::MonoSingleton<GameplaySlowMotion> {
    ENGINE_TYPE("Vorn.Gameplay.GameplaySlowMotion")
public:
    SlowMotionSettings footballGoalInterceptSlowMotion{Engine::Ease::OutCubic, 0.0f, 0.1f,
                                                       Engine::Ease::InExpo,   0.1f, 0.0f};
    SlowMotionSettings footballGoalScoredSlowMotion{Engine::Ease::OutCubic, 0.0f, 0.2f,
                                                    Engine::Ease::InExpo,   0.5f, 0.0f};

    GameplaySlowMotion() = default;
    GameplaySlowMotion& operator=(const GameplaySlowMotion& other);

    /// The player's effect: the cached one while it lives, else the first under the player's character
    /// (active objects only); null when there is none.
    SlowMotionEffect* Get(PlayerData* player);
    /// The first active effect under an object, or null.
    static SlowMotionEffect* EffectUnder(Engine::GameObject& object);
    /// The live effect whose object is nearest to the position (the first found on a tie), or null.
    static SlowMotionEffect* FindNearest(const Engine::Vector3& position);

    /// Slows both players' effects (a running one only with `overrideCurrent`), then with a radius the
    /// effects not yet slowed whose first target lies within it of the local, else the remote, breast bone.
    void SlowMo(PlayerData* localPlayer, PlayerData* remotePlayer,
                const SlowMotionSettings& localPlayerSettings, const SlowMotionSettings& othersSettings,
                float radius, bool overrideCurrent);

    void OnPlayerTookDamage(PlayerData* aggressor, PlayerData* victim, std::uint16_t damage,
                            std::uint8_t damageType, std::uint8_t flags);
    void OnPlayerKnockedOut(PlayerData* aggressor, PlayerData* victim, std::uint8_t damageType,
                            std::uint8_t flags);
    void OnPlayerKilled(PlayerData* aggressor, PlayerData* victim, std::uint8_t damageType,
                        std::uint8_t flags);
    void OnFootballEvent(FootballEventType eventType, PlayerData* player);
    /// Gives a hero that has none its slow-motion effect: the heroes' templates are shared with programs
    /// that never draw.
    static void EquipHero(Character::Hero* hero);
    /// The same for the ball: an effect over its pose replicator's targets.
    static void EquipBall(BallTransform* ball);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Play(PlayerData* player, const SlowMotionSettings& settings, bool overrideCurrent);
    void PlayNearest(PlayerData* victim, const SlowMotionSettings& settings);
    static void PlayBall(const SlowMotionSettings& settings);

    bool subscribed_ = false;
    struct Reference {
        Engine::Ref<PlayerData> player;
        Engine::Ref<SlowMotionEffect> effect;
    };
    // A handful of players: searched in order.
    std::vector<Reference> references_;
};

/// Gives the match layer the client's slow motion: the ball's effect finder and the hero's slow motion
/// by preset. Called once by a program that draws, after the effects are registered.
void InstallSlowMotionHooks();

} // namespace Vorn::Gameplay
