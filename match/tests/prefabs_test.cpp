// Template paths by item id: each kind reads its own folder, with the id whole between folder and suffix.

#include "engine/assets/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/storage/tests/TempFolder.h"
#include "match/Prefabs.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

TEST(PrefabsTest, EachKindLoadsFromItsOwnPath) {
    Engine::Testing::EngineScope engine;
    Engine::Testing::TempFolder folder;
    Engine::RegisterEngineTypes();
    struct Case {
        const char* path; // under the resources root, without ".json"
        std::function<Engine::Transform*(const std::string&)> load;
        const char* id;
    };
    using P = Prefabs;
    const std::vector<Case> cases{
        {"Prefabs/Characters/h_a", &P::GetCharacter<Engine::Transform>, "h_a"},
        {"Prefabs/Characters/DefaultCostumes/h_a", &P::GetCharacterDefaultCostume<Engine::Transform>, "h_a"},
        // The whole hero id, prefix included, goes before the suffix.
        {"Prefabs/Characters/SnapshotEffect/h_a_snapshot", &P::GetCharacterSnapshot<Engine::Transform>,
         "h_a"},
        {"Prefabs/Paint/Weapons/pw_a", &P::GetPaintWeapon<Engine::Transform>, "pw_a"},
        {"Prefabs/Paint/DefaultSkins/pw_a", &P::GetPaintWeaponDefaultSkin<Engine::Transform>, "pw_a"},
        {"Prefabs/Skins/s_a", &P::GetSkin<Engine::Transform>, "s_a"},
        {"Prefabs/Superpowers/super-a", &P::GetSuperpower<Engine::Transform>, "super-a"},
    };
    for (const Case& row : cases) {
        const std::filesystem::path file =
            std::filesystem::path(folder.Path()) / (std::string(row.path) + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << R"({"template": {"name": ")" << row.path << R"("}})";
    }
    Engine::Resources::SetRoot(folder.Path());
    for (const Case& row : cases) {
        SCOPED_TRACE(row.path);
        Engine::Transform* loaded = row.load(row.id);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->gameObject()->name(), row.path);
        // Nothing lies at a neighbour's id.
        EXPECT_EQ(row.load(std::string(row.id) + "x"), nullptr);
    }
    Engine::Resources::SetRoot("assets/Resources");
}

} // namespace
} // namespace Vorn::Gameplay
