/*
 * Replaces the match, game UI, menu, history and arena seams with objects that a test scripts
 * through public members. Code under test calls the seam, the installed fake looks at the matching
 * callback or value, and a callback left unset falls back to a fixed default. Each fake holds an
 * InstallScope as its last member, which installs it once the other members exist and resets the
 * seam before they go. Keep one fake per seam alive at a time.
 */
#pragma once
// Fakes of the seams the networking layer declares, for tests that play the layers above it: each answer a
// test sets is given, every other is the stand-in's. A fake installs itself while it lives, so a fixture
// member is installed for its test and gone after it.

#include "netplay/IMatchForNetplay.h"
#include "netplay/MatchHandoffSeams.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Vorn::Networking::Testing {

/// Installs the fake for its lifetime, then restores the stand-in.
template <class Seam>
class InstallScope {
public:
    explicit InstallScope(Seam* fake) { Seam::Install(fake); }
    // Reset takes no argument, so a fake installed earlier does not come back: with two fakes of
    // one seam alive, the end of either takes the other out of use.
    ~InstallScope() { Seam::Reset(); }
    // A copy would call Reset at its own end and uninstall the fake while the original still
    // lives.
    InstallScope(const InstallScope&) = delete;
    InstallScope& operator=(const InstallScope&) = delete;
};

// Members are looked at anew on each call, so a test may set or change them between steps. Methods
// not overridden here keep the answers of NoMatchForNetplay.
class FakeMatchForNetplay : public NoMatchForNetplay {
public:
    FakeMatchForNetplay() : scope_(this) {}

    std::function<std::vector<IPlayerData*>()> records;
    std::function<bool(const std::string&)> onRoster;
    std::function<void(NetworkPlayer&, const InitialPlayerDataSettings&)> spawnPlayerData;
    bool sceneSettings = false;
    std::function<bool(const IHero&)> heroIsReady;
    std::function<void(NetworkCharacter&, std::uint8_t, int)> energyChanged;
    std::function<void(NetworkCharacter&, std::uint16_t, int)> healthChanged;
    std::function<void(NetworkCharacter&, Character::HealthState)> healthStateChanged;
    std::function<void(IPlayerData*, IPlayerData*, int, std::uint8_t, std::uint8_t)> tookDamage;
    std::function<void(IMatchHubListener&)> subscribeHub;
    std::function<void(IMatchHubListener&)> unsubscribeHub;

    // Calling an empty std::function throws std::bad_function_call, so the overrides test their
    // callback first. In this class an unset one gives an empty list, false or no action.
    std::vector<IPlayerData*> Records() override { return records ? records() : std::vector<IPlayerData*>{}; }
    bool IsOnRoster(const std::string& playerId) override { return onRoster && onRoster(playerId); }
    void SpawnPlayerData(NetworkPlayer& player, const InitialPlayerDataSettings& settings) override {
        if (spawnPlayerData) {
            spawnPlayerData(player, settings);
        }
    }
    bool HasSceneSettings() override { return sceneSettings; }
    bool HeroIsReady(const IHero& hero) override { return heroIsReady && heroIsReady(hero); }
    void RaiseOnEnergyChange(NetworkCharacter& character, std::uint8_t energy, int delta) override {
        if (energyChanged) {
            energyChanged(character, energy, delta);
        }
    }
    void RaiseOnHealthChange(NetworkCharacter& character, std::uint16_t health, int delta) override {
        if (healthChanged) {
            healthChanged(character, health, delta);
        }
    }
    void RaiseOnHealthStateChange(NetworkCharacter& character, Character::HealthState state) override {
        if (healthStateChanged) {
            healthStateChanged(character, state);
        }
    }
    void RaiseOnPlayerTookDamage(IPlayerData* aggressor, IPlayerData* victim, int value, std::uint8_t type,
                                 std::uint8_t flags) override {
        if (tookDamage) {
            tookDamage(aggressor, victim, value, type, flags);
        }
    }
    // The fake keeps no list of listeners. A test that wants to raise hub events has to store the
    // listener in subscribeHub and drop it in unsubscribeHub.
    void SubscribeHub(IMatchHubListener& listener) override {
        if (subscribeHub) {
            subscribeHub(listener);
        }
    }
    void UnsubscribeHub(IMatchHubListener& listener) override {
        if (unsubscribeHub) {
            unsubscribeHub(listener);
        }
    }

private:
    // Must stay the last member: it is then built after the callbacks and destroyed before them,
    // so the seam does not point at a fake whose callbacks are already gone.
    InstallScope<IMatchForNetplay> scope_;
};

/// Counts the authority's resets of the input controls.
class FakeClientGameUi : public IClientGameUi {
public:
    FakeClientGameUi() : scope_(this) {}
    void ResetInputControls() override { ++resets; }
    int resets = 0;

private:
    InstallScope<IClientGameUi> scope_;
};

class FakeMatchMenu : public NoMatchMenu {
public:
    FakeMatchMenu() : scope_(this) {}

    std::function<bool()> menuReady;
    std::function<std::vector<std::string>()> selectedModes;
    std::function<bool(const std::string&)> modeDisablesLocalGame;

    // Unset means ready, the opposite of the false that ModeDisablesLocalGame gives. A fake left
    // alone thus plays a ready menu with no selected modes and no mode that blocks the local game.
    bool MenuReady() override { return !menuReady || menuReady(); }
    std::vector<std::string> SelectedModes() override {
        return selectedModes ? selectedModes() : std::vector<std::string>{};
    }
    bool ModeDisablesLocalGame(const std::string& modeId) override {
        return modeDisablesLocalGame && modeDisablesLocalGame(modeId);
    }

private:
    InstallScope<IMatchMenu> scope_;
};

class FakeMatchHistory : public NoMatchHistory {
public:
    FakeMatchHistory() : scope_(this) {}
    int FinishedMatches() override { return finishedMatches; }
    int finishedMatches = 0;

private:
    InstallScope<IMatchHistory> scope_;
};

class FakeLocalMatchArenas : public NoLocalMatchArenas {
public:
    FakeLocalMatchArenas() : scope_(this) {}

    std::function<std::vector<LocalSceneChoice>()> scenes;
    std::function<void(const std::string&)> storeSelectedMode;
    std::function<bool()> startMatchHost;

    // The callback runs again on each call and the list is returned by value, so a caller's list
    // does not change when the test alters its scenes.
    std::vector<LocalSceneChoice> Scenes() override {
        return scenes ? scenes() : std::vector<LocalSceneChoice>{};
    }
    void StoreSelectedMode(const std::string& modeId) override {
        if (storeSelectedMode) {
            storeSelectedMode(modeId);
        }
    }
    // True when unset, so hosting succeeds by default; a callback that returns false plays a
    // failed start.
    bool StartMatchHost() override { return !startMatchHost || startMatchHost(); }

private:
    InstallScope<ILocalMatchArenas> scope_;
};

} // namespace Vorn::Networking::Testing
