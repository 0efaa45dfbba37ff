/*
 * New title settings or a load of the main menu lead to UpdatePing, which only schedules a round;
 * Update starts it after the delay and then ticks the running pingers. StartRound decides for each
 * region whether to keep, load or measure its result. Each finished pinger comes back through
 * OnPingCompleted, which stores the result and publishes all regions again. Processing holds the
 * regions still being measured, and its becoming empty is what resumes downloads and raises
 * OnPingUpdated.
 */
#include "netplay/PingRegionManager.h"

#include "engine/core/Time.h"
#include "foundation/assets/DownloadManager.h"
#include "netplay/Pingers.h"
#include "online/LumioManager.h"
#include "online/containers/Title.h"

#include <algorithm>

namespace Vorn::Networking {

RegionFreshness JudgeRegion(const Lumio::Shared::Models::PingSetting& setting, const PingResult* known,
                            const std::optional<PingResult>& stored) {
    // The comparison is strict: with a periodicity of 30, an age of 29 minutes is fresh and 30 is
    // measured again.
    if (known && known->MinutesElapsedSince() < setting.periodicityInMinutes) {
        return RegionFreshness::Fresh;
    }
    // The limit also keeps out a saved failure, whose average is 1000: it holds while in memory
    // but is measured again when only the stored copy exists.
    if (stored && stored->MinutesElapsedSince() < setting.periodicityInMinutes && stored->TimesAverage() < 200) {
        return RegionFreshness::Stored;
    }
    return RegionFreshness::Measure;
}

// The pointers lead into the map passed in, so they are valid only while its entries stay in
// place.
std::vector<const PingResult*> RankByAverage(const std::map<std::string, PingResult>& results) {
    std::vector<const PingResult*> ranked;
    for (const auto& [region, result] : results) {
        ranked.push_back(&result);
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const PingResult* a, const PingResult* b) { return a->TimesAverage() < b->TimesAverage(); });
    return ranked;
}

void PingRegionManager::OnAwake() {
    // Both listeners are kept as members so that OnDestroy can remove the same ones.
    settingsListener_ = [this](const std::vector<Lumio::Shared::Models::PingSetting>& settings) { UpdatePing(&settings); };
    Title::Settings::Ping().AddListener(settingsListener_, ShouldRaise::IfNonDefaultValue);
    sceneListener_ = [this](Engine::Scene scene, Engine::LoadSceneMode) {
        if (scene.name() == "MainMenu") {
            UpdatePing(&Title::Settings::Ping().Value);
        }
    };
    Engine::SceneManager::sceneLoaded().Add(sceneListener_);
}

void PingRegionManager::UpdatePing(const std::vector<Lumio::Shared::Models::PingSetting>* settings) {
    if (!settings || settings->empty()) {
        // With nothing to measure, the event is raised at once so that listeners are not left
        // waiting for a round.
        OnPingUpdated.Invoke();
        return;
    }
    pending_ = *settings;
    // A second call within the delay replaces the list and restarts the wait: calls at 10.0 and
    // 10.3 lead to one round at 10.8.
    roundAt_ = Engine::Time::realtimeSinceStartupAsDouble() + kStartDelaySeconds;
}

void PingRegionManager::Update() {
    // Pingers retired in the previous frame are out of their event by now. Clearing here, before
    // any Tick, also keeps the raw pointers below valid for the whole walk.
    retired_.clear();
    if (roundAt_ >= 0.0 && Engine::Time::realtimeSinceStartupAsDouble() >= roundAt_) {
        // A negative time means that no round is scheduled; without this reset every frame would
        // start one.
        roundAt_ = -1.0;
        StartRound();
    }
    std::vector<PingBase*> running;
    for (auto& [region, pinger] : Processing) {
        running.push_back(pinger.get());
    }
    // A pinger that completes leaves Processing, so walk a copy.
    for (PingBase* pinger : running) {
        pinger->Tick();
    }
}

