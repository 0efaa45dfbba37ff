// The hub subscription the match gives the networking layer: a listener hears the hub's character,
// team and local-damage events while subscribed and nothing after, and the hero ready test reads the
// hero's flag.

#include "MatchWorld.h"
#include "hero/Hero.h"
#include "match/ModeEventsBase.h"
#include "match/NetplayHooks.h"
#include "netplay/IMatchForNetplay.h"
#include "netplay/MatchHubListener.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

// Turns each hub call into one short string, so comparing a single vector checks which events
// arrived, in what order and with what values. The pointers and the remaining numbers are dropped
// and therefore go unchecked.
struct Listener : Networking::IMatchHubListener {
    std::vector<std::string> heard;
    void OnHubEnergyChanged(Networking::NetworkCharacter*, std::uint8_t energy, int) override {
        heard.push_back("energy " + std::to_string(energy));
    }
    void OnHubHealthChanged(Networking::NetworkCharacter*, std::uint16_t health, int) override {
        heard.push_back("health " + std::to_string(health));
    }
    void OnHubHealthStateChange(Networking::NetworkCharacter*, Character::HealthState state) override {
        // The cast is needed because to_string takes no scoped enum; the test expects Dead to come
        // out as "state 2".
        heard.push_back("state " + std::to_string(static_cast<int>(state)));
    }
    void OnHubPlayerTeamChanged(Networking::IPlayerData*, std::uint8_t team) override {
        heard.push_back("team " + std::to_string(team));
    }
    void OnHubLocalPlayerTookDamage(Networking::IPlayerData*, Networking::IPlayerData*, std::uint16_t damage,
                                    std::uint8_t, std::uint8_t) override {
        heard.push_back("damage " + std::to_string(damage));
    }
};

class HubListenerTest : public Testing::MatchWorld {
protected:
    void SetUp() override {
        MatchWorld::SetUp();
        InstallNetplayHooks();
    }
    // Raises one event for each method of Listener, every one with its own value, and then one
    // event that Listener has no method for.
    static void RaiseAll() {
        ModeEventsBase::RaiseOnEnergyChange(nullptr, 7, 1);
        ModeEventsBase::RaiseOnHealthChange(nullptr, 80, -20);
        ModeEventsBase::RaiseOnHealthStateChange(nullptr, Character::HealthState::Dead);
        ModeEventsBase::RaiseOnPlayerTeamChanged(nullptr, 2);
        ModeEventsBase::RaiseOnLocalPlayerTookDamage(nullptr, nullptr, 15, 3, 0);
        // Damage to a player in general, not the local one. If it were passed on as local damage,
        // "damage 99" would appear as a sixth entry and the comparison would fail.
        ModeEventsBase::RaiseOnPlayerTookDamage(nullptr, nullptr, 99, 3, 0);
    }
};

TEST_F(HubListenerTest, ASubscribedListenerHearsTheHubUntilItLeaves) {
    Listener first;
    Listener second;
    Networking::IMatchForNetplay::Get().SubscribeHub(first);
    Networking::IMatchForNetplay::Get().SubscribeHub(second);
    RaiseAll();
    const std::vector<std::string> all = {"energy 7", "health 80", "state 2", "team 2", "damage 15"};
    EXPECT_EQ(first.heard, all);

    // Only the first listener leaves, so the second round shows that leaving affects no one else:
    // the first stays at 5 entries while the second reaches 2 * 5 = 10.
    Networking::IMatchForNetplay::Get().UnsubscribeHub(first);
    RaiseAll();
    EXPECT_EQ(first.heard, all);
    EXPECT_EQ(second.heard.size(), 2 * all.size());
    Networking::IMatchForNetplay::Get().UnsubscribeHub(second);
}

TEST_F(HubListenerTest, TheHeroIsReadyWhenItsFlagIsSet) {
    auto* hero = Engine::GameObject::Create("hero")->AddComponent<Character::Hero>();
    Networking::IMatchForNetplay& match = Networking::IMatchForNetplay::Get();
    EXPECT_FALSE(match.HeroIsReady(*hero));
    hero->isReady = true;
    // The same reference is asked again after the flag changed, so the answer has to come from the
    // hero at the time of the call.
    EXPECT_TRUE(match.HeroIsReady(*hero));
}

} // namespace
} // namespace Vorn::Gameplay
