#pragma once
// The hit numbers over a hero: each hit its player takes pops a number (with a word for critical, power,
// kick and head shots) from one of two small pools built at start, shown only to the player who dealt it
// and the player who took it. The local player's own overlay shows the value negative. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace Engine {
class FieldTable;
class Transform;
namespace UI {
class Text;
}
} // namespace Engine

namespace Vorn::Networking {
class NetworkPlayerEventTrigger;
}

namespace Vorn::Gameplay {

class PlayerData;

class PlayerDamagePopUI : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.PlayerDamagePopUI")
public:
    /// One pooled number.
    struct HealthPopTween {
        Engine::Ref<Engine::Transform> trans;
        Engine::Ref<Engine::UI::Text> text;
        Engine::Tween rotateTween;
        Engine::Sequence scaleTween;
        int randomSign = 1;
        std::string sizePrefix1_2;
        std::string sizePrefix0_7;
        /// The tilt the rotation turns back from (degrees about z).
        std::shared_ptr<float> tilt = std::make_shared<float>(0.0f);

        bool IsIdle() const { return !rotateTween.IsPlaying() && !scaleTween.IsPlaying(); }
    };
    struct HealthPopTweenPool {
        std::vector<HealthPopTween> tweens;

        /// The last idle number, else the one furthest along its scale animation (the first of equals).
        HealthPopTween* Choose();
    };

    /// The pools' sizes and start scales.
    static constexpr int PopCount = 3;
    static constexpr int BigPopCount = 2;
    static constexpr float PopScale = 2.8f;
    static constexpr float BigPopScale = 4.5f;
    /// A hit above the aggressor's attack times this pops from the big pool.
    static constexpr float BigHitShare = 1.2f;

    Engine::Ref<Engine::UI::Text> hitpointPopEtalon;
    Engine::Color localText{1.0f, 0.3f, 0.3f, 1.0f};
    Engine::Color enemyText{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color localOutline{0.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color enemyOutline{0.0f, 0.0f, 0.0f, 1.0f};
    HealthPopTweenPool popPool;
    HealthPopTweenPool bigPopPool;
    Engine::Ref<Networking::NetworkPlayerEventTrigger> trigger;

    PlayerDamagePopUI() = default;
    PlayerDamagePopUI& operator=(const PlayerDamagePopUI& other);

    void OnPlayerTookDamage(PlayerData* aggressor, PlayerData* victim, std::uint16_t damage,
                            std::uint8_t type, std::uint8_t flags);

    /// The number's text for a hit: the value, then the word of its highest-ranked kind.
    static std::string PopText(const HealthPopTween& pop, int value, std::uint8_t type, std::uint8_t flags);

    static const Engine::FieldTable& DesignerFields();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Build(HealthPopTweenPool& pool, int count, float startScale, int& index);
    bool IsLocalOverlay();

    std::minstd_rand random_;
    bool subscribed_ = false;
};

} // namespace Vorn::Gameplay
