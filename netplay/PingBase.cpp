/*
 * Start resets the result and the counters, and each Tick then calls the subclass's Ping, whose
 * outcome comes back through OnPingSucsess or OnPingTimeOut. Once InLoop turns false, through
 * enough samples or no attempts left, Tick cancels what is in flight and OnPingCompleted raises
 * the result. Stop ends a measurement without raising anything.
 */
#include "netplay/PingBase.h"

#include "engine/core/Log.h"
#include "models/EnumNames.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <random>

namespace Vorn::Networking {

namespace {

std::string SettingsJson(const Lumio::Shared::Models::PingSetting& settings) {
    return nlohmann::json{{"region", settings.region},
                          {"method", static_cast<int>(settings.method)},
                          {"samples", settings.samples},
                          {"retries", settings.retries},
                          {"timeoutInSeconds", settings.timeoutInSeconds},
                          {"periodicityInMinutes", settings.periodicityInMinutes},
                          {"endpoints", settings.endpoints.value_or(std::vector<std::string>{})}}
        .dump();
}

} // namespace

PingBase::PingBase(PingSetting settings, PingMethod method) : Settings(std::move(settings)), method_(method) {
    if (!Settings.endpoints || Settings.endpoints->empty()) {
        Engine::Debug::LogError("No Endpoints are defined");
        // This keeps InLoop false, so no endpoint is ever indexed; a started measurement then
        // completes on its first Tick with the failure value.
        usable_ = false;
        return;
    }
    if (Settings.method != method_) {
        Engine::Debug::LogError(std::string("Ping Method is not equal to ") +
                                std::string(Lumio::Utility::NameOf(method_)));
    }
}

void PingBase::Destroy() {
    SharedUtility::ModuleBase<PingRegionManager>::Destroy();
    Stop();
}

bool PingBase::InLoop() const {
    return usable_ && static_cast<int>(Result.Times.size()) < Settings.samples && attemptsLeft > 0;
}

void PingBase::Start() {
    Result = PingResult{Settings.region, 0, {}};
    IsStarted = true;
    if (usable_) {
        static std::mt19937 random{std::random_device{}()};
        endpointIndex = std::uniform_int_distribution<int>(0, static_cast<int>(Settings.endpoints->size()) - 1)(random);
    }
    // Retries come on top of the first round, so 2 retries give 3 attempts, and a negative setting
    // still gives one.
    attemptsLeft = std::max(Settings.retries + 1, 1);
}

void PingBase::Stop() {
    CancelPing();
    IsStarted = false;
}

void PingBase::Tick() {
    if (!IsStarted) {
        return;
    }
    if (InLoop()) {
        Ping();
    }
    // Both conditions are read again because Ping may have added the last sample or stopped the
    // measurement.
    if (IsStarted && !InLoop()) {
        CancelPing();
        OnPingCompleted();
    }
}

void PingBase::OnPingSucsess(double seconds) {
    OnPingSucsess(static_cast<int>(std::nearbyint(seconds * 1000.0))); // default rounding is half to even
}

void PingBase::OnPingSucsess(int milliseconds) {
    if (milliseconds < 0) {
        return;
    }
    // A skipped answer is not counted: 3 samples with 1 skip take 4 answers.
    if (skipSamples > 0) {
        --skipSamples; // the first answer warms routes and caches up
        return;
    }
    Result.Times.push_back(milliseconds);
}

void PingBase::OnPingTimeOut() {
    if (Method() != PingMethod::UDP) {
        Engine::Debug::LogError("Ping time out " + CurrentEndpoint());
    }
    // Only a timeout changes the endpoint, and passing the end of the list costs an attempt: with
    // three endpoints, index 2 goes to 0 and attemptsLeft drops by one.
    if (++endpointIndex >= static_cast<int>(Settings.endpoints->size())) {
        endpointIndex = 0;
        --attemptsLeft;
    }
}

void PingBase::OnPingCompleted() {
    if (Result.Times.empty()) {
        Engine::Debug::LogError("Ping sequence failed " + SettingsJson(Settings));
        // A failed region still gets a time, so listeners receive a result that can be averaged
        // and ranked.
        Result.Times.push_back(1000);
    }
    Result.Region = Settings.region;
    Result.Timestamp = UtcNowMilliseconds();
    // Cleared before the event, so a listener already sees the measurement as finished.
    IsStarted = false;
    OnCompleted.Invoke(Result);
}

const std::string& PingBase::CurrentEndpoint() const { return Settings.endpoints->at(static_cast<std::size_t>(endpointIndex)); }

} // namespace Vorn::Networking
