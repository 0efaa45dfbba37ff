/*
 * Adapts bot strength on the machine that hosts the match. Init, reached from Start, a bot or the
 * level table, waits until hosting has begun and the mode is known, then loads that mode's
 * settings and subscribes to events. Fights count down to UpdateCoefficients, which refreshes the
 * rates, may change the stored bucket and passes settings to the spawned bots through
 * AssignSettings. The bucket and the fight count of the last check are persistent, so adaptation
 * continues from one arena to the next.
 */
#include "bots/difficulty/DifficultyManager.h"

#include "bots/AI_Controller.h"
#include "bots/AI_ModeSettingsPreset.h"
#include "bots/difficulty/MatchEventsHistory.h"
#include "bots/difficulty/RunningMode.h"
#include "bots/difficulty/TargetRanges.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/tools/FloatText.h"
#include "match/BotDifficulty.h"
#include "match/ModeEventsBase.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkServer.h"
#include "netplay/ServerSettings.h"
#include "online/LumioManager.h"
#include "online/containers/Title.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Vorn::Gameplay {
namespace {

using StatusHandler = Engine::Action<MatchStatus, MatchStatus>;
using AttackHandler = Engine::Action<AttackEventsHistory::AttackEvent>;

std::string Text(float value) {
    return SharedUtility::Tools::FloatToText(value);
}

} // namespace

const Engine::FieldTable& DifficultyManager::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("presets", &DifficultyManager::presets)
            .Field("checkDifficultyInterval", &DifficultyManager::checkDifficultyInterval)
            .Field("debug", &DifficultyManager::debug);
    return table;
}

void DifficultyManager::OnAwake() {
    IDifficultyManager::Install(this);
    // The level table can be asked for before Start has run, so the hook calls Init itself. It
    // looks the manager up on each call and answers an empty table when there is no manager or no
    // settings.
    BotDifficulty::levelSettings = [] {
        DifficultyManager* manager = Inst();
        if (manager == nullptr) {
            return std::vector<AILevelRange>{};
        }
        manager->Init();
        return manager->ModeSettings ? manager->ModeSettings->levelSettings : std::vector<AILevelRange>{};
    };
    installed_ = true;
}

// The first frame may still come before the phone hosts; then the first bot sets up.
void DifficultyManager::Start() {
    Init();
}

void DifficultyManager::OnDestroy() {
    // Only an object whose OnAwake ran clears the hooks, so one that never installed itself leaves
    // another's in place.
    if (installed_) {
        installed_ = false;
        IDifficultyManager::Uninstall(this);
        BotDifficulty::levelSettings = nullptr;
    }
    Subscribe(false);
    MonoSingleton::OnDestroy();
}

// Handlers are built afresh on each call, so removal relies on equal bindings of the same method
// and object. OnReady is added in Init but comes off here, because its handler points at this
// object too.
void DifficultyManager::Subscribe(bool on) {
    const auto status = StatusHandler::Bind<&DifficultyManager::OnMatchStatusChange>(this);
    const auto attack = AttackHandler::Bind<&DifficultyManager::OnAttackEvent>(this);
    const auto ready = Engine::Action<>::Bind<&DifficultyManager::UpdateCoefficients>(this);
    if (on && !subscribed_) {
        ModeEventsBase::OnMatchStatusChange.Add(status);
        AttackEventsHistory::OnAttackEvent.Add(attack);
    } else if (!on && subscribed_) {
        ModeEventsBase::OnMatchStatusChange.Remove(status);
        AttackEventsHistory::OnAttackEvent.Remove(attack);
        AttackEventsHistory::OnReady.Remove(ready);
    }
    subscribed_ = on;
}

std::optional<AI_ModeSettings> DifficultyManager::FindModeSettings(GameplayMode mode) const {
    // Title data goes first and its first readable entry for the mode wins; the presets are
    // consulted only when the whole list has no match.
    for (const nlohmann::json& entry : Networking::ServerSettings::Container().Value.aiSettings) {
        std::optional<AI_ModeSettings> read = AI_ModeSettings::FromJson(entry);
        if (read && read->Mode == mode) {
            return read;
        }
    }
    for (const Engine::Ref<AI_ModeSettingsPreset>& preset : presets) {
        if (preset && preset->settings.Mode == mode) {
            return preset->settings;
        }
    }
    return std::nullopt;
}

