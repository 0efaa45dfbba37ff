#pragma once
// The swimming tests' world: the weapons' world with a swimming controller (and an editable settings
// record) in the paint weapon's template, and a baked paint grid of two levels: the floor around the
// origin and a raised deck, 2 m up, standing on a box east of it. Points are made in memory, no resource.

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "hero/Hero.h"
#include "paint/grid/PaintGrid.h"
#include "paint/grid/PaintGridDataCodec.h"
#include "paint/swim/PaintSwim.h"
#include "paint/swim/PaintSwimSettingsProvider.h"
#include "paint/swim/SwimRegistration.h"
#include "paint/weapons/tests/WeaponWorld.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Weapons::Testing {

/// A swimming record the test may change before arming.
class EditableSwimSettings : public PaintSwimSettingsProvider {
    ENGINE_TYPE("Tests.EditableSwimSettings")
public:
    SwimSettings& Edit() { return settings; }
};

/// The unit vector tilted `degrees` from up towards +z.
inline Engine::Vector3 Tilted(float degrees) {
    const float radians = degrees * 0.017453292f;
    return {0.0f, std::cos(radians), std::sin(radians)};
}

/// The angle in degrees between two directions.
inline float Degrees(const Engine::Vector3& a, const Engine::Vector3& b) {
    return Engine::Vector3::Angle(a, b);
}

class SwimWorld : public WeaponWorld {
protected:
    static constexpr float Spacing = 0.5f;
    static constexpr float DeckHeight = 2.0f;

    void SetUp() override {
        WeaponWorld::SetUp();
        RegisterPaintSwimTypes();
        provider = weaponTemplate->AddComponent<EditableSwimSettings>();
        Engine::GameObject* body =
            Engine::GameObject::CreateTemplate("swimming body", weaponTemplate->transform());
        swimTemplate = body->AddComponent<PaintSwim>();
        swimTemplate->settings = provider;
        auto* collider = body->AddComponent<Engine::SphereCollider>();
        swimTemplate->colliders = {collider};

        Engine::GameObject* deck = Engine::GameObject::Create("deck");
        deck->SetLayer(Engine::LayerMask::NameToLayer("Environment"));
        deck->transform()->SetPosition({10.0f, DeckHeight * 0.5f, 0.0f});
        deck->AddComponent<Engine::BoxCollider>()->SetSize({5.0f, DeckHeight, 5.0f});
    }

    SwimSettings& Settings() { return provider->Edit(); }

    /// The floor's points over x, z in [-6, 6] and the deck's over x in [8, 12], z in [-2, 2], every
    /// normal `normal`.
    static Painting::PaintGridData TwoLevels(const Engine::Vector3& normal = Engine::Vector3::up) {
        Painting::PaintGridData data;
        data.spacing = Spacing;
        auto level = [&](float x0, float x1, float z0, float z1, float y) {
            for (float x = x0; x <= x1 + 1e-3f; x += Spacing) {
                for (float z = z0; z <= z1 + 1e-3f; z += Spacing) {
                    data.points.push_back({x, y, z});
                    data.normals.push_back(normal);
                }
            }
        };
        level(-6.0f, 6.0f, -6.0f, 6.0f, 0.0f);
        level(8.0f, 12.0f, -2.0f, 2.0f, DeckHeight);
        data.minPos = {-6.0f, 0.0f, -6.0f};
        data.maxPos = {12.0f, DeckHeight, 6.0f};
        return data;
    }

    /// Installs a grid of `data` as loading its resource would.
    Painting::PaintGrid* Bake(const Painting::PaintGridData& data, const std::string& name = "grid") {
        Painting::PaintGrid* grid = nullptr;
        {
            const Engine::Testing::LogCapture quiet; // no resource: the grid says so
            grid = Engine::GameObject::Create(name)->AddComponent<Painting::PaintGrid>();
        }
        auto loaded = Painting::PaintGrid::Load(Painting::PaintGridDataCodec::Encode(data));
        EXPECT_TRUE(loaded.IsOk());
        grid->OnLoaded(std::move(loaded).Value());
        return grid;
    }
    Painting::PaintGrid* BakeTwoLevels(const Engine::Vector3& normal = Engine::Vector3::up) {
        return Bake(TwoLevels(normal));
    }

    /// Every point of the grid in the team's paint (0: unpainted).
    static void PaintAll(Painting::PaintGrid& grid, std::uint8_t team) {
        for (std::size_t i = 0; i < grid.Data.points.size(); ++i) {
            if (team == 0) {
                grid.teamValues[i] = 0;
            } else {
                grid.SetTeamValue(static_cast<std::int32_t>(i), team);
            }
        }
    }
    static void TagAll(Painting::PaintGrid& grid, Painting::PaintTag tag) {
        for (std::size_t i = 0; i < grid.Data.points.size(); ++i) {
            grid.Data.tags[tag].insert(static_cast<std::int32_t>(i));
        }
    }

    struct Swimmer {
        Character::Hero* hero = nullptr;
        PaintWeapon* weapon = nullptr;
        PaintSwim* swim = nullptr;
    };

    /// An armed, ready hero of the team standing at `feet`, settled for a moment.
    Swimmer Standing(std::uint8_t controller, std::uint8_t team, const Engine::Vector3& feet) {
        Swimmer swimmer;
        swimmer.hero = HeroAt(controller, team, "h_dragon", feet);
        if (swimmer.hero == nullptr) {
            return swimmer;
        }
        swimmer.weapon = ReadyWeapon(swimmer.hero);
        swimmer.swim = swimmer.weapon->GetController<PaintSwim>();
        EXPECT_NE(swimmer.swim, nullptr);
        return swimmer;
    }
    void StepFor(float seconds) {
        const float until = Engine::Time::time() + seconds;
        while (Engine::Time::time() + 1e-4f < until) {
            Step();
        }
    }
    /// Asks every weapon for `state` once the last change is old enough for each.
    void Request(const std::vector<Swimmer*>& swimmers, std::uint16_t state) {
        for (Swimmer* each : swimmers) {
            StepToSinceChange(each->weapon, PaintWeapon::StateChangeInterval + 0.01f);
        }
        for (Swimmer* each : swimmers) {
            EXPECT_TRUE(each->weapon->TrySetState(state));
        }
    }
    /// Steps until every swimmer is in the swimming state (false when one is not within `seconds`).
    bool StepUntilSwimming(const std::vector<Swimmer*>& swimmers, float seconds = 2.0f) {
        return StepUntil(
            [&] {
                for (const Swimmer* each : swimmers) {
                    if (each->swim->State() != &each->swim->Swim()) {
                        return false;
                    }
                }
                return true;
            },
            static_cast<int>(seconds / Frame) + 1);
    }
    /// Holds the jump button down from this frame for a frame and a half.
    static void PressJump(Character::Hero& hero) { hero.Input().Jump.Press(Frame * 1.5f); }

    static Engine::Vector3 Pelvis(const Character::Hero& hero) { return hero.Body.Pelvis.trans->position(); }
    static bool RagdollSimulated(const Character::Hero& hero) {
        return hero.Body.PhysicsParent->gameObject()->activeSelf() && !hero.Body.Pelvis.rigid->isKinematic();
    }

    EditableSwimSettings* provider = nullptr;
    PaintSwim* swimTemplate = nullptr;
};

} // namespace Vorn::Gameplay::Weapons::Testing
