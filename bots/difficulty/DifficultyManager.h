#pragma once
// Picks each bot's settings from the running mode's bot tuning: the difficulty bucket kept on the phone
// moves one step up or down after every `checkDifficultyInterval` recorded fights, by how often the
// player knocks out and kills bots against how often they knock out and kill the player, compared with
// the target range for the players' trophies. A scene singleton of the arena that works only where the
// match server runs; a headless server always plays the mode's default bucket. It installs itself as the
// bots' difficulty manager and as the bot filler's level table while it lives. Main thread.

#include "bots/AI_ModeSettings.h"
#include "bots/IDifficultyManager.h"
#include "bots/difficulty/AttackEventsHistory.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/storage/PersistentInt.h"
#include "match/MatchTypes.h"
#include "models/MinMaxFloat.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Vorn::Gameplay {

class AI_ModeSettingsPreset;

class DifficultyManager : public SharedUtility::MonoSingleton<DifficultyManager>, public IDifficultyManager {
    ENGINE_TYPE("Vorn.Gameplay.DifficultyManager")
public:
    /// Fallback bot settings per mode, for a mode the title data has none for.
    std::vector<Engine::Ref<AI_ModeSettingsPreset>> presets;
    /// Recorded fights between two checks, and the window the rates are taken over; at least 1.
    std::int32_t checkDifficultyInterval = 30;
    /// Writes the decisions to the log.
    bool debug = false;

    /// The running mode's bot settings; none when neither the title data nor a preset has them.
    std::optional<AI_ModeSettings> ModeSettings;
    Lumio::Shared::Models::MinMaxFloat TargetDifficultyCoefficient;
    float AiKoRate = 1.0f;
    float AiKillRate = 1.0f;
    float DifficultyCoefficient() const { return AiKoRate * 0.7f + AiKillRate * 0.3f; }
    /// Recorded fights left until the next check.
    std::int32_t nextCoefficientCheck = 0;
    bool inited = false;

    /// The phone's bucket; -1 until first chosen. Brought into the table wherever it is read.
    static inline const SharedUtility::PersistentInt BucketIndex{"difficulty_index", -1};
    /// The fight count at the last check that could move the bucket.
    static inline const SharedUtility::PersistentInt LastDifficultyBucketChange{
        "last_difficulty_bucket_change", 0};

    /// Idempotent set-up; waits (runs again later) while no mode is known yet.
    void Init();
    bool AssignSettings(AI_Controller& ai) override;
    /// Re-reads the rates, may move the bucket, and gives every bot its settings again.
    void UpdateCoefficients();
    void OnAttackEvent(AttackEventsHistory::AttackEvent event);
    void OnMatchStatusChange(MatchStatus oldStatus, MatchStatus status);

    /// The bucket the bots of this machine play, within the table; none without buckets.
    std::optional<std::int32_t> CurrentBucket() const;

    static const Engine::FieldTable& DesignerFields();

protected:
    void OnAwake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::int32_t Interval() const { return checkDifficultyInterval < 1 ? 1 : checkDifficultyInterval; }
    std::optional<AI_ModeSettings> FindModeSettings(GameplayMode mode) const;
    void AssignEveryBot();
    void Subscribe(bool on);
    /// Logs once per arena that bots keep their settings, and why.
    void WarnOnce(const char* reason);

    bool installed_ = false;
    bool subscribed_ = false;
    bool warned_ = false;
};

} // namespace Vorn::Gameplay