void DifficultyManager::Init() {
    if (inited || IsBeingDestroyed()) {
        return;
    }
    if (!Netcode::NetworkServer::active()) {
        // A phone loads the arena before it starts hosting: only a client is sure never to host here.
        if (Netcode::NetworkClient::active()) {
            inited = true;
            Engine::Object::Destroy(gameObject());
        }
        return;
    }
    const std::optional<GameplayMode> mode = RunningMode();
    if (!mode) {
        // The match host has not chosen the mode yet: the first bot or the first frame after it sets up.
        return;
    }
    // Set only once the mode is known, so earlier calls leave the set-up to be tried again. From
    // here on a mode without settings is not looked up a second time.
    inited = true;
    ModeSettings = FindModeSettings(*mode);
    if (std::optional<Lumio::Shared::Models::MinMaxFloat> target =
            TargetRange(TargetTable::DifficultyCoefficients)) {
        TargetDifficultyCoefficient = *target;
    }
    // Both rates at 1 give a coefficient of 0.7 + 0.3 = 1. Returning before Subscribe means no
    // fight event can move the bucket here.
    if (Netcode::NetworkServer::IsHeadless() || *mode == GameplayMode::Practice) {
        AiKoRate = 1.0f;
        AiKillRate = 1.0f;
        AssignEveryBot();
        return;
    }
    Subscribe(true);
    const auto interval = static_cast<float>(Interval());
    // Resumes the countdown, wrapped into one interval. With an interval of 30, a last check at 60
    // and 70 fights recorded, t is 20 and 20 fights remain; with 95 recorded, t is -5 and wraps to
    // 25.
    const float t = interval + static_cast<float>(LastDifficultyBucketChange.Value()) -
                    static_cast<float>(AttackEventsHistory::TotalAttackEventCount.Value());
    const float wrapped = t - std::floor(t / interval) * interval;
    nextCoefficientCheck = static_cast<std::int32_t>(std::clamp(wrapped, 0.0f, interval));
    if (AttackEventsHistory::IsReady) {
        UpdateCoefficients();
    } else {
        AttackEventsHistory::OnReady.Add(
            Engine::Action<>::Bind<&DifficultyManager::UpdateCoefficients>(this));
    }
}

std::optional<std::int32_t> DifficultyManager::CurrentBucket() const {
    if (!ModeSettings || ModeSettings->difficultyBuckets.empty()) {
        return std::nullopt;
    }
    const auto last = static_cast<std::int32_t>(ModeSettings->difficultyBuckets.size()) - 1;
    const std::int32_t index =
        Netcode::NetworkServer::IsHeadless() ? ModeSettings->defaultBucketIndex : BucketIndex.Value();
    // One stored index serves every mode and starts at -1, so it can lie outside this table. With
    // five buckets, 7 reads as 4 and -1 as 0.
    return std::clamp(index, 0, last);
}

// Returns true only when the bot's settings pointer changed; on each failure the bot keeps what it
// had.
bool DifficultyManager::AssignSettings(AI_Controller& ai) {
    Init();
    if (!ModeSettings) {
        WarnOnce("no bot settings for the running mode");
        return false;
    }
    if (BucketIndex.Value() < 0) {
        BucketIndex.SetValue(ModeSettings->defaultBucketIndex);
    }
    const std::optional<std::int32_t> bucket = CurrentBucket();
    if (!bucket) {
        WarnOnce("the running mode's bot settings have no difficulty bucket");
        return false;
    }
    std::shared_ptr<AI_Settings> entry =
        ModeSettings->difficultyBuckets[static_cast<std::size_t>(*bucket)].Find(ai.GetDifficulty());
    if (!entry) {
        return false;
    }
    const bool changed = entry != ai.settings;
    ai.settings = std::move(entry);
    return changed;
}

void DifficultyManager::AssignEveryBot() {
    // A copy: assigning settings may make a bot's listeners change the registry.
    const std::vector<AI_Controller*> bots = AI_Controller::Spawned;
    for (AI_Controller* bot : bots) {
        AssignSettings(*bot);
    }
}

