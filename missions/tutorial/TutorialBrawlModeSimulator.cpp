/*
 * Turns the mode hub's knock-out and kill events into score changes, and a killed player's score
 * into star pickups on the ground around the place of death. Scoring does not touch the HUD
 * itself: the notice and the bar marks are refreshed when the hub reports a score change. The
 * handlers stay registered from Awake to OnDestroy, with subscribed_ holding them to one
 * registration. The team's score limit is set by a routine begun in Start, because the mode
 * manager may appear later than this object.
 */
#include "missions/tutorial/TutorialBrawlModeSimulator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "hero/Constants.h"
#include "hero/DeadlyCollider.h"
#include "hero/Hero.h"
#include "hero/HeroPresentation.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "match/modes/brawl/BrawlModeManager.h"
#include "match/modes/brawl/BrawlPointObject.h"
#include "missions/tutorial/TutorialGeometry.h"
#include "missions/tutorial/TutorialPlayers.h"
#include "netcode/NetworkServer.h"
#include "presentation/hud/GameUI.h"
#include "presentation/hud/GameplayTextNotificationsUI.h"
#include "presentation/hud/GameplayUI.h"
#include "presentation/hud/ScoreVisualizerUI_V2.h"

namespace Vorn::Gameplay::Tutorial {
namespace {

constexpr float GroundRayHeight = 4.0f;
constexpr float GroundRayLength = 10.0f;
constexpr float NoticeSeconds = 1.5f;
constexpr float NoticeDelayWithoutEffect = 0.1f;

// Handed to ScatterCandidates as a function, not as a number, so each call draws a new distance.
float DropDistance() {
    return Engine::Random::Range(1.5f, 3.0f);
}

// Prefers the breast transform of the hero's body and falls back to the hero's own BreastPosition
// when that reference is empty. Without a hero there is no position, and Scatter then leaves the
// score untouched.
std::optional<Engine::Vector3> BreastOf(PlayerData& player) {
    Character::Hero* hero = HeroOf(&player);
    if (hero == nullptr) {
        return std::nullopt;
    }
    if (const Engine::Transform* breast = hero->Body.Breast.trans.Get()) {
        return breast->position();
    }
    return hero->BreastPosition();
}

} // namespace

// Copies the designer fields only. subscribed_ stays the target's own: a copied true would make
// its Subscribe(true) return early, and its handlers would never reach the hub.
TutorialBrawlModeSimulator& TutorialBrawlModeSimulator::operator=(const TutorialBrawlModeSimulator& other) {
    Behaviour::operator=(other);
    blueTeamScoreUI = other.blueTeamScoreUI;
    pointsToCollect = other.pointsToCollect;
    pointObject = other.pointObject;
    brawlManager = other.brawlManager;
    return *this;
}

const Engine::FieldTable& TutorialBrawlModeSimulator::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("blueTeamScoreUI", &TutorialBrawlModeSimulator::blueTeamScoreUI)
                                  .Field("pointsToCollect", &TutorialBrawlModeSimulator::pointsToCollect)
                                  .Field("pointObject", &TutorialBrawlModeSimulator::pointObject)
                                  .Field("brawlManager", &TutorialBrawlModeSimulator::brawlManager);
    return table;
}

// Does nothing when the wanted state is already in place, so a repeated call cannot register the
// handlers twice. The actions are bound anew each time, so Remove depends on two bindings of the
// same method and object counting as equal.
void TutorialBrawlModeSimulator::Subscribe(bool add) {
    if (add == subscribed_) {
        return;
    }
    subscribed_ = add;
    using Hit = Engine::Action<PlayerData*, PlayerData*, std::uint8_t, std::uint8_t>;
    const auto knockOut = Hit::Bind<&TutorialBrawlModeSimulator::OnPlayerKnockedOut>(this);
    const auto kill = Hit::Bind<&TutorialBrawlModeSimulator::OnPlayerKilled>(this);
    const auto score =
        Engine::Action<PlayerData*, float, float>::Bind<&TutorialBrawlModeSimulator::OnPlayerScoreChange>(
            this);
    if (add) {
        ModeEventsBase::OnPlayerKnockedOut.Add(knockOut);
        ModeEventsBase::OnPlayerKilled.Add(kill);
        ModeEventsBase::OnPlayerScoreChange.Add(score);
    } else {
        ModeEventsBase::OnPlayerKnockedOut.Remove(knockOut);
        ModeEventsBase::OnPlayerKilled.Remove(kill);
        ModeEventsBase::OnPlayerScoreChange.Remove(score);
    }
}

void TutorialBrawlModeSimulator::Awake() {
    Subscribe(true);
}

void TutorialBrawlModeSimulator::Start() {
    StartCoroutine(SetMaxScore());
}

void TutorialBrawlModeSimulator::OnDestroy() {
    Subscribe(false);
}

// Looks for the manager once a frame until it exists, then sets the limit once. The limit is
// independent of pointsToCollect: both are 10 by default, but changing one does not move the
// other.
Engine::Routine TutorialBrawlModeSimulator::SetMaxScore() {
    while (ModeManagerBase::Inst() == nullptr) {
        co_await Engine::NextFrame{};
    }
    ModeManagerBase::Inst()->SetMaxTeamScore(MaxTeamScore);
}

