/*
 * Scripts a fight in which bots are spawned, knocked out and thinned down to one that the player
 * must carry off. Coroutine is the whole script: enemy lines, a slowed punching lesson, a lifting
 * lesson, then a loop that guides the player until the chosen body is gone, followed by the bonus
 * and the final monolog. Start prepares the hint that afterKOMonolog shows halfway through. The
 * bots live in spawnedAIs_, and guidance goes out through TutorialPlayerPath's target and
 * targetRadius.
 */
#include "missions/tutorial/TutorialTaskKnockOutAndKillEnemies.h"

#include "bots/AI_Controller.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "hero/Hero.h"
#include "hero/StatusHandler.h"
#include "match/PlayerData.h"
#include "missions/tutorial/TutorialGeometry.h"
#include "missions/tutorial/TutorialMonolog.h"
#include "missions/tutorial/TutorialPlayerPath.h"
#include "missions/tutorial/TutorialPlayers.h"
#include "missions/tutorial/TutorialTaskMonologText.h"
#include "netcode/NetworkServer.h"
#include "netplay/HealthState.h"
#include "netplay/NetworkCharacter.h"
#include "ui/UIButton.h"
#include "ui/localization/Localization.h"

#include <algorithm>

namespace Vorn::Gameplay::Tutorial {
namespace {

constexpr float HintHeight = 1.7f;
// Share of the remaining gap the hint closes each frame: a gap of 1 shrinks to 0.65, then to
// 0.4225.
constexpr float HintFollow = 0.35f;
// Used as the guide line's targetRadius: the gap is 1.1 at a body and 2.5 at the kill zone.
constexpr float BotRadius = 1.1f;
constexpr float KillZoneRadius = 2.5f;

// Goes through the active server when there is one and destroys locally otherwise. Null is
// ignored.
void NetworkDestroy(Engine::GameObject* object) {
    if (object == nullptr) {
        return;
    }
    if (Netcode::NetworkServer* server = Netcode::NetworkServer::Active()) {
        server->Destroy(object);
    } else {
        Engine::Object::Destroy(object);
    }
}

std::optional<Engine::Vector3> PelvisOf(PlayerData* record) {
    Character::Hero* hero = HeroOf(record);
    return hero != nullptr ? hero->PelvisPosition() : std::nullopt;
}

} // namespace

TutorialTaskKnockOutAndKillEnemies&
TutorialTaskKnockOutAndKillEnemies::operator=(const TutorialTaskKnockOutAndKillEnemies& other) {
    TutorialFightTask::operator=(other);
    finalMonolog = other.finalMonolog;
    enableOnDropToKill = other.enableOnDropToKill;
    dropToKillCover = other.dropToKillCover;
    destroyOnKill = other.destroyOnKill;
    pickUpSprite = other.pickUpSprite;
    gitRidOfBodyAndGetX = other.gitRidOfBodyAndGetX;
    return *this;
}

const Engine::FieldTable& TutorialTaskKnockOutAndKillEnemies::DesignerFields() {
    static const auto table =
        Engine::FieldTable(&TutorialFightTask::DesignerFields())
            .Field("finalMonolog", &TutorialTaskKnockOutAndKillEnemies::finalMonolog)
            .Field("enableOnDropToKill", &TutorialTaskKnockOutAndKillEnemies::enableOnDropToKill)
            .Field("dropToKillCover", &TutorialTaskKnockOutAndKillEnemies::dropToKillCover)
            .Field("destroyOnKill", &TutorialTaskKnockOutAndKillEnemies::destroyOnKill)
            .Field("pickUpSprite", &TutorialTaskKnockOutAndKillEnemies::pickUpSprite)
            .Field("gitRidOfBodyAndGetX", &TutorialTaskKnockOutAndKillEnemies::gitRidOfBodyAndGetX);
    return table;
}

void TutorialTaskKnockOutAndKillEnemies::Start() {
    // The kill hint shows the bonus in place of its placeholder, after the monolog's own texts.
    if (TutorialTaskMonologText* monolog = afterKOMonolog.Get()) {
        // Taken out of the keys because the finished hint is queued from TextValues; left in, it
        // would be shown twice, once with its raw placeholder.
        std::erase(monolog->texts, gitRidOfBodyAndGetX);
        std::string hint = gitRidOfBodyAndGetX.TryGetValue(gitRidOfBodyAndGetX.key);
        if (const auto at = hint.find("{0}"); at != std::string::npos) {
            // 3 is the length of the placeholder, and only its first occurrence is replaced.
            hint.replace(at, 3, BonusMarkup);
        }
        monolog->TextValues.push_back(hint);
    }
}

Engine::Routine TutorialTaskKnockOutAndKillEnemies::Coroutine() {
    HideControlsForTheFight();
    while (HeroOf(LocalRecord()) == nullptr) {
        co_await Engine::NextFrame{};
    }
    SpawnBots();
    // The bots are held back until their monologs are over, so the fight can't begin during the
    // introduction.
    SetBotsEnabled(false);
    while (!BotsHaveHeroes()) {
        co_await Engine::NextFrame{};
    }
    co_await Engine::WaitForSeconds(0.5f);

    SetCinematic(true);
    PlayEnemyMonologs();
    while (!EnemyMonologsDone()) {
        co_await Engine::NextFrame{};
    }
    enemyMonologs.clear();
    SetBotsEnabled(true);
    co_await Engine::WaitForSeconds(0.35f);

    // At once: the fight stops as the hint appears.
    while (Engine::Time::timeScale() != SlowTimeScale) {
        Engine::Time::SetTimeScale(StepTimeScale(Engine::Time::timeScale(), SlowTimeScale));
    }
    if (beforeAttackMonolog) {
        beforeAttackMonolog->Begin();
    }
    // Real time, because the game clock is slowed here and a scaled wait would stretch with it.
    co_await Engine::WaitForSecondsRealtime(1.5f);
    SetCinematic(false);
    SetHighlight(true);
    SetControls({Control::Hit, Control::Dive}, true);
    const std::vector<Control> punches{Control::Hit, Control::Dive};
    co_await AdvanceWhilePressed(beforeAttackMonolog, punches);
    SetHighlight(false);
    // Normal speed returns before the joystick and jump are handed over; the lesson itself
    // switches on Hit and Dive alone.
    co_await RampTimeScale(1.0f);
    SetControls({Control::Joystick, Control::Hit, Control::Jump, Control::Dive}, true);

    // Polled every half second, so the next hint comes roughly 1.2 to 1.7 seconds after the last
    // bot stops being healthy.
    while (AnyBotHealthy()) {
        co_await Engine::WaitForSeconds(0.5f);
    }
    co_await Engine::WaitForSeconds(1.2f);

    if (afterKOMonolog) {
        afterKOMonolog->Begin();
    }
    SetHighlight(false);
    SetControls({Control::Joystick, Control::Hit, Control::Jump, Control::Dive}, false);
    co_await Engine::WaitForSecondsRealtime(1.5f);
    SetControl(Control::Lift, true);
    SetHighlight(true);
    const std::vector<Control> lift{Control::Lift};
    co_await AdvanceWhilePressed(afterKOMonolog, lift);
    SetHighlight(false);
    // The script does not turn Hit and Dive back on for the carrying part.
    SetControls({Control::Joystick, Control::Jump}, true);

    // The bot to carry; the others leave the match.
    std::erase_if(spawnedAIs_, [](const Engine::Ref<AI_Controller>& bot) { return !bot; });
    std::vector<CarryCandidate> candidates;
    for (const Engine::Ref<AI_Controller>& bot : spawnedAIs_) {
        PlayerData* record = bot->GetComponent<PlayerData>();
        Networking::NetworkCharacter* character = record != nullptr ? record->Character() : nullptr;
        CarryCandidate candidate;
        candidate.unconscious =
            character != nullptr && character->GetHealthState() == Character::HealthState::Unconscious;
        // A bot without a pelvis is placed far away instead of at the origin, which could be a
        // real spot near the hero.
        candidate.pelvis = PelvisOf(record).value_or(Engine::Vector3(1e9f, 1e9f, 1e9f));
        candidates.push_back(candidate);
    }
    const Engine::Vector3 hero = LocalPelvis().value_or(Engine::Vector3());
    // Without a cover the point lies far outside the arena, so no bot standing in it counts as
    // close to the cover.
    const Engine::Vector3 cover =
        dropToKillCover ? dropToKillCover->position() : Engine::Vector3(1e9f, 1e9f, 1e9f);
    const int chosen = ChooseCarried(candidates, hero, cover);
    // With nobody fit to carry, the task finishes here: the next tasks still begin, but there is
    // no bonus and no final monolog.
    if (chosen < 0) {
        Finish();
        co_return;
    }
    const Engine::Ref<AI_Controller> carried = spawnedAIs_[static_cast<std::size_t>(chosen)];
    for (std::size_t i = spawnedAIs_.size(); i-- > 0;) {
        if (static_cast<int>(i) == chosen || !spawnedAIs_[i]) {
            continue;
        }
        // The character is destroyed before the bot's own object, because the record on that
        // object is what leads to it.
        PlayerData* record = spawnedAIs_[i]->GetComponent<PlayerData>();
        if (Networking::NetworkCharacter* character = record != nullptr ? record->Character() : nullptr) {
            NetworkDestroy(character->gameObject());
        }
        NetworkDestroy(spawnedAIs_[i]->gameObject());
    }
    // A raw pointer to a component of the bot, so after the waits below it may be read only once
    // carried has been tested again.
    PlayerData* carriedRecord = carried ? carried->GetComponent<PlayerData>() : nullptr;
    const Engine::Ref<Character::Hero> carriedHero(HeroOf(carriedRecord));
    if (destroyOnKill) {
        Engine::Object::Destroy(destroyOnKill->gameObject());
    }

    TutorialPlayerPath* path = TutorialPlayerPath::Inst();
    // The hero's ref turning empty is the signal to go on. Each pass sets the line, the marker and
    // the hint anew from whether the body is held, so dropping it early brings the pick-up
    // guidance back.
    while (carriedHero) {
        if (dropToKillCover) {
            dropToKillCover->gameObject()->SetActive(false);
        }
        Character::StatusHandler* status = carriedHero->Status();
        const bool isCarried = status != nullptr && status->LiftedBy.CurrentlyPickedUpBy() != nullptr;
        if (path = TutorialPlayerPath::Inst(); path != nullptr) {
            if (isCarried) {
                path->target = enableOnDropToKill;
                path->targetRadius = KillZoneRadius;
            } else {
                // The body, not the hero's root: a knocked-out body lies where it fell.
                Engine::Transform* pelvis = carriedHero->PelvisBone();
                path->target = pelvis != nullptr ? pelvis : carriedHero->transform();
                path->targetRadius = BotRadius;
            }
        }
        if (enableOnDropToKill) {
            enableOnDropToKill->gameObject()->SetActive(isCarried);
        }
        if (Engine::Transform* hint = pickUpSprite.Get()) {
            hint->gameObject()->SetActive(!isCarried);
            if (!isCarried) {
                const Engine::Transform* head = carriedHero->Body.Head.trans.Get();
                const Engine::Vector3 top =
                    (head != nullptr ? head->position() : carriedHero->transform()->position()) +
                    Engine::Vector3(0.0f, HintHeight, 0.0f);
                hint->SetPosition(hint->position() + (top - hint->position()) * HintFollow);
            }
        }
        co_await Engine::NextFrame{};
    }
    // Its body is gone; the bot leaves the match as the others did, so the mode does not bring it back
    // into the next fight (whose bots would also draw its id).
    if (carried) {
        if (Networking::NetworkCharacter* character =
                carriedRecord != nullptr ? carriedRecord->Character() : nullptr) {
            NetworkDestroy(character->gameObject());
        }
        NetworkDestroy(carried->gameObject());
    }
    // With its target cleared, the path hides its line at its next LateUpdate.
    if (path = TutorialPlayerPath::Inst(); path != nullptr) {
        path->target.Reset();
    }
    if (enableOnDropToKill) {
        enableOnDropToKill->gameObject()->SetActive(false);
    }
    if (dropToKillCover) {
        dropToKillCover->gameObject()->SetActive(true);
    }
    co_await Engine::WaitForSeconds(0.5f);
    // The record is looked up after the waits, so a player who has left gets no bonus. A score of
    // 3 becomes 5.
    if (PlayerData* local = LocalRecord()) {
        local->SetScore(local->Score() + KillBonus);
    }
    co_await Engine::WaitForSeconds(0.5f);
    if (pickUpSprite) {
        pickUpSprite->gameObject()->SetActive(false);
    }
    if (finalMonolog) {
        finalMonolog->Begin();
        // The ref is tested on each pass too, so a monolog destroyed while it plays ends the wait
        // instead of holding up the script.
        while (finalMonolog && finalMonolog->IsStarted()) {
            co_await Engine::NextFrame{};
        }
    }
    Finish();
}

} // namespace Vorn::Gameplay::Tutorial