void PingRegionManager::StartRound() {
    bool started = false;
    for (const auto& setting : pending_) {
        // A region still being measured from an earlier round finishes that measurement instead of
        // getting a second pinger.
        if (Processing.contains(setting.region)) {
            continue;
        }
        const auto known = Results.find(setting.region);
        std::optional<PingResult> stored;
        PingResult loaded;
        if (PingResult::TryLoad(setting, loaded)) {
            stored = std::move(loaded);
        }
        // Inside this switch, continue moves on to the next region, while break only leaves the
        // switch and goes on to create a pinger.
        switch (JudgeRegion(setting, known == Results.end() ? nullptr : &known->second, stored)) {
        case RegionFreshness::Fresh:
            continue;
        case RegionFreshness::Stored:
            Results[setting.region] = *stored;
            continue;
        case RegionFreshness::Measure:
            break;
        }
        std::shared_ptr<PingBase> pinger = CreatePinger(setting);
        pinger->SetUp(this);
        // Start does not touch this counter, so the number of answers to discard is set here for
        // each new pinger.
        pinger->skipSamples = skipFirstSampleCount;
        pinger->OnCompleted += [this](const PingResult& result) { OnPingCompleted(result); };
        pinger->Start();
        Processing[setting.region] = std::move(pinger);
        // Downloads would inflate the measured times.
        SharedUtility::DownloadManager::SetIsPaused(true);
        started = true;
    }
    // Stored results taken over above are published here if no pinger was started; otherwise the
    // first one to complete publishes them.
    if (!started) {
        PingUpdated();
    }
}

void PingRegionManager::OnPingCompleted(const PingResult& result) {
    // The argument refers to the pinger's own Result, so a copy keeps the rest of this method
    // independent of the pinger's lifetime.
    const PingResult copy = result;
    if (const auto found = Processing.find(copy.Region); found != Processing.end()) {
        // The pinger is still raising its event: keep it alive until this frame's walk is over.
        retired_.push_back(std::move(found->second));
        // The region has to leave Processing before the check below and before PingUpdated, or the
        // last one would neither resume downloads nor raise OnPingUpdated.
        Processing.erase(found);
        copy.Save();
    }
    // Other regions still measuring keep the queue paused.
    if (Processing.empty()) {
        SharedUtility::DownloadManager::SetIsPaused(false);
    }
    Results[copy.Region] = copy;
    PingUpdated();
}

void PingRegionManager::PingUpdated() {
    auto* online = LumioManager::Inst();
    const auto ranked = RankByAverage(Results);
    if (online) {
        // Ranks can shift whenever a region finishes, so all are written again: averages of 40 for
        // one region and 95 for another give them proximity 0 and 1.
        for (std::size_t i = 0; i < ranked.size(); ++i) {
            const int average = ranked[i]->TimesAverage();
            online->Teams.MyStatus.SetMatchmakerArg(ranked[i]->Region + "-ping", average);
            online->Teams.MyStatus.SetMatchmakerArg(ranked[i]->Region + "-ping-proximity", static_cast<int>(i));
            online->Rooms.MyStatus.SetPingValue(ranked[i]->Region + "-ping", average);
        }
        online->Teams.PublishMyStatus();
        online->Rooms.PublishMyStatus();
    }
    // The statuses are published after every region, but this event waits for the last one and is
    // raised even without an online manager.
    if (Processing.empty()) {
        OnPingUpdated.Invoke();
    }
}

void PingRegionManager::OnDestroy() {
    for (auto& [region, pinger] : Processing) {
        // Destroying a pinger stops it without completing it, so an unfinished measurement is
        // neither stored nor published.
        pinger->Destroy();
    }
    if (!Processing.empty()) {
        // Leaving mid-round must not hold the downloads paused for good.
        SharedUtility::DownloadManager::SetIsPaused(false);
    }
    Processing.clear();
    // Both subscriptions are made together in OnAwake, so this one test covers both.
    if (settingsListener_) {
        Title::Settings::Ping().RemoveListener(settingsListener_);
        Engine::SceneManager::sceneLoaded().Remove(sceneListener_);
    }
    MonoSingleton<PingRegionManager>::OnDestroy();
}

} // namespace Vorn::Networking
