/*
 * Runs the Super lesson as one coroutine: it places and spawns the bots, lets everyone speak,
 * slows time while the player learns the button, then waits for the fight to end. The steps depend
 * on each other: spawn points move before the bots spawn, bots stay disabled until the lines are
 * over, and energy is filled before the Super control is switched on. Heroes, bots and monologs
 * can come or go across any wait, so they are looked up or tested again afterwards.
 */
#include "missions/tutorial/TutorialTaskUseSuperAndKOEnemies.h"

#include "bots/AI_Controller.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "hero/Hero.h"
#include "hero/SuperpowerMaker.h"
#include "match/PlayerData.h"
#include "match/modes/brawl/BrawlPointObject.h"
#include "missions/tutorial/TutorialEnemyMonolog.h"
#include "missions/tutorial/TutorialGeometry.h"
#include "missions/tutorial/TutorialMonolog.h"
#include "missions/tutorial/TutorialPlayers.h"
#include "missions/tutorial/TutorialTaskMonologText.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkSpawnPoint.h"
#include "ui/UIButton.h"

#include <algorithm>

namespace Vorn::Gameplay::Tutorial {
namespace {

// Spawned can also hold inactive points, so a filled list alone does not keep the fight going; an
// empty one gives false.
bool AnyPickupActive() {
    return std::any_of(BrawlPointObject::Spawned.begin(), BrawlPointObject::Spawned.end(),
                       [](const BrawlPointObject* point) { return point->IsActive(); });
}

} // namespace

TutorialTaskUseSuperAndKOEnemies&
TutorialTaskUseSuperAndKOEnemies::operator=(const TutorialTaskUseSuperAndKOEnemies& other) {
    TutorialFightTask::operator=(other);
    playerMonolog = other.playerMonolog;
    spawnArroundPlayerBoundaries = other.spawnArroundPlayerBoundaries;
    spawnArroundPlayerRadiusRange = other.spawnArroundPlayerRadiusRange;
    spawnArroundPlayer = other.spawnArroundPlayer;
    return *this;
}

const Engine::FieldTable& TutorialTaskUseSuperAndKOEnemies::DesignerFields() {
    // The boundaries and the radius range are not in the table, though operator= copies them: they
    // keep their defaults (no box, 0 to 1) unless code sets them.
    static const auto table =
        Engine::FieldTable(&TutorialFightTask::DesignerFields())
            .Field("playerMonolog", &TutorialTaskUseSuperAndKOEnemies::playerMonolog)
            .Field("spawnArroundPlayer", &TutorialTaskUseSuperAndKOEnemies::spawnArroundPlayer);
    return table;
}

// Without a local pelvis no point moves, and the bots spawn where the points already stand.
void TutorialTaskUseSuperAndKOEnemies::PlaceSpawnPoints() {
    const auto pelvis = LocalPelvis();
    if (!pelvis) {
        return;
    }
    const int count = static_cast<int>(spawnArroundPlayer.size());
    for (int i = 0; i < count; ++i) {
        Networking::NetworkSpawnPoint* point = spawnArroundPlayer[static_cast<std::size_t>(i)].Get();
        // An empty slot still counts in i and count, so the other points keep their share of the
        // spread.
        if (point == nullptr) {
            continue;
        }
        Engine::Transform* moved = point->transform();
        Engine::Vector3 position =
            SpawnAroundPlayer(*pelvis, moved->position().y, i, count, spawnArroundPlayerRadiusRange.min,
                              spawnArroundPlayerRadiusRange.max);
        if (spawnArroundPlayerBoundaries) {
            const Engine::Vector3 lo = spawnArroundPlayerBoundaries->min();
            const Engine::Vector3 hi = spawnArroundPlayerBoundaries->max();
            // Clamps each axis on its own, height included: with a box from -4 to 4 in x, a point
            // computed at x = 6 lands at 4. std::clamp needs min no greater than max on every
            // axis.
            position = {std::clamp(position.x, lo.x, hi.x), std::clamp(position.y, lo.y, hi.y),
                        std::clamp(position.z, lo.z, hi.z)};
        }
        moved->SetPosition(position);
        // Aims at the pelvis's x and z but at the point's own height, so the point turns level and
        // does not tilt up or down.
        moved->LookAt(Engine::Vector3(pelvis->x, position.y, pelvis->z));
    }
}

Engine::Routine TutorialTaskUseSuperAndKOEnemies::Coroutine() {
    HideControlsForTheFight();
    while (HeroOf(LocalRecord()) == nullptr) {
        co_await Engine::NextFrame{};
    }
    // The hero entered the tutorial without its Super: this fight hands it over.
    if (Character::Hero* hero = HeroOf(LocalRecord())) {
        Character::SuperpowerMaker::TrySpawn(*hero);
    }
    SetCinematic(true);
    co_await Engine::WaitForSeconds(0.5f);

    PlaceSpawnPoints();
    SpawnBots();
    SetBotsEnabled(false);
    // The enemy lines start only after this wait, since the bots' heroes need not exist right
    // after spawning.
    while (!BotsHaveHeroes()) {
        co_await Engine::NextFrame{};
    }
    co_await Engine::WaitForSeconds(0.5f);

    PlayEnemyMonologs();
    const Engine::Ref<TutorialEnemyMonolog> ownLine = playerMonolog;
    if (ownLine) {
        ownLine->Play(HeroOf(LocalRecord()));
    }
    while (!EnemyMonologsDone()) {
        co_await Engine::NextFrame{};
    }
    // Ends when the Ref turns null, that is when the monolog object is destroyed; an unset
    // playerMonolog passes straight through.
    while (ownLine) {
        co_await Engine::NextFrame{};
    }
    enemyMonologs.clear();
    std::erase_if(spawnedAIs_, [](const Engine::Ref<AI_Controller>& bot) { return !bot; });
    SetBotsEnabled(true);
    co_await Engine::WaitForSeconds(0.35f);

    co_await RampTimeScale(SlowTimeScale);
    if (beforeAttackMonolog) {
        beforeAttackMonolog->Begin();
    }
    // The character may have gone during the waits above. No wait lies between this check and
    // SetEnergy, so the pointers tested are the ones used.
    while (LocalRecord() == nullptr || LocalRecord()->Character() == nullptr) {
        co_await Engine::NextFrame{};
    }
    LocalRecord()->Character()->SetEnergy(FullEnergy);
    // Real time, because the game is slowed here: at a scale of 0.5, a game-time wait of 1.5 s
    // would last 3 s.
    co_await Engine::WaitForSecondsRealtime(1.5f);
    SetControl(Control::Super, true);
    SetHighlight(true);
    SetCinematic(false);
    const std::vector<Control> super{Control::Super};
    co_await AdvanceWhilePressed(beforeAttackMonolog, super);
    SetHighlight(false);
    co_await RampTimeScale(1.0f);
    // Super is already on from the lesson and stays on; Lift is not handed out in this fight.
    SetControls({Control::Joystick, Control::Hit, Control::Jump, Control::Dive}, true);

    while (AnyBotHealthy()) {
        co_await Engine::WaitForSeconds(0.5f);
    }
    // Points are checked only after the bots, as knocked-out bots can leave new ones behind.
    while (AnyPickupActive()) {
        co_await Engine::WaitForSeconds(0.5f);
    }
    co_await Engine::WaitForSeconds(1.5f);

    if (afterKOMonolog) {
        afterKOMonolog->Begin();
    }
    SetControls(
        {Control::Joystick, Control::Hit, Control::Lift, Control::Jump, Control::Dive, Control::Super},
        false);
    SetHighlight(false);
    if (chatButton) {
        chatButton->gameObject()->SetActive(false);
    }
    co_await Engine::WaitForSecondsRealtime(0.5f);
    // Passes at once if the monolog is unset, destroyed or already over. Finish must come last,
    // since OnFinish destroys this game object.
    while (afterKOMonolog && afterKOMonolog->IsStarted()) {
        co_await Engine::NextFrame{};
    }
    Finish();
}

void TutorialTaskUseSuperAndKOEnemies::OnFinish() {
    TutorialFightTask::OnFinish();
    Engine::Object::Destroy(gameObject());
}

} // namespace Vorn::Gameplay::Tutorial
