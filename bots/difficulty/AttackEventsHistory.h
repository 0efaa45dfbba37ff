#pragma once
// The phone's record of the fights its player took part in: every knock-out and every kill between the
// locally controlled player and another player, kept in an enciphered file and counted in the key-value
// store. A scene singleton of the arena that runs wherever a player plays (the phone hosting a local
// match, or a client of an online match, whose match events arrive too); a headless server removes it.
// The history is loaded once per run and stays in memory across scenes; each arena's history object
// saves it when it goes. Main thread; the file is read and written on a worker.

#include "bots/difficulty/HistoryStore.h"
#include "engine/core/ClassEvent.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/storage/PersistentInt.h"
#include "models/utility/RecordFields.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Vorn::Gameplay {

class PlayerData;

class AttackEventsHistory : public SharedUtility::MonoSingleton<AttackEventsHistory> {
    ENGINE_TYPE("Vorn.Gameplay.AttackEventsHistory")
public:
    struct AttackEvent {
        /// The local player was the aggressor (false: the victim).
        bool isLocal = false;
        /// The other player is a bot.
        bool enemyIsAI = false;

        bool operator==(const AttackEvent&) const = default;

        template <class Self, class Visit>
        static void Fields(Self& self, Visit& visit) {
            visit("isLocal", self.isLocal);
            visit("enemyIsAI", self.enemyIsAI);
        }
        LUMIO_VISIT_FIELDS
    };
    using EventLists = std::map<std::string, std::vector<AttackEvent>>;

    static constexpr std::int32_t MAX_ATTACK_EVENTS_HISTORY = 500;
    static constexpr const char* KILL_EVENTS = "kill_events";
    static constexpr const char* KO_EVENTS = "ko_events";
    static constexpr const char* FileName = "att_evnts.ejs";

    /// The history has been loaded (or was in memory already) since this arena's history object woke.
    static inline bool IsReady = false;
    static inline HistoryStore<EventLists> AttackEvents;
    static inline const SharedUtility::PersistentInt TotalAttackEventCount{"total_attack_events_count", 0};
    static inline Engine::ClassEvent<> OnReady;
    static inline Engine::ClassEvent<AttackEvent> OnAttackEvent;

    /// The player's knock-outs of bots against the bots' knock-outs of the player over the newest
    /// `eventCount` fights with bots; 1 for an empty or still loading history.
    static float GetAIKnockOutRate(std::int32_t eventCount);
    /// The same over the kills.
    static float GetAIKillRate(std::int32_t eventCount);

    void OnPlayerKnockedOut(PlayerData* aggressor, PlayerData* victim, std::uint8_t type, std::uint8_t flags);
    void OnPlayerKilled(PlayerData* aggressor, PlayerData* victim, std::uint8_t type, std::uint8_t flags);
    /// Records a fight of the local player under `key`; fights between two other players are ignored.
    void AddAttackEvent(const std::string& key, PlayerData* aggressor, PlayerData* victim, std::uint8_t type,
                        std::uint8_t flags);

    /// A new run: the history and its flags are forgotten (tests), after its file operations have ended.
    static void Reset();

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    static float RateOf(const char* key, std::int32_t eventCount);
    static void OnFileLoaded();
    void OnLoaded();

    bool started_ = false;
};

} // namespace Vorn::Gameplay
