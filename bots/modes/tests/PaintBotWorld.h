/*
 * Lets paint behaviours run against plain data that a test can edit. SetUp points the
 * PaintBotViews hooks at lambdas that read this fixture's weapons and grids, so whatever a test
 * changes there is seen at the next call. PainterAt registers a weapon for a hero and gives its
 * bot a paint behaviour, Grid adds a paint grid to fill, and Paint advances the world and the
 * behaviours together. The hooks capture the fixture, so TearDown has to reset them.
 */
#pragma once
// The brawl bot world with paint bots: each bot carries a stand-in paint weapon (state, ink, bot settings
// and which aim parts it has) and the arena holds stand-in paint grids (points with teams, searched by
// brute force), both reached through the paint bots' hooks as the paint mode fills them.

#include "bots/IBotPaintWeapon.h"
#include "bots/modes/AI_PaintBehaviour.h"
#include "bots/modes/tests/BrawlBotWorld.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <vector>

namespace Vorn::Gameplay::Testing {

// Simulates nothing: the getters return the public fields, which a test sets directly. Ink does
// not drain and states do not advance by themselves.
class StandInPaintWeapon : public IBotPaintWeapon {
public:
    bool Alive() const override { return true; }
    std::uint16_t State() const override { return state; }
    std::uint16_t PrevState() const override { return prevState; }
    void SetState(std::uint16_t value) override {
        // Setting the current state again must not touch prevState. From the defaults,
        // SetState(Active) leaves prevState at Idle, where a plain assignment would make it
        // Active.
        if (value != state) {
            prevState = state;
            state = value;
        }
    }
    bool TrySetState(std::uint16_t value) override {
        // Refused requests are counted too, so a test can tell that a bot asked even though the
        // state did not change.
        ++requests;
        if (refuse) {
            return false;
        }
        SetState(value);
        return true;
    }
    float Ink() const override { return ink; }
    const Weapons::AiSettings* Settings() const override { return &settings; }
    bool InstallShooterAim(std::shared_ptr<IBotShooterAim> aim) override {
        // Without the shooter flag the aim is dropped and installedAim keeps what it had.
        if (!shooter) {
            return false;
        }
        installedAim = std::move(aim);
        return true;
    }
    bool HasRollerPhysics() const override { return roller; }
    Engine::Vector3 ProjectileOrigin() const override { return origin; }
    Engine::Vector3 ProjectileDirection() const override { return direction; }

    std::uint16_t state = Active;
    std::uint16_t prevState = Idle;
    float ink = 100.0f;
    bool refuse = false;
    int requests = 0;
    // The two flags are independent, so a shooter without roller physics needs both changed from
    // their defaults.
    bool shooter = false;
    bool roller = true;
    Weapons::AiSettings settings;
    std::shared_ptr<IBotShooterAim> installedAim;
    Engine::Vector3 origin;
    Engine::Vector3 direction{0.0f, 0.0f, 1.0f};
};

/// Grid space is world space shifted by `offset`.
class StandInGrid : public IBotPaintGrid {
public:
    Engine::Vector3 MinPos() const override { return minPos; }
    Engine::Vector3 MaxPos() const override { return maxPos; }
    // With an offset of (10, 0, 0), world (12, 0, 3) becomes grid (2, 0, 3), and
    // GridToWorldPosition adds the offset back.
    Engine::Vector3 WorldToGridPosition(const Engine::Vector3& position) const override {
        return position - offset;
    }
    // The index is not range-checked here or in TeamValue, so it must come from a search of this
    // same grid.
    Engine::Vector3 GridToWorldPosition(std::int32_t index) const override {
        return points[static_cast<std::size_t>(index)] + offset;
    }
    std::uint8_t TeamValue(std::int32_t index) const override {
        return teams[static_cast<std::size_t>(index)];
    }

    // Points and teams grow together, because one index addresses both. Filling the vectors
    // directly would leave the bounds behind.
    void Add(const Engine::Vector3& gridPoint, std::uint8_t team) {
        points.push_back(gridPoint);
        teams.push_back(team);
        // The first point seeds both corners; otherwise the bounds would also stretch to their
        // initial values.
        if (points.size() == 1) {
            minPos = maxPos = gridPoint;
        }
        minPos = Engine::Vector3::Min(minPos, gridPoint);
        maxPos = Engine::Vector3::Max(maxPos, gridPoint);
    }

