#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "missions/ftue/FTUEManager.h"
#include "missions/ftue/FTUEScenarioPickHero.h"
#include "missions/ftue/FTUEUnlockUI.h"
#include "missions/ftue/FtueRegistration.h"
#include "online/tests/EndToEndFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace Vorn::Gameplay::FTUE {
namespace {

// The first hero's pick against the stand-in backend.
class PickHeroEndToEndTest : public Networking::Testing::EndToEndFixture {
protected:
    PickHeroEndToEndTest() {
        Engine::PlayerPrefs::DeleteAll();
        RegisterFtueTypes();
        StoreEndpoint();
        lumio = MakeSigningInManager("ftue-pick-device");
        EXPECT_TRUE(StepUntil([this] { return lumio->IsReady.Value; }));
        backend->Host().Server().Messages().AddListener<Lumio::Shared::Queries::ChooseInitialHeroRequest>(
            [this](const std::int32_t&, const Lumio::Shared::Queries::ChooseInitialHeroRequest& request) {
                picks.push_back(request.heroId.value_or(""));
            });
    }
    ~PickHeroEndToEndTest() override { Engine::PlayerPrefs::DeleteAll(); }

    /// The pick step and a step that finishes at once, so a pick that goes through ends the steps.
    FTUEScenarioPickHero* MakeSteps() {
        auto* object = Engine::GameObject::Create("FTUE");
        object->SetActive(false);
        auto* pick = object->AddComponent<FTUEScenarioPickHero>();
        auto* unlock = object->AddComponent<FTUEUnlockUI>();
        auto* manager = object->AddComponent<FTUEManager>();
        manager->Scenarios = {Engine::Ref<FTUEScenario>(pick), Engine::Ref<FTUEScenario>(unlock)};
        object->SetActive(true);
        return pick;
    }

    /// The phone's view of the heroes: none unlocked (a new player, or an answer that never arrived).
    void ForgetUnlockedHeroes() {
        auto locked = std::make_shared<Lumio::Shared::Models::InventoryHero>();
        locked->id = "h_shark";
        locked->lvl = -1;
        lumio->Inventory.Heroes.UpdateValue({locked});
    }

    Networking::LumioManager* lumio = nullptr;
    std::vector<std::string> picks;
};

TEST_F(PickHeroEndToEndTest, ARefusedRetryAfterALostAnswerMovesOnWithTheHeroTheBackendGave) {
    // The first pick reached the backend, but its answer was lost: the phone still sees no hero.
    bool answered = false;
    Lumio::Shared::Queries::ChooseInitialHeroRequest first;
    first.heroId = "h_shark";
    lumio->Client.Inventory.ChooseInitialHero.Execute(
        first, [&answered](const Lumio::Shared::Queries::ChooseInitialHeroResponse&) { answered = true; });
    ASSERT_TRUE(StepUntil([&answered] { return answered; }));
    ForgetUnlockedHeroes();

    FTUEManager::Index().SetValue(1);
    FTUEScenarioPickHero* pick = MakeSteps();
    ASSERT_FALSE(pick->IsFinished());
    pick->OnHeroPicked("h_shark"); // the retry is refused: the first hero was already chosen
    EXPECT_TRUE(StepUntil([] { return FTUEManager::Index().Value() == FTUEManager::FTUE_FINISHED_INDEX; }))
        << "the pick reopened instead of reading the inventory";
    EXPECT_EQ(picks, (std::vector<std::string>{"h_shark", "h_shark"}));
}

} // namespace
} // namespace Vorn::Gameplay::FTUE
