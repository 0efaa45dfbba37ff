/*
 * Sends random emotes through the bot's character, on a timer and as a reaction to match events.
 * Both paths end in SayRandomEmote, which checks the switch and draws a new delay after a
 * successful send. The events are static and report other players too, so React lets through only
 * those of the bot's own record. OnInitialize subscribes and Destroy must follow to unsubscribe.
 */
#include "bots/AI_Emotes.h"

#include "bots/AI_Controller.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "match/ModeEventsBase.h"
#include "match/PlayerData.h"
#include "match/modes/chicken/ChickenModeEvents.h"
#include "netplay/NetworkCharacter.h"

namespace Vorn::Gameplay {

void AI_Emotes::OnInitialize() {
    AI_Module::OnInitialize();
    if (Manager() == nullptr) {
        return;
    }
    // Without this first delay nextUpdateTime would still be 0 and the bot would speak on its
    // first update.
    nextUpdateTime = Engine::Time::time() + Manager()->settings->emoteDelay.Refresh();
    Subscribe(true);
}

void AI_Emotes::Destroy() {
    AI_Module::Destroy();
    Subscribe(false);
}

void AI_Emotes::Subscribe(bool on) {
    // Makes repeated calls harmless: a second set-up adds no second delegate, and Destroy without
    // a set-up removes nothing.
    if (on == subscribed_) {
        return;
    }
    subscribed_ = on;
    using Hub = Engine::Action<PlayerData*, PlayerData*, std::uint8_t, std::uint8_t>;
    using Chicken = Engine::Action<PlayerData*, ChickenObject*, ChickenArenaBase*>;
    const Hub knockedOut = Hub::Bind<&AI_Emotes::OnPlayerKnockedOut>(this);
    const Hub killed = Hub::Bind<&AI_Emotes::OnPlayerKilled>(this);
    const Chicken chicken = Chicken::Bind<&AI_Emotes::OnChickenInOrOut>(this);
    if (on) {
        ModeEventsBase::OnPlayerKnockedOut.Add(knockedOut);
        ModeEventsBase::OnPlayerKilled.Add(killed);
        ChickenModeEvents::OnChickenEnteredBase.Add(chicken);
        ChickenModeEvents::OnChickenLeftBase.Add(chicken);
    } else {
        ModeEventsBase::OnPlayerKnockedOut.Remove(knockedOut);
        ModeEventsBase::OnPlayerKilled.Remove(killed);
        ChickenModeEvents::OnChickenEnteredBase.Remove(chicken);
        ChickenModeEvents::OnChickenLeftBase.Remove(chicken);
    }
}

void AI_Emotes::OnUpdate() {
    SayRandomEmote();
    // Replaces the short default interval that Update stored just before this call. At game time
    // 50 with a delay of 8, the next run comes after 58 instead of about 50.03.
    nextUpdateTime = Engine::Time::time() + Manager()->settings->emoteDelay.Value();
}

void AI_Emotes::SayRandomEmote() {
    AI_Controller* bot = Manager();
    PlayerData* player = bot != nullptr ? bot->player.Get() : nullptr;
    if (!enabled || player == nullptr) {
        return;
    }
    Networking::NetworkCharacter* character = player->Character();
    const auto& ids = bot->emoteIds;
    if (character == nullptr || ids.empty()) {
        return;
    }
    // The upper bound is exclusive, so three ids give an index from 0 to 2. The empty list was
    // turned away above.
    character->CallRpcChatSay(ids[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(ids.size())))]);
    // Draws the delay for the next timed run. An emote said as a reaction changes this value too,
    // but leaves the run already scheduled where it is.
    bot->settings->emoteDelay.Refresh();
}

void AI_Emotes::React(const PlayerData* player, std::int32_t chance) {
    const AI_Controller* bot = Manager();
    if (bot == nullptr || player == nullptr || player != bot->player.Get()) {
        return;
    }
    // A chance of 40 succeeds for the rolls 0 to 39; 0 never succeeds and 100 always does.
    if (Engine::Random::Range(0, 100) < chance) {
        SayRandomEmote();
    }
}

void AI_Emotes::OnPlayerKnockedOut(PlayerData* aggressor, PlayerData* /*victim*/, std::uint8_t /*type*/,
                                   std::uint8_t /*flags*/) {
    if (Manager() != nullptr) {
        // A knock-out counts half as much as a kill, in whole numbers: a setting of 25 gives a
        // chance of 12.
        React(aggressor, Manager()->settings->positiveActionEmoteChance / 2);
    }
}

void AI_Emotes::OnPlayerKilled(PlayerData* aggressor, PlayerData* /*victim*/, std::uint8_t /*type*/,
                               std::uint8_t /*flags*/) {
    if (Manager() != nullptr) {
        React(aggressor, Manager()->settings->positiveActionEmoteChance);
    }
}

// Bound to both chicken events, so a chicken entering a base and one leaving it get the same
// reaction.
void AI_Emotes::OnChickenInOrOut(PlayerData* player, ChickenObject* /*chicken*/, ChickenArenaBase* /*chickenBase*/) {
    if (Manager() != nullptr) {
        React(player, Manager()->settings->positiveActionEmoteChance);
    }
}

} // namespace Vorn::Gameplay
