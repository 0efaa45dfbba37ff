// The trophy flow: the next-item bars of its hierarchy start at the total before the flying trophies, rise
// one per landing, are redrawn for the whole total when the flow stops or ends, and the ready sound plays
// once, only when the first bar fills during the flow.
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "models/InventoryHero.h"
#include "models/UserDataModel.h"
#include "online/containers/Title.h"
#include "online/tests/ManagerFixture.h"
#include "progression/battlepass/BattlePassRegistration.h"
#include "progression/trophyroad/TrophyRoadNextItemSlider.h"
#include "progression/trophyroad/TrophyRoadRegistration.h"
#include "progression/trophyroad/TrophyRoadTrophyParticles.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace Vorn::Game::Menu {
namespace {

/// Counts the ready sounds instead of playing them.
class CountingTrophyParticles : public TrophyRoadTrophyParticles {
    ENGINE_TYPE("Tests.CountingTrophyParticles")
public:
    int readySounds = 0;

protected:
    // Replaces only the last step, so the flag and the fill check that lead to the sound still run
    // as they do in the game.
    void PlayReadyToClaimSfx() override { ++readySounds; }
};

constexpr float FrameSeconds = 1.0f / 60.0f;

class TrophyParticlesTest : public Networking::Testing::ManagerFixture {
protected:
    // The first road item stands at 10 trophies, so the fill of a bar is the total divided by 10
    // until it is full: 7 trophies give 0.7. The root stays inactive until AddFlow, which lets a
    // test add its bars first.
    TrophyParticlesTest() {
        RegisterBattlePassTypes();
        RegisterTrophyRoadTypes();
        lumio = MakeManager();
        Lumio::Shared::Models::TrophyRoad road;
        road.items = {{10, "CO", 100}, {50, "GE", 10}};
        Networking::Title::TrophyRoad().Value = road;
        lumio->User.Data.Value = std::make_shared<Lumio::Shared::Models::UserDataModel>();
        root = Engine::GameObject::Create("Menu");
        root->SetActive(false);
    }

    void SetTotal(std::int32_t trophies) {
        auto hero = std::make_shared<Lumio::Shared::Models::InventoryHero>("h_panda");
        hero->trophy = trophies;
        // The hero list is replaced, not extended, so this one hero's trophies are the player's
        // whole total.
        lumio->Inventory.Heroes.Value = {hero};
    }

    TrophyRoadNextItemSlider* AddBar(const char* name, bool active = true) {
        auto* object = Engine::GameObject::Create(name, root->transform());
        // An inactive bar is there to show that Start finds hidden bars too.
        object->SetActive(active);
        auto* bar = object->AddComponent<TrophyRoadNextItemSlider>();
        // Only the fill image is wired; the tests read nothing but the fill.
        bar->fillSliderImage =
            Engine::GameObject::Create("Fill", object->transform())->AddComponent<Engine::UI::Image>();
        return bar;
    }

    // Call it after the bars have been added: it activates the root and steps one frame, in which
    // the flow collects the bars. A bar added later would not be in its list.
    CountingTrophyParticles* AddFlow() {
        auto* object = Engine::GameObject::Create("Trophies", root->transform());
        auto* flow = object->AddComponent<CountingTrophyParticles>();
        auto* attract = object->AddComponent<Engine::ParticleSystem>();
        // The system's own emission is off and it is stopped, so the particles come from the
        // flow's Play and not from the system running by itself.
        attract->emission().enabled = false;
        attract->Stop();
        attract->main().startLifetime = 1.0f;
        flow->attractParticle = attract;
        root->SetActive(true);
        Engine::Application::Step(FrameSeconds); // Start finds the bars
        return flow;
    }

