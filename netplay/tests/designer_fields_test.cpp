/*
 * Loads a prefab from the test data and checks that the values written in it arrive in the
 * components' fields: enums, numbers, flags and references to objects and to other components.
 * Types are registered first, then the prefab is read from a test folder, then each component is
 * compared with the file.
 */
#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/ui/Text.h"
#include "netcode/NetworkSettingsAsset.h"
#include "netplay/FPSTracker.h"
#include "netplay/NetTransformTrail.h"
#include "netplay/NetplayTypes.h"
#include "netplay/NetworkTransform.h"
#include "netplay/ServerLog.h"
#include "netplay/ServerTelemetry.h"
#include "netplay/UIDisplayTelemetry.h"

#include <gtest/gtest.h>

namespace Vorn::Networking {
namespace {

TEST(DesignerFields, TemplatesSetTheComponentsChoices) {
    Engine::Testing::EngineScope engine;
    // The three registrations come before the load, which has to turn the type names in the data
    // into components.
    Engine::RegisterEngineTypes();
    Netcode::RegisterNetcodeTypes();
    RegisterNetplayTypes();
    Engine::Resources::SetRoot("netplay/tests/data/Resources");
    const auto* prefab = Engine::Resources::Load<Engine::GameObject>("Prefabs/Diagnostics");
    // The root is process-wide. It is put back before the first ASSERT, as a failing one leaves
    // the test at once and later tests would load from the wrong folder.
    Engine::Resources::SetRoot("assets/Resources");
    ASSERT_NE(prefab, nullptr);
    const auto* pose = prefab->GetComponent<NetworkTransform>();
    ASSERT_NE(pose, nullptr);
    EXPECT_EQ(pose->m_SendMethod, CallbackMethod::OnFixedUpdate);
    EXPECT_EQ(pose->m_SynchMethod, CallbackMethod::OnLateUpdate);
    EXPECT_FLOAT_EQ(pose->m_SendInterval, 0.05f);
    EXPECT_FALSE(pose->disableColliders);
    // Derived from the interval: 1 / 0.05 s gives 20 sends a second.
    EXPECT_EQ(pose->SendRate(), 20);
    const auto* log = prefab->GetComponent<ServerLog>();
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->SendLog());
    EXPECT_TRUE(log->SendEngineLog());
    EXPECT_FALSE(log->ReceiveLog());
    EXPECT_EQ(log->channelId, 1);
    EXPECT_FLOAT_EQ(prefab->GetComponent<ServerTelemetry>()->m_sendRate, 0.25f);
    EXPECT_EQ(prefab->GetComponent<FPSTracker>()->m_averageSamples, 32);
    const auto* overlay = prefab->GetComponent<UIDisplayTelemetry>();
    ASSERT_NE(overlay, nullptr);
    EXPECT_FLOAT_EQ(overlay->alpha, 0.8f);
    ASSERT_TRUE(overlay->panel);
    EXPECT_EQ(overlay->panel->name(), "panel");
    ASSERT_TRUE(overlay->line1);
    EXPECT_EQ(overlay->line1->gameObject()->name(), "ping");
    EXPECT_FALSE(overlay->line2);
    EXPECT_TRUE(overlay->displayPing);
    EXPECT_FALSE(overlay->displayServerFps);
    const auto* trail = prefab->GetComponent<NetTransformTrail>();
    ASSERT_NE(trail, nullptr);
    // The reference has to resolve to the very NetworkTransform on this prefab, not to a copy.
    EXPECT_EQ(trail->netTransform.Get(), pose);
    EXPECT_EQ(trail->procIndex, 1);
    EXPECT_FLOAT_EQ(trail->sphereSize, 0.3f);
}

} // namespace
} // namespace Vorn::Networking
