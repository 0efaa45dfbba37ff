// The race's progress list: it binds its rows only once every racer has a team, one row per racer of the
// row's team, orders the rows as the standings say, punches a racer that moves up and shows whole
// percents.

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "match/arena/PlayerProgress.h"
#include "match/modes/brawl/BrawlRegistration.h"
#include "match/modes/tests/ModeTestWorld.h"
#include "presentation/hud/GameUI.h"
#include "presentation/hud/PlayerProgressElementUI.h"
#include "presentation/hud/PlayerProgressUI.h"
#include "ui/localization/LocalizedUIText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Hud {
namespace {

class RaceProgressList : public Testing::ModeMatchWorld {
protected:
    void RegisterModeSpawnables() override { RegisterBrawlSpawnables(); }
    void TearDown() override {
        PlayerProgress::List.clear();
        PlayerProgress::OnListUpdated.Clear();
        ModeMatchWorld::TearDown();
    }

    static Vorn::UI::LocalizedUIText* RowText(const char* name, Engine::Transform* parent) {
        auto* object = Engine::GameObject::Create(name, parent);
        auto* text = object->AddComponent<Vorn::UI::LocalizedUIText>();
        text->text = object->AddComponent<Engine::UI::Label>();
        return text;
    }

    /// Racers "a" to "c" on teams 1 to 3 ("c" without a team until told), and a row for each team.
    void Build() {
        LoadArena("BrawlArena");
        Step();
        for (const auto& [id, team] :
             std::vector<std::pair<std::string, std::uint8_t>>{{"a", 1}, {"b", 2}, {"c", 0}}) {
            racers.push_back(Player(id, static_cast<std::uint8_t>(racers.size() + 1), team));
            racers.back()->Data.Set("player_name", id);
        }
        auto* listObject = Engine::GameObject::Create("progress");
        list = listObject->AddComponent<PlayerProgressUI>();
        for (std::uint8_t team = 1; team <= 3; ++team) {
            auto* rowObject = Engine::GameObject::Create("row", listObject->transform());
            auto* row = rowObject->AddComponent<PlayerProgressElementUI>();
            row->targetTeamId = team;
            row->playerNameText = RowText("name", rowObject->transform());
            row->progressText = RowText("progress", rowObject->transform());
            row->positionText = RowText("position", rowObject->transform());
            list->elements.emplace_back(row);
        }
        auto* hud = Engine::GameObject::Create("GameUI")->AddComponent<GameUI>();
        hud->playerProgressUI = list;
        list->SetUp(*hud);
    }

    /// The names of the shown rows in screen order, with their progress texts.
    std::vector<std::string> Screen() const {
        std::vector<std::string> shown;
        Engine::Transform* at = list->transform();
        for (int i = 0; i < at->childCount(); ++i) {
            auto* row = at->GetChild(i)->GetComponent<PlayerProgressElementUI>();
            if (row->gameObject()->activeSelf()) {
                shown.push_back(row->playerNameText->GetTextValue() + " " +
                                row->progressText->GetTextValue());
            }
        }
        return shown;
    }

    void Standings(const std::vector<std::pair<PlayerData*, float>>& order) {
        PlayerProgress::List.clear();
        for (const auto& [racer, progress] : order) {
            PlayerProgress::List.push_back({Engine::Ref<PlayerData>(racer), progress});
        }
        PlayerProgress::OnListUpdated.Invoke();
    }

    std::vector<PlayerData*> racers;
    PlayerProgressUI* list = nullptr;
};

TEST_F(RaceProgressList, TheListWaitsForEveryTeamThenFollowsTheStandings) {
    Build();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(list->TryActivate());
    EXPECT_FALSE(list->IsActive());
    racers[2]->SetTeamID(3);
    ASSERT_TRUE(list->TryActivate());
    EXPECT_EQ(Screen(), (std::vector<std::string>{"a 0%", "b 0%", "c 0%"}));

    Standings({{racers[1], 0.426f}, {racers[0], 0.3f}, {racers[2], 0.1f}});
    EXPECT_EQ(Screen(), (std::vector<std::string>{"b 43%", "a 30%", "c 10%"}));
    const auto rowOf = [&](PlayerData* racer) {
        for (const auto& row : list->elements) {
            if (row->TargetPlayer() == racer) {
                return row.Get();
            }
        }
        return static_cast<PlayerProgressElementUI*>(nullptr);
    };
    // Every row starts as the leader's, so the first standings move nobody up.
    for (PlayerData* racer : racers) {
        EXPECT_FALSE(rowOf(racer)->IsPunching());
    }

    // "c" overtakes both; a change of 0.01 or less keeps the old text.
    Standings({{racers[2], 0.5f}, {racers[1], 0.4305f}, {racers[0], 0.3f}});
    EXPECT_EQ(Screen(), (std::vector<std::string>{"c 50%", "b 43%", "a 30%"}));
    EXPECT_TRUE(rowOf(racers[2])->IsPunching());
    EXPECT_FALSE(rowOf(racers[1])->IsPunching());
    EXPECT_FALSE(rowOf(racers[0])->IsPunching());
    for (int i = 0; i < 9; ++i) {
        Step();
    }
    EXPECT_FALSE(rowOf(racers[2])->IsPunching());

    list->Stop();
    EXPECT_FALSE(list->gameObject()->activeSelf());
    EXPECT_TRUE(Screen().empty());
}

} // namespace
} // namespace Vorn::Gameplay::Hud
