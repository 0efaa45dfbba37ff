/*
 * Watches one goal on the server: in physics steps it tests the ball against the scoring box and
 * players against the goalkeeper box. A change of the ball flag goes out through
 * OnIsInsideChanged, which the football manager turns into a goal. The goalkeeper id isn't stored
 * here but read from and written to that manager, by side, so its setters do the synchronising.
 * GetShootPoint stands apart from this and needs the plane set up in Awake.
 */
#include "match/modes/football/Goalpost.h"

#include "engine/core/FieldTable.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/tools/ToolsInvoke.h"
#include "hero/Hero.h"
#include "match/PlayerData.h"
#include "match/Teams.h"
#include "match/modes/football/BallController.h"
#include "match/modes/football/FootballModeManager.h"
#include "netcode/NetworkServer.h"
#include "netplay/NetworkCharacter.h"

namespace Vorn::Gameplay {
namespace {

/// The physics pelvis where the body is built, else the render one.
std::optional<Engine::Vector3> PelvisOf(PlayerData& player) {
    Networking::NetworkCharacter* character = player.Character();
    auto* hero = character != nullptr ? dynamic_cast<Character::Hero*>(character->Hero()) : nullptr;
    if (hero == nullptr) {
        return std::nullopt;
    }
    if (hero->Body.Pelvis.trans != nullptr) {
        return hero->Body.Pelvis.trans->position();
    }
    return hero->PelvisPosition();
}

} // namespace

Engine::Vector3 Goalpost::GoalkeeperBoxVolume::GetRandomPoint() const {
    const float x = Engine::Random::Range(min.x, max.x);
    const float y = Engine::Random::Range(min.y, max.y);
    const float z = Engine::Random::Range(min.z, max.z);
    return {x, y, z};
}

const Engine::FieldTable& Goalpost::GoalkeeperBoxVolume::DesignerFields() {
    static const auto table = Engine::FieldTable(&BoxVolume::DesignerFields());
    return table;
}

Goalpost& Goalpost::operator=(const Goalpost& other) {
    MonoSpawnable::operator=(other);
    // plane and isInside aren't copied: plane comes from this goal's own transform in Awake, and
    // isInside is live state.
    teamId = other.teamId;
    height = other.height;
    width = other.width;
    accuracyRadius = other.accuracyRadius;
    scoreTriggerVolume = other.scoreTriggerVolume;
    goalkeeperVolume = other.goalkeeperVolume;
    return *this;
}

const Engine::FieldTable& Goalpost::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("teamId", &Goalpost::teamId)
                                  .Field("height", &Goalpost::height)
                                  .Field("width", &Goalpost::width)
                                  .Field("accuracyRadius", &Goalpost::accuracyRadius)
                                  .Field("scoreTriggerVolume", &Goalpost::scoreTriggerVolume)
                                  .Field("goalkeeperVolume", &Goalpost::goalkeeperVolume);
    return table;
}

void Goalpost::Awake() {
    // A world-space plane taken once, so a goal moved after Awake would still use the plane of its
    // old place.
    plane = Engine::Plane(transform()->forward(), transform()->position());
    MonoSpawnable::Awake();
}

Goalpost* Goalpost::Find(std::uint8_t teamId) {
    for (Goalpost* goal : Spawned) {
        if (goal->teamId == teamId) {
            return goal;
        }
    }
    return nullptr;
}

Goalpost* Goalpost::FindOpposer(std::uint8_t teamId) {
    for (Goalpost* goal : Spawned) {
        if (goal->teamId != teamId) {
            return goal;
        }
    }
    return nullptr;
}

void Goalpost::SetIsInside(bool value) {
    if (value == isInside) {
        return;
    }
    // Stored before the event because the manager's handler reads IsInside() back to tell entering
    // from leaving.
    isInside = value;
    SharedUtility::Tools::SafeInvoke(OnIsInsideChanged, this);
}

