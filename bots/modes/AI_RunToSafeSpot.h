#pragma once
// A hurt bot that is outnumbered near by walks to a random safe spot away from enemies, and keeps
// moving between such spots until its health is back up.

#include "bots/AI_Behaviour.h"
#include "bots/AI_Controller.h"
#include "bots/WalkPoint.h"
#include "bots/modes/BotStateQueries.h"
#include "foundation/tools/ToolsRandom.h"
#include "hero/Hero.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerData.h"
#include "netplay/NetworkCharacter.h"

#include <cstdint>
#include <limits>
#include <memory>

namespace Vorn::Gameplay {

template <class T>
class AI_RunToSafeSpot : public AI_State<T> {
public:
    /// Heroes within this of the bot's breast count toward the odds (4.5 m, squared).
    static constexpr float OddsRangeSqr = 20.25f;
    /// The bot runs when its side has less than this share of the other side's health.
    static constexpr float OutnumberedShare = 0.8f;
    /// A spot with an enemy this near is not safe (metres).
    static constexpr float EnemyClearance = 3.0f;
    /// Spots nearer the bot than this are not worth the walk (metres).
    static constexpr float MinSpotDistance = 2.0f;

    explicit AI_RunToSafeSpot(T* behaviour) : AI_State<T>(behaviour) {
        ModeEventsBase::OnHealthChanged.Add(Handler());
    }

    void Start() override {
        std::shared_ptr<WalkPoint> spot = FindSafeSpot(MinSpotDistance, std::numeric_limits<float>::max());
        if (!spot) {
            this->Behaviour->SetState(nullptr);
            return;
        }
        this->Manager()->Movement.SetDestination(spot->position);
    }

    void OnUpdate() override {
        AI_Controller* bot = this->Manager();
        const Character::Hero* hero = bot->hero.Get();
        if (hero == nullptr || BotStateQueries::HealthOf(*hero) >= bot->settings->highHealthPercentage * Hitpoints()) {
            this->Behaviour->SetState(nullptr);
            return;
        }
        if (bot->Movement.HasDestination) {
            return;
        }
        if (std::shared_ptr<WalkPoint> spot = FindSafeSpot(MinSpotDistance, std::numeric_limits<float>::max())) {
            bot->Movement.SetDestination(spot->position);
        }
    }

    void Finish() override {
        AI_Movement& movement = this->Manager()->Movement;
        movement.SetFollowTarget(nullptr);
        movement.UnsetDestination();
    }

    void Destroy() override {
        ModeEventsBase::OnHealthChanged.Remove(Handler());
        AI_State<T>::Destroy();
    }

    /// A random safe spot between the two distances from the bot's breast with no enemy near it; none
    /// when there is no such spot.
    virtual std::shared_ptr<WalkPoint> FindSafeSpot(float minDistance, float maxDistance) {
        safeWalkPoints.clear();
        const Character::Hero* hero = this->Manager()->hero.Get();
        if (hero == nullptr) {
            return nullptr;
        }
        const Engine::Vector3 from = BotStateQueries::BreastOf(*hero);
        // Squared in double: the largest float as the far limit would overflow.
        const double minSqr = static_cast<double>(minDistance) * minDistance;
        const double maxSqr = static_cast<double>(maxDistance) * maxDistance;
        for (const std::shared_ptr<WalkPoint>& point : WalkPoint::OfType(WalkTargetType::SafeSpot)) {
            if (!point || IsThereAnEnemyNearby(point->position, EnemyClearance)) {
                continue;
            }
            const double sqr = (point->position - from).SqrMagnitude();
            if (sqr >= minSqr && sqr <= maxSqr) {
                safeWalkPoints.push_back(point);
            }
        }
        return SharedUtility::Tools::RandomElement(safeWalkPoints);
    }

    void OnHealthChanged(Networking::NetworkCharacter* character, std::uint16_t /*health*/, int delta) {
        AI_Controller* bot = this->Manager();
        const Character::Hero* hero = bot != nullptr && bot->hasHero ? bot->hero.Get() : nullptr;
        if (hero == nullptr || character == nullptr || character != hero->Character() || delta >= 0) {
            return;
        }
        if (ShouldRun()) {
            this->Behaviour->SetState(this);
        }
    }

    /// Low on health, the chance drawn, and the allies near by weaker than the enemies near by.
    bool ShouldRun() {
        AI_Controller* bot = this->Manager();
        const Character::Hero* own = bot->hero.Get();
        if (own == nullptr || BotStateQueries::HealthStateOf(*own) != Character::HealthState::Healthy ||
            BotStateQueries::HealthOf(*own) > bot->settings->lowHealthPercentage * Hitpoints()) {
            return false;
        }
        const float chance = overrideRunChance >= 0.0f ? overrideRunChance : bot->settings->runWhenLowOnHealthChance;
        if (BotStateQueries::Fraction() > chance) {
            return false;
        }
        const std::uint8_t team = BotStateQueries::TeamOf(*bot);
        const Engine::Vector3 at = BotStateQueries::BreastOf(*own);
        float allies = 0.0f;
        float enemies = 0.0f;
        for (const Character::Hero* hero : Character::Hero::Spawned) {
            if (hero == nullptr || BotStateQueries::HealthStateOf(*hero) != Character::HealthState::Healthy ||
                (BotStateQueries::BreastOf(*hero) - at).SqrMagnitude() >= OddsRangeSqr) {
                continue;
            }
            (BotStateQueries::TeamOf(*hero) == team ? allies : enemies) += BotStateQueries::HealthOf(*hero);
        }
        return allies < OutnumberedShare * enemies;
    }

    /// An enemy's breast strictly closer than `maxDistance` to `position`, whatever its health.
    bool IsThereAnEnemyNearby(const Engine::Vector3& position, float maxDistance) const {
        const std::uint8_t team = BotStateQueries::TeamOf(*this->Manager());
        for (const Character::Hero* hero : Character::Hero::Spawned) {
            if (hero != nullptr && BotStateQueries::TeamOf(*hero) != team &&
                (BotStateQueries::BreastOf(*hero) - position).SqrMagnitude() < maxDistance * maxDistance) {
                return true;
            }
        }
        return false;
    }

    /// Scratch list of the last search.
    WalkPoint::List safeWalkPoints;
    /// 0 or more replaces the settings' run chance.
    float overrideRunChance = -1.0f;

private:
    float Hitpoints() const {
        const PlayerData* player = this->Manager()->player.Get();
        return player != nullptr ? static_cast<float>(player->Hitpoints()) : 0.0f;
    }
    Engine::Action<Networking::NetworkCharacter*, std::uint16_t, int> Handler() {
        return Engine::Action<Networking::NetworkCharacter*, std::uint16_t, int>::template Bind<
            &AI_RunToSafeSpot::OnHealthChanged>(this);
    }
};

} // namespace Vorn::Gameplay
