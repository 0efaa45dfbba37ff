/*
 * Lets bots work with paint weapons and paint grids through abstract interfaces, by wrapping the
 * real objects in thin views and filling static hooks that hand those views out. FindWeapon
 * locates a hero's weapon component and ViewOf wraps it; ForEachGrid lends out grid views one at a
 * time, and a query from CreateQuery searches them. The views keep no copies of game state, so
 * each call reads the weapon or grid as it is at that moment. Only the query carries working
 * state, which it refills before each filtered search.
 */
#include "paint/mode/PaintBots.h"

#include "bots/IBotPaintWeapon.h"
#include "bots/modes/AI_PaintBehaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "hero/Hero.h"
#include "paint/grid/KDQuery.h"
#include "paint/grid/NodeFilters.h"
#include "paint/grid/PaintGrid.h"
#include "paint/kinds/WeaponAssaultAimSynchronizer.h"
#include "paint/kinds/WeaponRollerPhysics.h"
#include "paint/kinds/WeaponRotateRigidTowardsAim.h"
#include "paint/mode/PaintModeManager.h"
#include "paint/weapons/PaintWeapon.h"
#include "paint/weapons/PaintWeaponSettingsProviders.h"
#include "paint/weapons/WeaponAssaultStatus.h"
#include "paint/weapons/WeaponProjectileOriginProvider.h"

#include <memory>
#include <utility>

namespace Vorn::Gameplay::Painting {

namespace {

using Weapons::PaintWeapon;

class BotStatusWriter : public IBotAimStatus {
public:
    explicit BotStatusWriter(Weapons::WeaponAssaultStatus& shots) : status(shots) {}
    void SetAimPosition(const Engine::Vector3& position) override {
        status.MessageToSend.position = position;
    }
    Weapons::WeaponAssaultStatus& status;
};

// The synchroniser's controller for a bot-held weapon: hands each aim to the bot's own controller.
class BotAimController : public Weapons::WeaponAssaultAimSynchronizer::IAimController {
public:
    explicit BotAimController(std::shared_ptr<IBotShooterAim> botAim) : aim(std::move(botAim)) {}
    void OnReady(Weapons::Weapon& /*weapon*/) override {}
    void UpdateAim(const Weapons::AimSettings& /*settings*/, const Weapons::BulletSettings& bulletSettings,
                   Weapons::WeaponAssaultStatus& status) override {
        // The writer lives on the stack and refers to this status, so the bot's controller must
        // not keep it beyond the call.
        BotStatusWriter writer(status);
        aim->UpdateAim({bulletSettings.velocity, bulletSettings.gravity, bulletSettings.drag}, writer);
    }
    std::shared_ptr<IBotShooterAim> aim;
};

// Asks Alive() on each call before touching the weapon. Once the reference yields null, reads give
// neutral answers (Idle, no ink, null settings, a zero origin, a forward direction), SetState does
// nothing, and TrySetState and InstallShooterAim return false.
class PaintWeaponBotView : public IBotPaintWeapon {
public:
    explicit PaintWeaponBotView(PaintWeapon& held) : weapon(&held) {}