void Goalpost::FixedUpdate() {
    if (!Netcode::NetworkServer::active()) {
        return;
    }
    // The frame that runs this step: several steps of one frame see the same count.
    const int frame = Engine::Time::frameCount();
    // Frame 50 runs both checks, 52 the ball check alone and 75 the goalkeeper check alone. A
    // missing ball counts as outside, which clears the flag.
    if (frame % InsideCheckFrames == 0) {
        BallController* ball = BallController::Inst();
        const bool inside = ball != nullptr && ball->rigid != nullptr &&
                            scoreTriggerVolume.IsInside(ball->rigid->transform()->position());
        SetIsInside(inside);
    }
    if (frame % GoalkeeperCheckFrames == 0) {
        UpdateGoalkeeper();
    }
}

std::uint8_t Goalpost::GoalkeeperId() const {
    const FootballModeManager* manager = FootballModeManager::Instance();
    if (manager == nullptr) {
        return 0;
    }
    return teamId == 2 ? manager->RedGoalkeeperControllerId() : manager->BlueGoalkeeperControllerId();
}

void Goalpost::SetGoalkeeperId(std::uint8_t value) {
    FootballModeManager* manager = FootballModeManager::Instance();
    if (manager == nullptr) {
        return;
    }
    if (teamId == 2) {
        manager->SetRedGoalkeeperControllerId(value);
    } else {
        manager->SetBlueGoalkeeperControllerId(value);
    }
}

bool Goalpost::SuitsToBeAGoalkeeper(PlayerData* teamPlayer) const {
    // Null is accepted, so the result of a lookup by controller id can be passed straight in.
    if (teamPlayer == nullptr || teamPlayer->IsIgnored() || teamPlayer->Character() == nullptr) {
        return false;
    }
    const std::optional<Engine::Vector3> pelvis = PelvisOf(*teamPlayer);
    return pelvis.has_value() && goalkeeperVolume.IsInside(*pelvis);
}

void Goalpost::UpdateGoalkeeper() {
    const std::uint8_t current = GoalkeeperId();
    // Keeping the current one means a team mate earlier in the list who steps into the box doesn't
    // take over; the search starts when the holder leaves or stops suiting.
    if (current != 0 && SuitsToBeAGoalkeeper(PlayerData::FindByController(current))) {
        return;
    }
    FindGoalkeeper();
}

void Goalpost::FindGoalkeeper() {
    if (const Team* team = Teams::GetTeam(teamId)) {
        for (PlayerData* player : team->Players) {
            if (SuitsToBeAGoalkeeper(player)) {
                SetGoalkeeperId(player->ControllerID());
                return;
            }
        }
    }
    // Reached when nobody suits. Repeating 0 raises no event, since the manager's setter drops an
    // unchanged id.
    SetGoalkeeperId(0);
}

Engine::Vector3 Goalpost::GetShootPoint(const Engine::Vector3& startPoint, const Engine::Vector3& direction,
                                        float height01, float accuracy01) const {
    const Engine::Vector3 aim = Engine::Vector3::Normalize(direction);
    const float halfWidth = width * 0.5f;
    float x = 0.0f;
    float z = 0.0f;
    float enter = 0.0f;
    // Local x runs across the mouth with 0 in the middle, so a width of 4 limits it to -2..2. A
    // line that doesn't meet the plane ahead gets a random x in that range.
    if (plane.Raycast(startPoint, aim, enter)) {
        const Engine::Vector3 local = transform()->InverseTransformPoint(startPoint + aim * enter);
        x = Engine::Mathf::Clamp(local.x, -halfWidth, halfWidth);
        z = local.z;
    } else {
        x = Engine::Random::Range(-halfWidth, halfWidth);
    }
    // The origin is at mid-height: with a height of 2.2, height01 of 0.75 gives 1.65 - 1.1 = 0.55.
    const float y = Engine::Mathf::Clamp01(height01) * height - height * 0.5f;
    const float miss = (1.0f - Engine::Mathf::Clamp01(accuracy01)) * accuracyRadius;
    // The random direction is brought to length 1, so the miss is the full distance: accuracy 0.8
    // with a radius of 1.5 lands 0.3 away. It is added after x was clamped, so a poor shot can go
    // wide of the post.
    const Engine::Vector2 off = Engine::Vector2::Normalize(Engine::Random::InsideUnitCircle());
    return transform()->TransformPoint({x + miss * off.x, y + miss * off.y, z});
}

} // namespace Vorn::Gameplay
