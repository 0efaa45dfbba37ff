#pragma once
// The menu's latency measurement: times each region of the title data, keeps fresh results, and publishes
// the averages and their ranking in the team and room member statuses for matchmaking.

#include "engine/core/Event.h"
#include "engine/core/SceneManager.h"
#include "foundation/core/MonoSingleton.h"
#include "models/PingSetting.h"
#include "netplay/PingBase.h"
#include "netplay/PingResult.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vorn::Networking {

/// Where a region stands at the start of a round.
enum class RegionFreshness { Measure, Fresh, Stored };

/// A result younger than the region's periodicity is fresh; a stored one also needs an average below 200 ms.
RegionFreshness JudgeRegion(const Lumio::Shared::Models::PingSetting& setting, const PingResult* known,
                            const std::optional<PingResult>& stored);

/// The regions ordered by average, fastest first; equal averages keep their region order.
std::vector<const PingResult*> RankByAverage(const std::map<std::string, PingResult>& results);

class PingRegionManager : public SharedUtility::MonoSingleton<PingRegionManager> {
public:
    static constexpr double kStartDelaySeconds = 0.5;

    int skipFirstSampleCount = 1;
    std::map<std::string, PingResult> Results;
    std::map<std::string, std::shared_ptr<PingBase>> Processing;
    Engine::Event<> OnPingUpdated;

    bool IsReady() const { return !Results.empty() && Processing.empty(); }
    void UpdatePing(const std::vector<Lumio::Shared::Models::PingSetting>* settings);

protected:
    void OnAwake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartRound();
    void OnPingCompleted(const PingResult& result);
    void PingUpdated();

    std::vector<Lumio::Shared::Models::PingSetting> pending_;
    double roundAt_ = -1.0;
    Engine::Action<const std::vector<Lumio::Shared::Models::PingSetting>&> settingsListener_;
    Engine::Action<Engine::Scene, Engine::LoadSceneMode> sceneListener_;
    // Completed pingers, freed on the next frame since they complete from inside their own event.
    std::vector<std::shared_ptr<PingBase>> retired_;
};

} // namespace Vorn::Networking
