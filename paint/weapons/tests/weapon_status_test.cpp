/*
 * Checks how a weapon's status passes an update on to its listeners. Each test joins listeners
 * that write their names into one shared journal, raises the update and compares the journal, so
 * both the order and the number of calls show. Lower order numbers are called first, whatever the
 * order of joining. A listener that throws or has been destroyed must not keep the others from
 * hearing the update.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "paint/weapons/WeaponStatus.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Weapons {
namespace {

class StatusStandIn : public WeaponStatus {
    ENGINE_TYPE("Tests.WeaponStatusStandIn")
public:
    bool IsFocusing() const override { return false; }
};

class Listener : public Engine::Behaviour, public IWeaponStatusUpdateListener {
    ENGINE_TYPE("Tests.WeaponStatusListener")
public:
    int WeaponStatusOrder() const override { return order; }
    void OnWeaponStatusUpdated() override {
        // Written before the throw, so a failing listener still appears in the journal.
        heard->push_back(name);
        if (throws) {
            throw std::runtime_error(name + " fails");
        }
    }
    std::string name;
    int order = 0;
    bool throws = false;
    std::vector<std::string>* heard = nullptr;
};

class WeaponStatusTest : public ::testing::Test {
protected:
    // The fields are filled in before the listener is added, so its order and journal are in place
    // from the moment the status knows it.
    Listener* Join(const std::string& name, int order, bool throws = false) {
        auto* listener = Engine::GameObject::Create(name)->AddComponent<Listener>();
        listener->name = name;
        listener->order = order;
        listener->throws = throws;
        listener->heard = &heard;
        status->AddListener(listener);
        return listener;
    }

    // Declared before the status, whose initializer already creates an engine object.
    Engine::Testing::EngineScope engine;
    StatusStandIn* status = Engine::GameObject::Create("weapon")->AddComponent<StatusStandIn>();
    std::vector<std::string> heard;
};

TEST_F(WeaponStatusTest, ListenersHearTheUpdateInAscendingOrderEachOnce) {
    Join("shooter", 999);
    Listener* canopy = Join("canopy", 10);
    Join("aim", 50);
    // Adding the canopy again must not make it heard twice.
    status->AddListener(canopy);
    status->RaiseOnStatusUpdated();
    EXPECT_EQ(heard, (std::vector<std::string>{"canopy", "aim", "shooter"}));

    heard.clear();
    status->RemoveListener(canopy);
    status->RaiseOnStatusUpdated();
    EXPECT_EQ(heard, (std::vector<std::string>{"aim", "shooter"}));
}

TEST_F(WeaponStatusTest, AThrowingListenerIsLoggedAndTheShootersStillHearTheShot) {
    Join("shooter", 999);
    // Order 10 puts the failing listener before the shooter, so the shooter is heard only if the
    // round goes on after the exception.
    Join("element", 10, true);
    Engine::Testing::LogCapture log;
    status->RaiseOnStatusUpdated();
    EXPECT_EQ(heard, (std::vector<std::string>{"element", "shooter"}));
    EXPECT_EQ(log.Messages(Engine::LogType::Exception).size(), 1u);
}

TEST_F(WeaponStatusTest, ADestroyedListenerIsDroppedAtTheNextUpdate) {
    Join("shooter", 999);
    Listener* gone = Join("element", 10);
    Engine::Object::DestroyImmediate(gone->gameObject());
    // Destroying a listener does not take it off the list at once: it still counts here, and the
    // next update removes it.
    ASSERT_EQ(status->Listeners().size(), 2u);
    status->RaiseOnStatusUpdated();
    EXPECT_EQ(heard, std::vector<std::string>{"shooter"});
    EXPECT_EQ(status->Listeners().size(), 1u);
}

} // namespace
} // namespace Vorn::Gameplay::Weapons