    std::vector<Engine::Vector3> points;
    std::vector<std::uint8_t> teams;
    Engine::Vector3 offset;
    Engine::Vector3 minPos;
    Engine::Vector3 maxPos;
};

// Works on StandInGrid only: the reference cast throws std::bad_cast for another kind of grid.
// Both searches append to the results without clearing them, so a caller that reuses a vector has
// to empty it first.
class StandInGridQuery : public IBotGridQuery {
public:
    void NearestWithFilter(const IBotPaintGrid& grid, const Engine::Vector3& gridPosition,
                           const BotPointFilter& filter, std::vector<std::int32_t>& results) override {
        const auto& standIn = dynamic_cast<const StandInGrid&>(grid);
        float best = std::numeric_limits<float>::max();
        std::int32_t found = -1;
        for (std::size_t i = 0; i < standIn.points.size(); ++i) {
            const std::uint8_t team = standIn.teams[i];
            const float distanceSqr = (standIn.points[i] - gridPosition).SqrMagnitude();
            // A negative minDistanceSqr turns the distance test off. Otherwise the limit itself is
            // excluded: with 4, a point exactly 2 away is skipped, and with 0, only a point at the
            // searched position is.
            if ((filter.team == BotPointFilter::TeamTest::Equal && team != filter.teamId) ||
                (filter.team == BotPointFilter::TeamTest::NotEqual && team == filter.teamId) ||
                (filter.minDistanceSqr >= 0.0f && distanceSqr <= filter.minDistanceSqr)) {
                continue;
            }
            // The strict comparison lets the point added first win a tie.
            if (distanceSqr < best) {
                best = distanceSqr;
                found = static_cast<std::int32_t>(i);
            }
        }
        // At most one index is added, and none when every point was filtered out.
        if (found >= 0) {
            results.push_back(found);
        }
    }
    void Radius(const IBotPaintGrid& grid, const Engine::Vector3& gridPosition, float radius,
                std::vector<std::int32_t>& results) override {
        const auto& standIn = dynamic_cast<const StandInGrid&>(grid);
        for (std::size_t i = 0; i < standIn.points.size(); ++i) {
            // Points exactly on the radius count, and the hits come in the order they were added,
            // not by distance.
            if ((standIn.points[i] - gridPosition).SqrMagnitude() <= radius * radius) {
                results.push_back(static_cast<std::int32_t>(i));
            }
        }
    }
};

class PaintBotWorld : public BrawlBotWorld {
protected:
    void SetUp() override {
        BrawlBotWorld::SetUp();
        // The hero itself stands in for the weapon component, so no extra component is needed.
        // ViewOf casts it back to find the map entry.
        PaintBotViews::FindWeapon = [this](Character::Hero& hero) -> Engine::Component* {
            return weapons.count(&hero) != 0 ? &hero : nullptr;
        };
        PaintBotViews::ViewOf = [this](Engine::Component& component) -> std::shared_ptr<IBotPaintWeapon> {
            // A component that is not a hero casts to null, which matches no hero's entry and so
            // yields no view.
            auto found = weapons.find(dynamic_cast<Character::Hero*>(&component));
            return found != weapons.end() ? found->second : nullptr;
        };
        PaintBotViews::ForEachGrid = [this](const std::function<void(const IBotPaintGrid&)>& visit) {
            for (const auto& grid : grids) {
                visit(*grid);
            }
        };
        PaintBotViews::CreateQuery = [](int) -> std::unique_ptr<IBotGridQuery> {
            return std::make_unique<StandInGridQuery>();
        };
    }
    void TearDown() override {
        // The hooks go first, since their lambdas read the containers cleared below and would
        // dangle once the fixture is gone.
        PaintBotViews::Reset();
        weapons.clear();
        grids.clear();
        BrawlBotWorld::TearDown();
    }

    struct Painter {
        Fighter fighter;
        AI_Controller* bot;
        AI_PaintBehaviour* brain;
        std::shared_ptr<StandInPaintWeapon> weapon;

        AI_State<AI_PaintBehaviour>* State() const { return brain->State(); }
        Character::Hero* Hero() const { return fighter.hero; }
    };

    /// A paint bot of `team` at `feet` carrying `weapon` (a roller with default settings when null), its
    /// behaviour run once so that it holds the weapon.
    Painter PainterAt(std::uint8_t controller, std::uint8_t team, const Engine::Vector3& feet,
                      std::shared_ptr<StandInPaintWeapon> weapon = nullptr) {
        // BotAt expects the brawl behaviour from the factory, so the bot starts as a brawler and
        // is switched afterwards.
        Brawler brawler = BotAt(controller, team, feet);
        if (weapon == nullptr) {
            weapon = std::make_shared<StandInPaintWeapon>();
        }
        // Registered before the switch, so that a lookup made during it already finds the weapon.
        weapons[brawler.fighter.hero] = weapon;
        brawler.bot->ReplaceBehaviour(std::make_shared<AI_PaintBehaviour>());
        // Fetched anew, because brawler.brain still points at the behaviour just replaced.
        auto* brain = dynamic_cast<AI_PaintBehaviour*>(brawler.bot->Behaviour.get());
        EXPECT_NE(brain, nullptr);
        return {brawler.fighter, brawler.bot, brain, weapon};
    }
    /// A weapon whose bot neither attacks nor paints unless a test says so.
    static std::shared_ptr<StandInPaintWeapon> QuietWeapon() {
        auto weapon = std::make_shared<StandInPaintWeapon>();
        weapon->settings.attack.startChance = 0.0f;
        weapon->settings.attack.counterAttackChance = 0.0f;
        weapon->settings.paint.startChance = 0.0f;
        return weapon;
    }
    StandInGrid& Grid() {
        // Each grid has its own allocation, so references returned earlier stay valid when the
        // vector grows.
        grids.push_back(std::make_unique<StandInGrid>());
        return *grids.back();
    }
    /// Runs the paint behaviours every frame for `seconds`.
    template <class... P>
    void Paint(float seconds, P&... painters) {
        // The small margin absorbs the rounding of the summed time. With a Frame of 0.02, 0.1
        // seconds gives five steps and not a sixth.
        for (float t = 0.0f; t < seconds - 1e-4f; t += Frame) {
            // The world advances once per frame however many painters there are; their behaviours
            // then run in argument order.
            Step();
            (painters.brain->Update(), ...);
        }
    }

    // The pointer is shared with the Painter and with the view that ViewOf returns, so all of them
    // see the same weapon.
    std::map<Character::Hero*, std::shared_ptr<StandInPaintWeapon>> weapons;
    std::vector<std::unique_ptr<StandInGrid>> grids;
};

} // namespace Vorn::Gameplay::Testing
