/*
 * Builds the surroundings for tests of the reward queue. The constructor registers the types,
 * loads the catalog, makes the backend manager and subscribes to two game events; a test then
 * calls MakeMenu for a shell and a queue with scripted stages. As the queue moves, the stages
 * append their names to one list and the event handlers append lines to another, so a test can
 * compare both with the order it expects.
 */
#pragma once
// A menu shell whose reward queue has four scripted stages, a backend manager with the game's catalog, and
// the queue's events recorded.

#include "engine/core/GameObject.h"
#include "foundation/core/GameEvents.h"
#include "menu/MenuManager.h"
#include "menu/MenuRegistration.h"
#include "models/CatalogItem.h"
#include "models/JsonReader.h"
#include "models/SharedCatalog.h"
#include "online/tests/ManagerFixture.h"
#include "progression/rewards/RewardManager.h"
#include "progression/rewards/RewardsRegistration.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace Vorn::Game::Menu::Testing {

/// A stage that passes after `taps` calls of Next (the first comes when it is entered) and logs each call.
class ScriptedStage : public RewardStage {
    ENGINE_TYPE("Tests.ScriptedRewardStage")
public:
    std::string name;
    // With 1 the stage passes as soon as it is entered; with 2 it stays until Next is called once
    // more.
    int taps = 1;
    int calls = 0;
    int hidden = 0;
    std::vector<std::string>* log = nullptr;

    void Next() override {
        ++calls;
        if (log != nullptr) {
            log->push_back(name);
        }
        if (calls >= taps) {
            // Cleared before the hand-over, because NextStage may bring this stage round again
            // before it returns; clearing afterwards would wipe the new count.
            calls = 0;
            Manager()->NextStage();
        }
    }
    void HideStage() override { ++hidden; }
};

inline std::vector<Lumio::Shared::Models::CatalogItem> GameCatalog() {
    // The path is relative, so the tests have to run from the directory that holds assets. A file
    // that cannot be opened leaves the text empty.
    std::ifstream file("assets/backend/catalog.json");
    std::stringstream text;
    text << file.rdbuf();
    std::vector<Lumio::Shared::Models::CatalogItem> items;
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value: a failed
    // parse marks the test as failed, and the list is still returned.
    EXPECT_TRUE(Lumio::Utility::JsonReader::ParseInto(text.str(), items)) << "assets/backend/catalog.json";
    return items;
}

class RewardsFixture : public Networking::Testing::ManagerFixture {
protected:
    RewardsFixture() {
        RegisterMenuTypes();
        RegisterRewardsTypes();
        EXPECT_TRUE(Lumio::Shared::Models::SharedCatalog::Update(GameCatalog()));
        lumio = MakeManager();
        GameEvents::OnRewardGranted.Add(granted);
        GameEvents::OnHeroUnlocked.Add(unlocked);
    }
    ~RewardsFixture() override {
        // The events outlive the fixture and both actions capture this, so one left subscribed
        // would write into a destroyed vector.
        GameEvents::OnRewardGranted.Remove(granted);
        GameEvents::OnHeroUnlocked.Remove(unlocked);
        Engine::Object::DestroyImmediate(lumio->gameObject());
    }

    /// The menu shell with the reward queue; `withStages` false leaves every stage out.
    void MakeMenu(bool withStages = true) {
        auto* menu = Engine::GameObject::Create("Menu");
        // The menu stays inactive while its parts are added and wired, and is switched on last, so
        // activation finds the queue and its stages already in place.
        menu->SetActive(false);
        shell = menu->AddComponent<MenuManager>();
        rewards = Engine::GameObject::Create("Rewards", menu->transform())->AddComponent<RewardManager>();
        if (withStages) {
            chest = AddStage("chest");
            item = AddStage("item");
            bonus = AddStage("bonus");
            summary = AddStage("summary");
            rewards->chest = chest;
            rewards->item = item;
            rewards->bonus = bonus;
            rewards->summary = summary;
        }
        shell->rewardManager = rewards;
        menu->SetActive(true);
    }

    ScriptedStage* AddStage(const std::string& name) {
        // The stage goes under the queue's object, so rewards has to be set before this is called.
        auto* stage = Engine::GameObject::Create(name, rewards->transform())->AddComponent<ScriptedStage>();
        stage->name = name;
        stage->log = &stages;
        return stage;
    }

    Networking::LumioManager* lumio = nullptr;
    MenuManager* shell = nullptr;
    RewardManager* rewards = nullptr;
    ScriptedStage* chest = nullptr;
    ScriptedStage* item = nullptr;
    ScriptedStage* bonus = nullptr;
    ScriptedStage* summary = nullptr;
    std::vector<std::string> stages;
    std::vector<std::string> events;
    // Records the id of the first item only, so a reward needs at least one item, and a grant of
    // three items adds one line.
    Engine::Action<const RewardDescription&> granted{
        [this](const RewardDescription& d) { events.push_back("granted " + d.items.front().id); }};
    Engine::Action<std::string> unlocked{[this](std::string id) { events.push_back("unlocked " + id); }};
};

} // namespace Vorn::Game::Menu::Testing