    bool Alive() const override { return weapon.Get() != nullptr; }
    std::uint16_t State() const override { return Alive() ? weapon->State() : Idle; }
    std::uint16_t PrevState() const override { return Alive() ? weapon->PrevState() : Idle; }
    void SetState(std::uint16_t state) override {
        if (Alive()) {
            weapon->SetState(state);
        }
    }
    bool TrySetState(std::uint16_t state) override { return Alive() && weapon->TrySetState(state); }
    float Ink() const override { return Alive() ? weapon->Ink() : 0.0f; }
    // The result points at the provider's own settings, not at a copy, so it must not be kept
    // longer than the provider. Null means that the weapon is gone or carries no provider.
    const Weapons::AiSettings* Settings() const override {
        const auto* provider =
            Alive()
                ? weapon->gameObject()->GetComponentInChildren<Weapons::PaintWeaponAiSettingsProvider>(true)
                : nullptr;
        return provider != nullptr ? &provider->Settings() : nullptr;
    }
    bool InstallShooterAim(std::shared_ptr<IBotShooterAim> aim) override {
        auto* synchronizer =
            Alive()
                ? weapon->gameObject()->GetComponentInChildren<Weapons::WeaponAssaultAimSynchronizer>(true)
                : nullptr;
        // Leaving before the hero is touched means a refused install changes nothing.
        if (synchronizer == nullptr) {
            return false;
        }
        // A weapon without a hero still gets the controller; only the offset reset is skipped.
        if (Character::Hero* hero = weapon->Hero()) {
            if (auto* rotate =
                    hero->gameObject()->GetComponentInChildren<Weapons::WeaponRotateRigidTowardsAim>(true)) {
                rotate->rotationOffset = Engine::Vector3::zero;
            }
        }
        // The controller shares ownership of the aim, which keeps it alive for as long as the
        // controller exists. UpdateAim calls it without a check, so the aim passed in must not be
        // null.
        synchronizer->SetController(std::make_shared<BotAimController>(std::move(aim)));
        return true;
    }
    bool HasRollerPhysics() const override {
        return Alive() &&
               weapon->gameObject()->GetComponentInChildren<Weapons::WeaponRollerPhysics>(true) != nullptr;
    }
    Engine::Vector3 ProjectileOrigin() const override {
        const Weapons::WeaponProjectileOriginProvider* origin = Origin();
        return origin != nullptr ? origin->GetOriginPosition() : Engine::Vector3::zero;
    }
    Engine::Vector3 ProjectileDirection() const override {
        const Weapons::WeaponProjectileOriginProvider* origin = Origin();
        // The fallback has length one, so callers get a usable direction even without a provider.
        return origin != nullptr ? origin->GetOriginDirection(0) : Engine::Vector3(0.0f, 0.0f, 1.0f);
    }

private:
    // Searches from the hero when the weapon has one, so the provider may sit anywhere below the
    // hero and not just under the weapon. Without a hero the search starts at the weapon itself.
    const Weapons::WeaponProjectileOriginProvider* Origin() const {
        if (!Alive()) {
            return nullptr;
        }
        const Character::Hero* hero = weapon->Hero();
        const Engine::GameObject* root = hero != nullptr ? hero->gameObject() : weapon->gameObject();
        return root->GetComponentInChildren<Weapons::WeaponProjectileOriginProvider>(true);
    }

    Engine::Ref<PaintWeapon> weapon;
};

// Holds a plain reference to the grid, and ForEachGrid passes the view as a temporary. A visitor
// must copy out what it needs and keep neither the view nor its address.
class PaintGridBotView : public IBotPaintGrid {
public:
    explicit PaintGridBotView(const PaintGrid& viewed) : grid(viewed) {}
    Engine::Vector3 MinPos() const override { return grid.Data.minPos; }
    Engine::Vector3 MaxPos() const override { return grid.Data.maxPos; }
    Engine::Vector3 WorldToGridPosition(const Engine::Vector3& position) const override {
        return grid.WorldToGridPosition(position);
    }
    Engine::Vector3 GridToWorldPosition(std::int32_t index) const override {
        return grid.GridToWorldPosition(index);
    }
    // An index outside the stored values reads as 0 instead of failing: with four points, 2 reads
    // the third value, while -1 and 4 both give 0.
    std::uint8_t TeamValue(std::int32_t index) const override {
        return index >= 0 && static_cast<std::size_t>(index) < grid.teamValues.size()
                   ? grid.teamValues[static_cast<std::size_t>(index)]
                   : 0;
    }
    const PaintGrid& grid;
};

// The bot's filter as the grids' own point filters, asked in order.
class BotFilterAdapter : public IKDNodeFilter {
public:
    // Must run before each search, because the adapter is reused. It loads all four filters
    // whether or not they are wanted, so none keeps the grid or position of an earlier search;
    // IsNodeIncluded then decides which ones count.
    void Prepare(const PaintGrid& grid, const Engine::Vector3& gridPosition, const BotPointFilter& wanted) {
        filter = wanted;
        equal.SetGrid(&grid).SetGridPosition(gridPosition).SetTeamId(wanted.teamId);
        notEqual.SetGrid(&grid).SetGridPosition(gridPosition).SetTeamId(wanted.teamId);
        distance.minDistanceSqr = wanted.minDistanceSqr;
        distance.SetGrid(&grid).SetGridPosition(gridPosition);
        normal.worldNormal = wanted.worldNormal;
        normal.maxAngle = wanted.maxAngle;
        normal.SetGrid(&grid).SetGridPosition(gridPosition);
    }
    // A node passes only if it passes each test that is switched on. Take points at x = 0, 1 and 2
    // with only the first painted by team 1, searched from x = 0 for "not team 1" with
    // minDistanceSqr 1: the first fails on team, the second on distance since 1 is not beyond 1,
    // and the third is accepted.
    bool IsNodeIncluded(std::int32_t nodeIdx) override {
        if (filter.team == BotPointFilter::TeamTest::Equal && !equal.IsNodeIncluded(nodeIdx)) {
            return false;
        }
        if (filter.team == BotPointFilter::TeamTest::NotEqual && !notEqual.IsNodeIncluded(nodeIdx)) {
            return false;
        }
        // A negative minimum switches the distance test off; zero still runs it.
        if (filter.minDistanceSqr >= 0.0f && !distance.IsNodeIncluded(nodeIdx)) {
            return false;
        }
        return !filter.limitNormal || normal.IsNodeIncluded(nodeIdx);
    }

