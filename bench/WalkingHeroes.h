#pragma once
// Shared by the hero benchmarks: eight heroes of the hero tests' sandbox on the authority, in two rows of
// four 1.5 m apart, walking in slow circles with their stick.

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "hero/tests/HeroSandbox.h"

#include <cmath>
#include <filesystem>
#include <vector>

namespace BenchHeroes {

constexpr int HeroCount = 8;

/// The repository folder holding assets/Resources, from the working folder up; empty when there is none.
inline std::filesystem::path FindRoot() {
    for (auto folder = std::filesystem::current_path(); !folder.empty(); folder = folder.parent_path()) {
        if (std::filesystem::exists(folder / "assets/Resources")) {
            return folder;
        }
        if (folder == folder.parent_path()) {
            break;
        }
    }
    return {};
}

class WalkingArena : public Vorn::Character::Testing::HeroSandbox {
public:
    /// False when the content is missing or a hero did not get ready.
    bool Build() {
        // The sandbox reads assets/ from the working folder.
        const auto root = FindRoot();
        if (root.empty()) {
            return false;
        }
        std::filesystem::current_path(root);
        Engine::Debug::SetConsoleOutput(false);
        SetUp();
        if (heroTemplate == nullptr) {
            return false;
        }
        BeforeHeroes();
        for (int r = 0; r < HeroCount; ++r) {
            Vorn::Character::Testing::SandboxRecord* record = SpawnRecord(static_cast<std::uint8_t>(r + 1));
            Engine::GameObject* object = Engine::Instantiate(heroTemplate);
            object->transform()->SetPosition(
                Engine::Vector3(-2.25f + (r % 4) * 1.5f, 0.0f, r < 4 ? 0.0f : 1.5f));
            auto* character = object->GetComponent<Vorn::Networking::NetworkCharacter>();
            character->IgnoreNetworkInput = true;
            server.Spawn(object);
            character->SetControllerID(record->controllerId);
            heroes.push_back(object->GetComponent<Vorn::Character::Hero>());
        }
        Run(1.0f);
        for (Vorn::Character::Hero* hero : heroes) {
            if (!hero->IsReady()) {
                return false;
            }
        }
        return true;
    }
    ~WalkingArena() override { TearDown(); }

    /// One frame of `seconds` with every stick turned a little further.
    void Walk(float seconds = Step) {
        // Slow circles keep them inside the arena and the stick always held.
        for (std::size_t i = 0; i < heroes.size(); ++i) {
            const float angle = elapsed * 0.5f + static_cast<float>(i);
            heroes[i]->Input().move = Engine::Vector2(std::sin(angle), std::cos(angle));
        }
        elapsed += seconds;
        Frame(seconds);
    }

    std::vector<Vorn::Character::Hero*> heroes;

protected:
    /// Runs once the sandbox is set up, before the heroes are spawned.
    virtual void BeforeHeroes() {}

private:
    void TestBody() override {}
    float elapsed = 0.0f;
};

} // namespace BenchHeroes