    Networking::LumioManager* lumio = nullptr;
    Engine::GameObject* root = nullptr;
};

TEST_F(TrophyParticlesTest, BarsStartBeforeTheFlyingTrophiesAndRiseOnePerLanding) {
    SetTotal(12);
    auto* first = AddBar("Bar");
    auto* hidden = AddBar("HiddenBar", false);
    auto* flow = AddFlow();
    ASSERT_EQ(flow->sliders.size(), 2u);

    flow->Play(5, Engine::Vector2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(first->Fill(), 0.7f); // 12 - 5 of 10
    EXPECT_FLOAT_EQ(hidden->Fill(), 0.7f);
    EXPECT_FALSE(flow->readyToClaimSfxTriggered);

    std::vector<float> fills{first->Fill()};
    // The second condition keeps stepping until the first landing has been seen, even if the flow
    // does not report itself as running yet. The limit of 120 frames, two seconds, ends the loop
    // if nothing ever lands.
    for (int frame = 0; frame < 120 && (flow->IsRunning() || fills.size() == 1); ++frame) {
        Engine::Application::Step(FrameSeconds);
        // Only changes are recorded. The fourth and fifth landings take the total to 11 and 12,
        // where the bar is already full, so five trophies give three new values.
        if (first->Fill() != fills.back()) {
            fills.push_back(first->Fill());
        }
    }
    EXPECT_FALSE(flow->IsRunning());
    // One more trophy per landing: 8, 9, then full from 10 on.
    EXPECT_EQ(fills, (std::vector<float>{0.7f, 0.8f, 0.9f, 1.0f}));
    EXPECT_EQ(flow->readySounds, 1);
}

TEST_F(TrophyParticlesTest, TheReadySoundPlaysOnlyWhenTheFirstBarFillsDuringTheFlow) {
    // With 12 and 5 the bar goes from 7 past 10 and sounds. With 20 and 5 it starts at 15, already
    // full, so the flag is set at once. With 6 and 3 it ends at 0.6. Without bars the flag is set
    // from the start.
    const struct {
        const char* name;
        std::int32_t total;
        int count;
        bool withBar;
        int sounds;
    } cases[] = {
        {"fills during the flow", 12, 5, true, 1},
        {"already full before it", 20, 5, true, 0},
        {"never fills", 6, 3, true, 0},
        {"no bars at all", 12, 5, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // From the second case on the root is a new, active object, so it is switched off again
        // before anything is added to it.
        root->SetActive(false);
        SetTotal(c.total);
        if (c.withBar) {
            AddBar("Bar");
        }
        auto* flow = AddFlow();
        flow->Play(c.count, Engine::Vector2(0.0f, 0.0f));
        // Two seconds leave time for the one-second particles to land and the flow to end.
        Engine::Application::StepFor(2.0f, FrameSeconds);
        EXPECT_FALSE(flow->IsRunning());
        EXPECT_EQ(flow->readySounds, c.sounds);
        // The bars and the flow go with the root, so the next case starts with an empty hierarchy
        // and a count of zero.
        Engine::Object::DestroyImmediate(root);
        root = Engine::GameObject::Create("Menu");
    }
}

TEST_F(TrophyParticlesTest, StoppingTheFlowDrawsTheBarsForTheWholeTotal) {
    SetTotal(12);
    auto* bar = AddBar("Bar");
    auto* flow = AddFlow();
    flow->Play(100, Engine::Vector2(0.0f, 0.0f));
    // The negative total of -88 is drawn as an empty bar.
    EXPECT_FLOAT_EQ(bar->Fill(), 0.0f); // 12 - 100: nothing gathered yet
    Engine::Application::Step(FrameSeconds);
    flow->Stop();
    EXPECT_FALSE(flow->IsRunning());
    EXPECT_FLOAT_EQ(bar->Fill(), 1.0f);
    // The bar does become full, but through Stop, which redraws without looking at the sound; only
    // a finished particle can trigger it.
    EXPECT_EQ(flow->readySounds, 0);
}

} // namespace
} // namespace Vorn::Game::Menu