    BotPointFilter filter;
    KdNodeFilterTeamValue equal;
    KdNodeFilterNotEqualTeamValue notEqual;
    KdNodeFilterMinDistance distance;
    KdNodeFilterNormalMaxAngle normal;
};

// The adapter is a member that each filtered search overwrites, so one query object cannot serve
// two searches at the same time.
class PaintGridBotQuery : public IBotGridQuery {
public:
    explicit PaintGridBotQuery(int capacity) : query(capacity) {}
    void NearestWithFilter(const IBotPaintGrid& grid, const Engine::Vector3& gridPosition,
                           const BotPointFilter& filter, std::vector<std::int32_t>& results) override {
        // Only this view type gives access to the grid's k-d tree. For any other implementation
        // the search returns with the results untouched, not cleared.
        const auto* view = dynamic_cast<const PaintGridBotView*>(&grid);
        if (view == nullptr) {
            return;
        }
        adapter.Prepare(view->grid, gridPosition, filter);
        // Asks for one neighbour, so a search yields one index, or none when the filter turns down
        // every point.
        query.KNearestWithFilter(view->grid.KdTree, gridPosition, 1, adapter, results);
    }
    void Radius(const IBotPaintGrid& grid, const Engine::Vector3& gridPosition, float radius,
                std::vector<std::int32_t>& results) override {
        if (const auto* view = dynamic_cast<const PaintGridBotView*>(&grid)) {
            // With points at x = 0, 1, 2 and 3, a radius of 1.01 around x = 1 finds the first
            // three.
            query.Radius(view->grid.KdTree, gridPosition, radius, results);
        }
    }
    KDQuery query;
    BotFilterAdapter adapter;
};

} // namespace

// Each assignment replaces the hook's earlier value, so a repeated call leaves a single set in
// place. The lambdas capture nothing and depend on no object's lifetime.
void InstallPaintBots() {
    PaintModeManager::BotBehaviourFactory = [] { return std::make_shared<AI_PaintBehaviour>(); };
    PaintBotViews::FindWeapon = [](Character::Hero& hero) -> Engine::Component* {
        return hero.gameObject()->GetComponentInChildren<PaintWeapon>(true);
    };
    PaintBotViews::ViewOf = [](Engine::Component& component) -> std::shared_ptr<IBotPaintWeapon> {
        // Accepts any component and answers null for one that is not a paint weapon.
        auto* weapon = dynamic_cast<PaintWeapon*>(&component);
        return weapon != nullptr ? std::make_shared<PaintWeaponBotView>(*weapon) : nullptr;
    };
    PaintBotViews::ForEachGrid = [](const std::function<void(const IBotPaintGrid&)>& visit) {
        // Walks a copy of the list, so the loop's iterators stay valid when a visit changes
        // Spawned.
        for (const PaintGrid* grid : std::vector<PaintGrid*>(PaintGrid::Spawned)) {
            if (grid != nullptr && grid->IsLoaded()) {
                visit(PaintGridBotView(*grid));
            }
        }
    };
    PaintBotViews::CreateQuery = [](int capacity) -> std::unique_ptr<IBotGridQuery> {
        return std::make_unique<PaintGridBotQuery>(capacity);
    };
}

// Both sides are emptied together; from then on CreateAIBehaviour finds no factory and returns
// null.
void ResetPaintBots() {
    PaintModeManager::BotBehaviourFactory = {};
    PaintBotViews::Reset();
}

} // namespace Vorn::Gameplay::Painting
