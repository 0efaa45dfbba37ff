#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/input/VirtualInput.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "netplay/NetworkInput.h"
#include "netplay/NetworkSteeringAssist.h"

#include <gtest/gtest.h>

namespace Vorn::Networking {
namespace {

class WalkingPlayer : public INetworkPlayer {
public:
    IPlayerData* Data() const override { return data; }
    bool isLocalPlayer() const override { return true; }
    bool HasCharacter() const override { return character; }
    std::optional<Engine::Vector3> PelvisPosition() const override { return std::nullopt; }
    IPlayerData* data = nullptr;
    bool character = true;
};

class Record : public IPlayerData {
public:
    std::uint8_t ControllerId() const override { return 1; }
    void SetControllerId(std::uint8_t) override {}
    bool IsBot() const override { return false; }
};

class SteeringAssistTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A camera looking along world +X: the stick's up is +X and its right is -Z.
        auto* camera = Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
        camera->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
        player.data = &record;
        input = Engine::GameObject::Create("LocalPlayer")->AddComponent<NetworkInput>();
        input->Setup(&player);
        input->OnStartLocalPlayer();
        assist = input->steering();
        ASSERT_NE(assist, nullptr);
    }
    void TearDown() override { Engine::VirtualInput::Reset(); }

    static void ExpectNear(const Engine::Vector3& a, const Engine::Vector3& b) {
        EXPECT_NEAR(a.x, b.x, 1e-5f);
        EXPECT_NEAR(a.y, b.y, 1e-5f);
        EXPECT_NEAR(a.z, b.z, 1e-5f);
    }

    Engine::Testing::EngineScope engine;
    Record record;
    WalkingPlayer player;
    NetworkInput* input = nullptr;
    NetworkSteeringAssist* assist = nullptr;
};

TEST_F(SteeringAssistTest, SticksTurnIntoCameraRelativeWorldDirections) {
    const struct {
        float h, v;
        Engine::Vector3 direction;
    } table[] = {
        {0.0f, 1.0f, {1, 0, 0}},
        {1.0f, 0.0f, {0, 0, -1}},
        {0.0f, -0.5f, {-0.5f, 0, 0}},                 // the ease-in-out curve keeps the middle
        {0.25f, 0.0f, {0, 0, -0.15625f}},             // and flattens small deflections: 3t^2 - 2t^3
        {1.0f, 1.0f, {0.70710677f, 0, -0.70710677f}}, // longer than 1: normalised
    };
    for (const auto& row : table) {
        Engine::VirtualInput::SetAxis("horizontal", row.h);
        Engine::VirtualInput::SetAxis("vertical", row.v);
        assist->UpdateInput();
        ExpectNear(assist->direction, row.direction);
        ExpectNear(assist->inputDirection, row.direction);
    }
    Engine::VirtualInput::SetAxis("aim_horizontal", 0.25f);
    Engine::VirtualInput::SetAxis("aim_vertical", 0.0f);
    assist->UpdateInput();
    ExpectNear(assist->aimDirection, {0, 0, -0.25f}); // no curve on the aim stick
}

TEST_F(SteeringAssistTest, WithoutACharacterTheDirectionsStay) {
    Engine::VirtualInput::SetAxis("vertical", 1.0f);
    assist->UpdateInput();
    player.character = false;
    Engine::VirtualInput::SetAxis("vertical", -1.0f);
    assist->UpdateInput();
    ExpectNear(assist->direction, {1, 0, 0});
}

} // namespace
} // namespace Vorn::Networking
