/*
 * Checks that the consent component switches analytics collection on or off by the stored privacy
 * answer, both when it is created and when the answer changes later. The fixture keeps preferences
 * in a temporary folder and installs a recording service before a component exists. The test then
 * stores an answer, creates the component and reads the recorder's flag, so the order of those
 * steps matters. Destroying the component ends its hold on the service.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/tests/TempFolder.h"
#include "online/RemoteActionsManager.h"
#include "services/Analytics.h"
#include "telemetry/ads/PrivacyConsent.h"
#include "telemetry/analytics/AnalyticsServiceConsent.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Analytics {
namespace {

class AnalyticsServiceConsentTest : public ::testing::Test {
protected:
    AnalyticsServiceConsentTest() {
        Engine::Application::SetPersistentDataPath(folder.Path());
        Networking::RemoteActionsManager::SetAnalytics(service);
    }
    ~AnalyticsServiceConsentTest() override {
        Engine::Application::Shutdown();
        Networking::RemoteActionsManager::SetAnalytics(nullptr);
    }

    // Declared before the engine scope and so destroyed after it: the folder outlasts the engine
    // that stores into it.
    Engine::Testing::TempFolder folder;
    Engine::Testing::EngineScope engine;
    std::shared_ptr<Services::RecordingAnalytics> service = std::make_shared<Services::RecordingAnalytics>();
};

TEST_F(AnalyticsServiceConsentTest, CollectionFollowsTheStoredAnswerFromStartAndAtEachChange) {
    const struct {
        SDK::Consent stored;
        bool collecting;
    } cases[] = {{SDK::Consent::Unknown, false},
                 {SDK::Consent::NotRequired, true},
                 {SDK::Consent::Required, false},
                 {SDK::Consent::Obtained, true},
                 {SDK::Consent::Rejected, false}};
    for (const auto& c : cases) {
        Engine::PlayerPrefs::DeleteAll();
        SDK::PrivacyConsent::SetStatus(c.stored);
        // The flag starts at the opposite of what is expected, so a component that did nothing
        // would fail in each row.
        service->SetAnalyticsCollectionEnabled(!c.collecting);
        auto* object = Engine::GameObject::Create("Consent");
        object->AddComponent<AnalyticsServiceConsent>();
        EXPECT_EQ(service->collectionEnabled, c.collecting) << static_cast<int>(c.stored);
        // Left alive, this component would react to the next row's answer as well.
        Engine::Object::DestroyImmediate(object);
    }

    // Withdrawn consent stops collection at once; what is logged then is dropped.
    Engine::PlayerPrefs::DeleteAll();
    service->events.clear();
    auto* object = Engine::GameObject::Create("Consent");
    object->AddComponent<AnalyticsServiceConsent>();
    SDK::PrivacyConsent::SetStatus(SDK::Consent::Obtained);
    service->LogEvent("kept", {});
    SDK::PrivacyConsent::SetStatus(SDK::Consent::Rejected);
    service->LogEvent("dropped", {});
    ASSERT_EQ(service->events.size(), 1u);
    EXPECT_EQ(service->events[0].name, "kept");
    EXPECT_FALSE(service->collectionEnabled);

    // Once the component has gone, changes no longer reach the service.
    Engine::Object::DestroyImmediate(object);
    // The flag is false from the withdrawal, so a listener left behind would show by turning it
    // on.
    SDK::PrivacyConsent::SetStatus(SDK::Consent::Obtained);
    EXPECT_FALSE(service->collectionEnabled);
}

} // namespace
} // namespace Vorn::Analytics
