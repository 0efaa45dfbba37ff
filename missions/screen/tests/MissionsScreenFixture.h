/*
 * Leads a test through a fixed order: the constructor prepares types and managers, Set writes
 * missions, MakeScreen builds the screen, and Shown and Card read the result. Set writes straight
 * into the container and raises no update, so a test that calls it after MakeScreen has to call
 * Visualize itself.
 */
#pragma once
// The missions screen from its template over a backend manager without a connection and a mission manager
// whose sets the test writes, set up as the menu shell sets its modules up.

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "menu/MenuRegistration.h"
#include "menu/collection/CollectionRegistration.h"
#include "missions/MissionManager.h"
#include "missions/MissionsRegistration.h"
#include "missions/MissionsTitle.h"
#include "missions/screen/MissionsScreenRegistration.h"
#include "missions/screen/MissionsUI.h"
#include "online/tests/ScreenFixture.h"
#include "presentation/IMissionsManager.h"
#include "progression/rewards/RewardsRegistration.h"
#include "progression/store/StoreRegistration.h"

#include <string>
#include <vector>

namespace Vorn::Gameplay::Missions::Testing {

class MissionsScreenFixture : public Networking::Testing::ScreenFixture {
protected:
    using Mission = Lumio::Custom::Mission;

    MissionsScreenFixture() : ScreenFixture({}) {
        // The types are registered before MakeScreen loads the prefab that uses them. The mission
        // manager also has to exist by then, because the screen looks for it during set-up.
        Game::Menu::RegisterMenuTypes();
        Game::Menu::RegisterCollectionTypes();
        Game::Menu::RegisterRewardsTypes();
        Game::Menu::RegisterStoreTypes();
        RegisterMissionsTypes();
        RegisterMissionsScreenTypes();
        MakePopups();
        lumio = MakeManager();
        missions = Engine::GameObject::Create("Missions")->AddComponent<MissionManager>();
    }
    // Shutdown goes first, while the title data and the installed manager are still there for
    // objects being torn down. Both are global, so they are cleared to keep one test's state out
    // of the next.
    ~MissionsScreenFixture() override {
        Engine::Application::Shutdown();
        MissionsTitle::Missions().Destroy();
        IMissionsManager::Install(nullptr);
    }

    // The description key repeats the tracker. Heroes and video keep their defaults, and a test
    // that needs them fills them in.
    static Mission Make(std::int32_t id, const std::string& tracker, std::int32_t progress,
                        std::int32_t target) {
        Mission m;
        m.id = id;
        m.tracker = tracker;
        m.progress = progress;
        m.target = target;
        m.descriptionKey = tracker;
        return m;
    }

    // The key has to be one the manager has a container for, as the result is not tested. The
    // reset time lies ahead of now, so the reset is not yet due when Visualize asks the container
    // to regenerate.
    void Set(const char* key, std::vector<Mission> list) {
        MissionContainer* container = missions->Container(key);
        container->collection.missions = std::move(list);
        container->collection.nextResetUTC = now + 3'600'000;
    }

    MissionsUI* MakeScreen() {
        auto* root =
            Engine::Instantiate(Engine::Resources::Load<Engine::GameObject>("Prefabs/Missions/Missions"));
        screen = root->GetComponent<MissionsUI>();
        screen->SetUp(nullptr);
        return screen;
    }

    /// The active objects of the list's content, in sibling order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        // The list's content is found as the parent of the card template. The template itself is
        // hidden during set-up, so the activeSelf test below leaves it out.
        Engine::Transform* content = screen->template_->transform()->parent();
        for (int i = 0; i < content->childCount(); ++i) {
            Engine::GameObject* child = content->GetChild(i)->gameObject();
            if (child->activeSelf()) {
                names.push_back(child->name());
            }
        }
        return names;
    }

    /// The handed-out card of this tracker, or none.
    MissionVisualizerExtended* Card(const std::string& tracker) const {
        for (const auto& card : screen->visualizerPool->Spawned) {
            if (card && card->Mission() && card->Mission()->tracker == tracker) {
                return card.Get();
            }
        }
        return nullptr;
    }

    Networking::LumioManager* lumio = nullptr;
    MissionManager* missions = nullptr;
    // Null until MakeScreen has run, so Shown and Card can only be used after it.
    MissionsUI* screen = nullptr;
};

} // namespace Vorn::Gameplay::Missions::Testing
