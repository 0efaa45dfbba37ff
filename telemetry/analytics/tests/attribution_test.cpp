/*
 * Runs the component against a scripted referrer service and a backend that records the reports it
 * receives. A test sets the attribution settings and the consent, creates the component, lets
 * workers and frames run, and then compares three things: queries made, reports received and the
 * stored flag. Many tests create the component under Disabled, so that creation asks nothing and
 * the later update alone is measured. Checks on counts come after Settle, since a report needs
 * both a worker and some frames to get through.
 */
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/WorkerTasks.h"
#include "online/containers/Title.h"
#include "online/tests/EndToEndFixture.h"
#include "services/InstallReferrer.h"
#include "telemetry/ads/PrivacyConsent.h"
#include "telemetry/analytics/LumioAttribution.h"

#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

namespace Vorn::Analytics::AttributionTesting {
namespace {

using Lumio::Shared::Models::AttributionSettings;
using Report = Lumio::Shared::Queries::ReportGooglePlayInstallReferrerRequest;
using Switch = AttributionSettings::State;

// Each timestamp has a value of its own, so a field copied into the wrong place would show.
Services::InstallReferrerData Referrer() {
    Services::InstallReferrerData data;
    data.referrer = "utm_source=friend_invite";
    data.version = "2.1";
    data.googlePlayInstant = true;
    data.installBeginTimestampSeconds = 1'700'000'100;
    data.installBeginTimestampServerSeconds = 1'700'000'101;
    data.referrerClickTimestampSeconds = 1'700'000'000;
    data.referrerClickTimestampServerSeconds = 1'700'000'002;
    return data;
}

AttributionSettings Switched(Switch state) {
    AttributionSettings settings;
    settings.reportGooglePlayInstallReferrer = state;
    return settings;
}

// A signed-in player whose referrer reports reach the stand-in backend; the store's service answers on
// threads of its own.
class AttributionTest : public Networking::Testing::EndToEndFixture {
protected:
    // The listener is in place before the player signs in, so no report can slip by unrecorded.
    // Consent is granted last as the default for all tests; the consent test withdraws it before
    // creating its component.
    AttributionTest() {
        backend->Host().Server().Messages().AddListener<Report>(
            [this](const std::int32_t&, const Report& report) { received.push_back(report); });
        StoreEndpoint();
        manager = MakeSigningInManager("attribution-device");
        EXPECT_TRUE(StepUntil([&] { return SignedIn(manager); }));
        LumioAttribution::InstallService(service);
        SDK::PrivacyConsent::SetStatus(SDK::Consent::Obtained);
    }
    // Outstanding worker tasks finish while the fixture's members still exist. The service slot is
    // static, so null keeps this test's service from reaching the next one.
    ~AttributionTest() override {
        Engine::WorkerTasks::WaitIdle();
        LumioAttribution::InstallService(nullptr);
    }

    LumioAttribution* Make() {
        return Engine::GameObject::Create("Attribution")->AddComponent<LumioAttribution>();
    }

    /// Lets every query started so far answer and its report reach the backend and come back.
    void Settle() {
        Engine::WorkerTasks::WaitIdle();
        // The condition is never true, so frames run for the full 200 milliseconds. Stopping at
        // the first report would not do, because some tests must see that none comes.
        StepUntil([] { return false; }, 0.02f, std::chrono::milliseconds(200));
    }

