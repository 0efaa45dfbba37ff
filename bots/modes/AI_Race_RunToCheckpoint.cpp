/*
 * Steers a bot along one race point line, a leg at a time. Start picks the line and first point by
 * position; from then on OnUpdate acts only between legs, letting RubberBand decide first and
 * calling RunOn when it declines. Progress is a share of the course, so it is multiplied by the
 * path length wherever a setting is in metres.
 */
#include "bots/modes/AI_Race_RunToCheckpoint.h"

#include "bots/markup/AI_RacePath.h"
#include "bots/modes/AI_RaceBehaviour.h"
#include "engine/core/GameObject.h"
#include "hero/Hero.h"
#include "match/PlayerData.h"
#include "match/arena/PathBase.h"
#include "match/arena/PlayerProgress.h"
#include "match/modes/race/PathProgressTracker.h"
#include "netplay/NetworkCharacter.h"

namespace Vorn::Gameplay {
namespace {

bool IsHuman(const PlayerProgress& record) {
    const PlayerData* player = record.player.Get();
    return player != nullptr && !player->IsBot();
}

// Gives 0 without a tracker or path. Both gaps in RubberBand then come out as 0, so with positive
// distance settings only the random draw for a bot ahead can still fire.
float CourseLength() {
    PathProgressTracker* tracker = PathProgressTracker::Inst();
    const PathBase* path = tracker != nullptr ? tracker->Path() : nullptr;
    return path != nullptr ? path->Length() : 0.0f;
}

} // namespace

AI_Race_RunToCheckpoint::AI_Race_RunToCheckpoint(AI_RaceBehaviour* behaviour) : AI_State(behaviour) {}

void AI_Race_RunToCheckpoint::Start() {
    AI_Movement& movement = Manager()->Movement;
    const Engine::Vector3 position = movement.Position;
    racePath = AI_RacePath::GetNearestPath(position);
    if (racePath == nullptr) {
        return;
    }
    racePointIdx = racePath->CalculateClosestPointOnPathData(position).nextIdx;
    movement.SetDestination(racePath->points[static_cast<std::size_t>(racePointIdx)], ArriveRadius);
}

void AI_Race_RunToCheckpoint::OnUpdate() {
    AI_Controller* bot = Manager();
    if (bot->Movement.HasDestination || bot->Actions.Current()) {
        return;
    }
    PlayerProgress* own = PlayerProgress::Get(bot->player.Get());
    if (own != nullptr && RubberBand(*own, CourseLength())) {
        return;
    }
    // A bot without a standings record skips the rubber band and is steered as if it stood at the
    // start.
    RunOn(own != nullptr ? own->progress : 0.0f);
}

bool AI_Race_RunToCheckpoint::RubberBand(PlayerProgress& own, float courseLength) {
    const std::vector<PlayerProgress>& list = PlayerProgress::List;
    const PlayerProgress* leading = nullptr;
    const PlayerProgress* trailing = nullptr;
    // The first human met counts as leading and the last as trailing, so List has to be ordered
    // from the front of the race to the back. A lone human is both.
    for (const PlayerProgress& record : list) {
        if (IsHuman(record)) {
            leading = leading != nullptr ? leading : &record;
            trailing = &record;
        }
    }
    // Without a human in the standings there is nobody to keep the race close for.
    if (leading == nullptr) {
        return false;
    }
    AI_Controller* bot = Manager();
    const AI_Settings& settings = *bot->settings;
    // On a 400 m course with the human at 0.50 and the bot at 0.30 the gap is 80 m. With a
    // teleport distance of 60 and a rubber band of 20, the bot's progress becomes 0.50 - 20 / 400
    // = 0.45. It is written before the hero is removed, because the respawn depends on it.
    if (courseLength * (trailing->progress - own.progress) > settings.rubberBandingTeleportDistance) {
        bot->Movement.UnsetDestination();
        own.progress = trailing->progress - settings.rubberBandingDistance / courseLength;
        // The race brings the hero back at the last respawn point behind its new progress.
        if (Character::Hero* hero = BotStateQueries::OwnHero(*bot)) {
            if (Networking::NetworkCharacter* character = hero->Character()) {
                character->NetworkDestroy();
            } else {
                Engine::Object::Destroy(hero->gameObject());
            }
        }
        return true;
    }
    const float ahead = courseLength * (own.progress - leading->progress);
    // Too large a lead always diverts the bot; the chance is drawn only for a smaller lead, and a
    // bot level with or behind the leader never draws.
    if (settings.rubberBandingDistance < ahead ||
        (leading->progress < own.progress && BotStateQueries::Roll() < settings.randomActionChance)) {
        bot->Movement.UnsetDestination();
        Behaviour->SetState(Behaviour->randomAction.get());
        return true;
    }
    return false;
}

void AI_Race_RunToCheckpoint::RunOn(float progress) {
    if (racePath == nullptr || racePath->points.empty()) {
        return;
    }
    const std::vector<float>& values = racePath->progressValues;
    const int count = static_cast<int>(racePath->points.size());
    // The search restarts at the first point, so a progress that was set back also moves the
    // target back. With values 0.1, 0.2, 0.3 and progress 0.16, the limits are 0.05, 0.15 and
    // 0.25, which gives index 2. The last point is the ceiling.
    racePointIdx = 0;
    for (int i = 0; i < count - 1 && i < static_cast<int>(values.size()) &&
                    progress > values[static_cast<std::size_t>(i)] - LookAhead;
         ++i) {
        racePointIdx = i + 1;
    }
    Manager()->Movement.SetDestination(racePath->points[static_cast<std::size_t>(racePointIdx)], ArriveRadius);
}

} // namespace Vorn::Gameplay