// The fallback values here and in KillPoints let scoring work without a manager set: a knock-out
// and then a kill by the same aggressor add 1 + 2 = 3.
float TutorialBrawlModeSimulator::KnockOutPoints() const {
    return brawlManager ? brawlManager->knockOutScorePoints : 1.0f;
}

float TutorialBrawlModeSimulator::KillPoints() const {
    return brawlManager ? brawlManager->killScorePoints : 2.0f;
}

void TutorialBrawlModeSimulator::OnPlayerKnockedOut(PlayerData* aggressor, PlayerData*, std::uint8_t,
                                                    std::uint8_t) {
    if (aggressor != nullptr) {
        aggressor->SetScore(aggressor->Score() + KnockOutPoints());
    }
}

void TutorialBrawlModeSimulator::OnPlayerKilled(PlayerData* aggressor, PlayerData* victim, std::uint8_t,
                                                std::uint8_t) {
    if (aggressor != nullptr) {
        aggressor->SetScore(aggressor->Score() + KillPoints());
    }
    if (victim != nullptr) {
        Scatter(*victim);
    }
}

void TutorialBrawlModeSimulator::Scatter(PlayerData& victim) {
    // Below half a point there is nothing to drop: 0.4 stays on the victim, while 0.5 goes on to
    // be scattered.
    if (victim.Score() < 0.5f || victim.IsIgnored() || victim.Character() == nullptr) {
        return;
    }
    const std::optional<Engine::Vector3> death = BreastOf(victim);
    if (!death) {
        return;
    }
    const float score = victim.Score();
    victim.SetScore(0.0f);
    ModeManagerBase* mode = ModeManagerBase::Inst();
    if (mode == nullptr) {
        return;
    }
    for (const Engine::Vector3& candidate :
         ScatterCandidates(mode->GetSceneSettings().walkable, *death, score, &DropDistance)) {
        Engine::RaycastHit hit;
        // The ray starts 4 above the candidate and is 10 long, so it finds ground down to 6 below
        // it: a candidate at height 1 is searched from 5 to -5. Without walkable ground there,
        // that star is dropped and the loop goes on.
        if (!Engine::Physics::Raycast(candidate + Engine::Vector3(0.0f, GroundRayHeight, 0.0f),
                                      Engine::Vector3::down, hit, GroundRayLength,
                                      Character::Constants::Layers::WalkableShifted())) {
            continue;
        }
        // A star on something deadly (the kill zone's pit while its cover is off) could never be taken, and
        // the Super fight waits for every star to be taken: it is lost, as off the arena.
        if (hit.collider != nullptr &&
            hit.collider->gameObject()->GetComponentInParent<Character::DeadlyCollider>() != nullptr) {
            continue;
        }
        BrawlPointObject* point = nullptr;
        // An idle star is used again before a new one is made, so pointObject is needed only when
        // none is idle. A new star is also spawned on the network if a server is active. Either
        // kind is then started by the same Activate call.
        if (!BrawlPointObject::TryFindIdle(point)) {
            if (!pointObject) {
                Engine::Debug::LogError("TutorialBrawlModeSimulator: pointObject is not set");
                return;
            }
            Engine::GameObject* object =
                Engine::Instantiate(pointObject->gameObject(), hit.point, Engine::Quaternion::identity);
            point = object->GetComponent<BrawlPointObject>();
            if (Netcode::NetworkServer* server = Netcode::NetworkServer::Active()) {
                server->Spawn(object);
            }
        }
        point->Activate(*death, hit.point);
    }
}

void TutorialBrawlModeSimulator::OnPlayerScoreChange(PlayerData* player, float score, float oldScore) {
    // The over-head stars follow the same event on their own.
    if (player == nullptr || !player->IsControlledLocally()) {
        return;
    }
    const std::string text = ScoreGainText(score - oldScore);
    if (!text.empty()) {
        Hud::GameUI* ui = Hud::GameUI::HasInstanceCheck() ? Hud::GameUI::Inst() : nullptr;
        Hud::GameplayUI* gameplay = ui != nullptr ? ui->gameplayUI.Get() : nullptr;
        if (Hud::GameplayTextNotificationsUI* notices =
                gameplay != nullptr ? gameplay->textNotifications.Get() : nullptr) {
            // The highlight is the client's own effect: a program without it waits the plain delay.
            notices->ShowScoredNotification(text, NoticeSeconds,
                                            Character::SuperCoolEffect::Exists()
                                                ? Character::SuperCoolEffect::Duration()
                                                : NoticeDelayWithoutEffect);
        }
    }
    if (Hud::ScoreVisualizerUI_V2* bar = blueTeamScoreUI.Get()) {
        // The marks are switched both ways: with pointsToCollect at 10, a score of 9 turns them
        // off, 10 turns them on, and a fall back to 0 turns them off again.
        const bool reached = player->Score() >= static_cast<float>(pointsToCollect);
        for (const auto& object : bar->enableOnCountdown) {
            if (object) {
                object->SetActive(reached);
            }
        }
    }
}

} // namespace Vorn::Gameplay::Tutorial