    std::shared_ptr<Services::ScriptedInstallReferrer> service =
        std::make_shared<Services::ScriptedInstallReferrer>(Referrer());
    std::vector<Report> received;
    Networking::LumioManager* manager = nullptr;
};

TEST_F(AttributionTest, TheSettingsAndTheFlagDecideTheQueries) {
    // Follow "forced, reported": ForceReport skips the flag check, so one query and one report go
    // out and the flag stays true. "enabled, reported" stops at that check with no query.
    const struct {
        const char* name;
        Switch state;
        bool reportedBefore;
        int queries;
        bool reportedAfter;
    } cases[] = {
        {"enabled, never reported", Switch::Enabled, false, 1, true},
        {"enabled, reported", Switch::Enabled, true, 0, true},
        {"forced, reported", Switch::ForceReport, true, 1, true},
        {"disabled", Switch::Disabled, false, 0, false},
        {"disabled, reported", Switch::Disabled, true, 0, true},
    };
    for (const auto& c : cases) {
        // The flag outlives a case, so each one starts by removing it and then sets it if needed.
        Engine::PlayerPrefs::DeleteKey(LumioAttribution::ReportedKey);
        if (c.reportedBefore) {
            Engine::PlayerPrefs::SetInt(LumioAttribution::ReportedKey, 1);
        }
        // The service counts over all cases, hence the difference below.
        const int queriesBefore = service->Queries();
        received.clear();
        // Held before creation: the component reads it at once.
        Networking::Title::Settings::Attribution().UpdateValue(Switched(c.state));
        LumioAttribution* attribution = Make();
        Settle();
        EXPECT_EQ(service->Queries() - queriesBefore, c.queries) << c.name;
        EXPECT_EQ(received.size(), static_cast<std::size_t>(c.queries)) << c.name;
        EXPECT_EQ(LumioAttribution::GooglePlayInstallReferrerReported(), c.reportedAfter) << c.name;
        // Removes the component's listener with it. Left alive, it would answer the next case's
        // update as well and double the counts.
        Engine::Object::DestroyImmediate(attribution->gameObject());
    }
}

TEST_F(AttributionTest, AForcedReportGoesAtEveryUpdateWithTheReferrerCopiedOver) {
    Networking::Title::Settings::Attribution().UpdateValue(Switched(Switch::Disabled));
    Make();
    for (int update = 1; update <= 3; ++update) {
        // The same value three times: each update must raise the listener even though nothing
        // changed. From the second on, the flag is already set, so these also show that forcing
        // ignores it.
        Networking::Title::Settings::Attribution().UpdateValue(Switched(Switch::ForceReport));
        Settle();
        EXPECT_EQ(service->Queries(), update);
        EXPECT_EQ(received.size(), static_cast<std::size_t>(update));
    }
    // Stops the test here if nothing came, since back() on an empty vector is undefined.
    ASSERT_FALSE(received.empty());
    const Report& report = received.back();
    EXPECT_EQ(report.referrer, std::optional<std::string>("utm_source=friend_invite"));
    EXPECT_EQ(report.version, std::optional<std::string>("2.1"));
    EXPECT_TRUE(report.googlePlayInstant);
    EXPECT_EQ(report.installBeginTimestampSeconds, 1'700'000'100);
    EXPECT_EQ(report.installBeginTimestampServerSeconds, 1'700'000'101);
    EXPECT_EQ(report.referrerClickTimestampSeconds, 1'700'000'000);
    EXPECT_EQ(report.referrerClickTimestampServerSeconds, 1'700'000'002);
    EXPECT_EQ(report.error, std::nullopt);
}

TEST_F(AttributionTest, TheAnswerComesOnAnotherThreadAndTheReportLeavesFromAFrame) {
    Networking::Title::Settings::Attribution().UpdateValue(Switched(Switch::Disabled));
    Make();
    service->ScriptError("SERVICE_UNAVAILABLE");
    Networking::Title::Settings::Attribution().UpdateValue(Switched(Switch::Enabled));
    // Finishes the worker's wait but runs no frame, so the answer is ready while the report cannot
    // have left yet.
    Engine::WorkerTasks::WaitIdle();
    ASSERT_EQ(service->AnsweringThreads().size(), 1u);
    EXPECT_NE(service->AnsweringThreads().front(), std::this_thread::get_id());
    // Lets the backend handle whatever has reached it, so an empty list means nothing was sent and
    // not merely that nothing was read.
    backend->Update();
    EXPECT_TRUE(received.empty()) << "nothing is sent from the service's thread or the worker";

    ASSERT_TRUE(StepUntil([&] { return !received.empty(); }));
    EXPECT_EQ(received.front().error, std::optional<std::string>("SERVICE_UNAVAILABLE"));
    EXPECT_EQ(received.front().referrer, std::nullopt) << "a failure still reports, with only its error";
    // The flag needs the acknowledgement's way back, so it may follow the report's arrival by some
    // frames.
    EXPECT_TRUE(StepUntil([] { return LumioAttribution::GooglePlayInstallReferrerReported(); }));
}

TEST_F(AttributionTest, AReportThatDoesNotArriveLeavesTheFlagUnset) {
    Networking::Title::Settings::Attribution().UpdateValue(Switched(Switch::Disabled));
    Make();
    Count(manager);
    StopBackend();
    // Waits until the client has noticed the loss, so that the report is made without a connection
    // and not during its closing.
    ASSERT_TRUE(StepUntil([&] { return disconnected > 0; }));
    Networking::Title::Settings::Attribution().UpdateValue(Switched(Switch::Enabled));
    Settle();
    // Being offline does not stop the query. What is missing is the acknowledgement, so the flag
    // stays unset and a later update can try again.
    EXPECT_EQ(service->Queries(), 1);
    EXPECT_FALSE(LumioAttribution::GooglePlayInstallReferrerReported());
}

TEST_F(AttributionTest, NothingIsAskedBeforeConsentAndTheReportGoesWhenItComes) {
    // Closed before the component exists, so its first look at the settings meets a closed gate
    // and leaves the report pending.
    SDK::PrivacyConsent::SetStatus(SDK::Consent::Required);
    Networking::Title::Settings::Attribution().UpdateValue(Switched(Switch::Enabled));
    Make();
    Settle();
    EXPECT_EQ(service->Queries(), 0);
    EXPECT_TRUE(received.empty());

    // A consent change that keeps the gate closed must neither ask nor forget the pending report.
    SDK::PrivacyConsent::SetStatus(SDK::Consent::Rejected);
    Settle();
    EXPECT_EQ(service->Queries(), 0);

    // Opening the gate makes the component read the settings again; they still say Enabled, so
    // exactly one query and one report follow.
    SDK::PrivacyConsent::SetStatus(SDK::Consent::Obtained);
    Settle();
    EXPECT_EQ(service->Queries(), 1);
    EXPECT_EQ(received.size(), 1u);
    EXPECT_TRUE(LumioAttribution::GooglePlayInstallReferrerReported());
}

} // namespace
} // namespace Vorn::Analytics::AttributionTesting
