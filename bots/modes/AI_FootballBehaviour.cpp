/*
 * Gives a football bot its role and changes it on events. MakeDecision is the hub: it settles
 * health and diversions first, then goes to UpdateAttackState when the own side holds the ball and
 * to UpdateDefendState otherwise. The bot works out its role alone from shared match data (the
 * ball, the team list, the mode's owner and keeper ids), so no orders pass between bots. A change
 * of ball owner reruns the decision, while a pass to this bot skips it and sends the bot straight
 * to the ball. The handlers need the states to exist, so subscribing comes after building them.
 */
#include "bots/modes/AI_FootballBehaviour.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "hero/Hero.h"
#include "match/PlayerData.h"
#include "match/Teams.h"
#include "match/modes/football/BallController.h"
#include "match/modes/football/FootballModeEvents.h"
#include "match/modes/football/FootballModeManager.h"
#include "match/modes/football/Goalpost.h"
#include "netplay/NetworkCharacter.h"

#include <variant>

namespace Vorn::Gameplay {
namespace {

using BallOwnerHandler = Engine::Action<PlayerData*, PlayerData*>;
using BallEventHandler = Engine::Action<BallController*, const IFootballEventRecord&>;

constexpr float PowerPunchWeight = 0.25f;
constexpr float JumpKickWeight = 0.2f;

// 0 stands for nobody, also while there is no football mode.
std::uint8_t BallOwnerId() {
    const FootballModeManager* mode = FootballModeManager::Instance();
    return mode != nullptr ? mode->BallOwnerControllerId() : std::uint8_t{0};
}

std::uint8_t GoalkeeperOf(std::uint8_t team) {
    const FootballModeManager* mode = FootballModeManager::Instance();
    if (mode == nullptr) {
        return 0;
    }
    // Any team other than red gets the blue keeper.
    return team == Team::RED ? mode->RedGoalkeeperControllerId() : mode->BlueGoalkeeperControllerId();
}

} // namespace

void AI_FootballBehaviour::OnInitialize() {
    AI_Behaviour::OnInitialize();
    AI_Attack& attack = Manager()->Attack;
    attack.AggressiveMode = true;
    idle = std::make_unique<AI_Football_Idle>(this);
    revive = std::make_unique<AI_Revive<AI_FootballBehaviour>>(this);
    randomAction = std::make_unique<AI_RandomAction<AI_FootballBehaviour>>(this);
    attackEnemy = std::make_unique<AI_Football_Attacking>(this);
    attackGoalpost = std::make_unique<AI_Football_AttackTheGoalpost>(this);
    protectGoalpost = std::make_unique<AI_Football_ProtectGoalpost>(this);
    takeTheBall = std::make_unique<AI_Football_TakeTheBall>(this);
    attack.AttackTypes.SetWeight(AI_Attack::AttackType::PowerPunch, PowerPunchWeight);
    attack.AttackTypes.SetWeight(AI_Attack::AttackType::JumpKick, JumpKickWeight);
    Subscribe(true);
    SetState(idle.get());
}

void AI_FootballBehaviour::Destroy() {
    AI_Behaviour::Destroy();
    Subscribe(false);
}

void AI_FootballBehaviour::Subscribe(bool on) {
    // Both calls must bind the same methods to the same object, or Remove would not match what Add
    // stored.
    const auto owner = BallOwnerHandler::Bind<&AI_FootballBehaviour::OnBallOwnerChanged>(this);
    const auto ballEvent = BallEventHandler::Bind<&AI_FootballBehaviour::OnBallEvent>(this);
    if (on) {
        FootballModeEvents::OnBallOwnerChanged.Add(owner);
        BallControllerEvents::OnEvent.Add(ballEvent);
    } else {
        FootballModeEvents::OnBallOwnerChanged.Remove(owner);
        BallControllerEvents::OnEvent.Remove(ballEvent);
    }
}

Gameplay::Goalpost* AI_FootballBehaviour::Goalpost() {
    // A failed lookup stores null, so the next call searches again; a found goal is reused.
    if (!m_goalpost) {
        const AI_Controller* bot = Manager();
        m_goalpost = bot != nullptr ? Gameplay::Goalpost::Find(BotStateQueries::TeamOf(*bot)) : nullptr;
    }
    return m_goalpost.Get();
}

BallController* AI_FootballBehaviour::Ball() {
    return BallController::Inst();
}

Engine::Vector3 AI_FootballBehaviour::BallPosition(const BallController& ball) {
    return ball.rigid != nullptr ? ball.rigid->position() : ball.transform()->position();
}

Engine::Vector3 AI_FootballBehaviour::WithinReach(const Engine::Vector3& centre, const Engine::Vector3& from,
                                                  float radius) {
    const Engine::Vector3 offset = from - centre;
    const float length = offset.Magnitude();
    // The zero test keeps the division below from running on a point that coincides with the
    // centre. A negative radius goes on to the scaling and lands on the far side of the centre:
    // radius -2 with an offset of 4 along x gives -2 along x.
    if (length == 0.0f || (radius >= 0.0f && length <= radius)) {
        return from;
    }
    // With the centre at the origin, from (6, 0, 8) and radius 5, the length is 10 and the factor
    // 0.5, giving (3, 0, 4).
    return centre + offset * (radius / length);
}

void AI_FootballBehaviour::MakeDecision() {
    AI_Controller* bot = Manager();
    const Character::Hero* hero = bot != nullptr ? BotStateQueries::OwnHero(*bot) : nullptr;
    // Without a hero or a ball the current state simply stays.
    if (hero == nullptr || Ball() == nullptr) {
        return;
    }
    if (BotStateQueries::HealthStateOf(*hero) == Character::HealthState::Unconscious) {
        SetState(revive.get());
        return;
    }
    if (BotStateQueries::Roll() < bot->settings->randomActionChance) {
        SetState(randomAction.get());
        return;
    }
    if (const std::uint8_t owner = BallOwnerId(); owner != 0) {
        PlayerData* holder = PlayerData::FindByController(owner);
        Networking::NetworkCharacter* character = holder != nullptr ? holder->Character() : nullptr;
        // A holder whose player or character is not found counts as not ours, so the bot defends.
        if (character != nullptr && character->TeamID() == BotStateQueries::TeamOf(*bot)) {
            UpdateAttackState();
            return;
        }
    }
    UpdateDefendState();
}

void AI_FootballBehaviour::UpdateAttackState() {
    const PlayerData* player = Manager()->player.Get();
    const bool holdsIt = player != nullptr && BallOwnerId() == player->ControllerID();
    // The cast gives both branches one pointer type, which the conditional needs.
    SetState(holdsIt ? static_cast<AI_State<AI_FootballBehaviour>*>(attackGoalpost.get()) : attackEnemy.get());
}

void AI_FootballBehaviour::UpdateDefendState() {
    BallController* ball = Ball();
    // The ball comes before the goal: a keeper who is nearest to the ball leaves the goal to chase
    // it.
    if (ball != nullptr && IsClosestTeammate(BallPosition(*ball))) {
        SetState(takeTheBall.get());
        return;
    }
    const PlayerData* player = Manager()->player.Get();
    const bool keeper = player != nullptr && player->ControllerID() == GoalkeeperOf(player->TeamID());
    Gameplay::Goalpost* own = Goalpost();
    if (keeper || (own != nullptr && IsClosestTeammate(own->transform()->position()))) {
        SetState(protectGoalpost.get());
        return;
    }
    SetState(attackEnemy.get());
}

// Squared distances keep the same order as real ones. A tie counts for both: with 9 against 9
// neither is strictly nearer, so two bots can take the same role.
bool AI_FootballBehaviour::IsClosestTeammate(const Engine::Vector3& worldPosition) const {
    PlayerData* self = Manager()->player.Get();
    const Character::Hero* hero = BotStateQueries::HeroOf(self);
    if (hero == nullptr) {
        return false;
    }
    const float own = (BotStateQueries::PelvisOf(*hero) - worldPosition).SqrMagnitude();
    // Looked up, not requested: asking for a team that does not exist yet would register it.
    const auto& teams = Teams::Dict();
    const auto team = teams.find(self->TeamID());
    // With no team entry there are no mates to compare with, so the bot counts as nearest.
    if (team == teams.end() || team->second == nullptr) {
        return true;
    }
    for (PlayerData* mate : team->second->Players) {
        if (mate == nullptr || mate == self || mate->IsIgnored()) {
            continue;
        }
        const Character::Hero* other = BotStateQueries::HeroOf(mate);
        if (other != nullptr && (BotStateQueries::PelvisOf(*other) - worldPosition).SqrMagnitude() < own) {
            return false;
        }
    }
    return true;
}

void AI_FootballBehaviour::OnBallOwnerChanged(PlayerData* /*old*/, PlayerData* /*owner*/) {
    // The arguments go unused because MakeDecision reads the owner from the mode itself.
    MakeDecision();
}

void AI_FootballBehaviour::OnBallEvent(BallController* /*ball*/, const IFootballEventRecord& record) {
    const PlayerData* player = Manager() != nullptr ? Manager()->player.Get() : nullptr;
    if (player == nullptr || record.Type() != FootballEventType::Pass) {
        return;
    }
    // The type test above must come first, since std::get throws when the record holds another
    // kind of event.
    if (std::get<FootballPassEvent>(record.payload).toControllerId == player->ControllerID()) {
        SetState(takeTheBall.get());
    }
}

} // namespace Vorn::Gameplay