void DifficultyManager::UpdateCoefficients() {
    if (!AttackEventsHistory::HasInstanceCheck()) {
        return;
    }
    if (!AttackEventsHistory::IsReady) {
        Engine::Debug::LogError("EventsHistoryStorage Is Not Ready");
        return;
    }
    if (Netcode::NetworkServer::IsHeadless()) {
        AiKoRate = 1.0f;
        AiKillRate = 1.0f;
        AssignEveryBot();
        return;
    }
    AiKoRate = AttackEventsHistory::GetAIKnockOutRate(Interval());
    AiKillRate = AttackEventsHistory::GetAIKillRate(Interval());
    const auto& other = Networking::Title::Settings::Other().Value;
    const std::int32_t total = AttackEventsHistory::TotalAttackEventCount.Value();
    // During the first matches the bucket is pinned to a configured index and the last-check count
    // is left alone. Afterwards a move may follow at once: with a count of 0, an interval of 30
    // and 45 fights recorded, 45 >= 30 already holds.
    if (Networking::LumioManager::Inst() != nullptr &&
        MatchEventsHistory::MatchesStarted.Value() < other.localFTUEMatchCount) {
        BucketIndex.SetValue(other.localFTUEMatchDifficultyIndex);
    } else if (total >= LastDifficultyBucketChange.Value() + Interval()) {
        if (debug) {
            Engine::Debug::Log("DifficultyCoefficient = " + Text(DifficultyCoefficient()) +
                               ", target.min: " + TargetDifficultyCoefficient.ToString());
        }
        const float coefficient = DifficultyCoefficient();
        if (const std::optional<std::int32_t> bucket = CurrentBucket()) {
            const auto last = static_cast<std::int32_t>(ModeSettings->difficultyBuckets.size()) - 1;
            // A low coefficient means the player does worse than the target, so the bots get
            // easier. Rates of 0.5 and 1 give 0.35 + 0.3 = 0.65; if the minimum were 0.8, bucket 3
            // would become 2.
            if (coefficient<TargetDifficultyCoefficient.min&& * bucket> 0) {
                BucketIndex.SetValue(*bucket - 1);
                if (debug) {
                    Engine::Debug::Log("lowering the ai difficulty bucket to " + std::to_string(*bucket - 1));
                }
            } else if (coefficient > TargetDifficultyCoefficient.max && *bucket < last) {
                BucketIndex.SetValue(*bucket + 1);
                if (debug) {
                    Engine::Debug::Log("upgrading the ai difficulty bucket to " +
                                       std::to_string(*bucket + 1));
                }
            }
        }
        // Recorded even if the bucket stayed, so a full interval of new fights must pass before
        // the next decision, however often this method runs.
        LastDifficultyBucketChange.SetValue(total);
    }
    AssignEveryBot();
}

void DifficultyManager::OnAttackEvent(AttackEventsHistory::AttackEvent) {
    --nextCoefficientCheck;
    // A countdown that starts at 0 drops to -1 and triggers on the first fight, hence <= and not
    // ==.
    if (nextCoefficientCheck <= 0) {
        nextCoefficientCheck = Interval();
        UpdateCoefficients();
    }
}

void DifficultyManager::OnMatchStatusChange(MatchStatus, MatchStatus status) {
    if (status != MatchStatus::Active) {
        return;
    }
    const Lumio::Shared::Models::MinMaxFloat remembered = TargetDifficultyCoefficient;
    const std::optional<int> average = AverageHumanTrophies();
    if (!average) {
        return;
    }
    if (std::optional<Lumio::Shared::Models::MinMaxFloat> target =
            TargetRange(TargetTable::DifficultyCoefficients, *average)) {
        TargetDifficultyCoefficient = *target;
    }
    // While the history is still loading, the OnReady handler does the update later, with the
    // range set here.
    if (AttackEventsHistory::IsReady && !TargetDifficultyCoefficient.Approximately(remembered)) {
        UpdateCoefficients();
    }
    if (debug) {
        Engine::Debug::Log("TargetDifficultyCoefficient is changed: " +
                           TargetDifficultyCoefficient.ToString());
    }
}

// One flag covers all reasons, so only the first one met is logged.
void DifficultyManager::WarnOnce(const char* reason) {
    if (warned_) {
        return;
    }
    warned_ = true;
    Engine::Debug::LogWarning(std::string("DifficultyManager: bots keep their settings: ") + reason);
}

} // namespace Vorn::Gameplay
