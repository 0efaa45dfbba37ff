#pragma once
// Tints a hero's body while it burns: a fire hit on the hero's player raises the body colour to the burn
// colour, holds it while hits keep coming and fades it back. One tint at a time; a new hit during the
// rise or the hold extends it. A headless server removes it. Main thread.

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"

#include <cstdint>

namespace Vorn::Character {
class Hero;
}

namespace Vorn::Gameplay {
class PlayerData;
}

namespace Vorn::Gameplay::Other {

class PlayerSkinnedMesh;

class PlayerSkinnedMeshColorAnimator : public Engine::Behaviour {
    ENGINE_TYPE("Vorn.Gameplay.Other.PlayerSkinnedMeshColorAnimator")
public:
    static constexpr float BurnAttack = 0.6f;

    PlayerSkinnedMeshColorAnimator() = default;
    PlayerSkinnedMeshColorAnimator& operator=(const PlayerSkinnedMeshColorAnimator& other);

    Engine::Color burnedColor{1.0f, 1.0f, 1.0f, 1.0f};
    float burnedDuration = 1.5f;

    /// Tints towards `colour` over `attack` s and holds it `sustain` s from now; a running tint takes the
    /// new values.
    void StartAnimation(const Engine::Color& colour, float attack, float sustain);
    bool IsAnimating() const { return current.IsRunning(); }

    static const Engine::FieldTable& DesignerFields();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnPlayerTookDamage(PlayerData* aggressor, PlayerData* victim, std::uint16_t damage,
                            std::uint8_t type, std::uint8_t flags);
    Engine::Routine Animate();
    void SetBodyColor(const Engine::Color& value);
    Engine::Color DefaultBodyColor() const;

    Engine::Ref<Character::Hero> hero;
    Engine::Ref<PlayerSkinnedMesh> skinnedMesh;
    Engine::Color targetColor;
    float startTime = 0.0f;
    float attackDuration = BurnAttack;
    float sustainDuration = 1.5f;
    Engine::Coroutine current;
    bool started_ = false;
    bool subscribed_ = false;
};

} // namespace Vorn::Gameplay::Other
