/*
 * Plays a brawl match on its arena and checks that looks, hero renderers, following pieces and
 * paint splats show what the active preset holds for their team. Each test calls StartMatch first,
 * because the expected values are read through the arena's team graphics manager. They are looked
 * up rather than written out, so the tests do not depend on which preset is active. Refresh
 * handlers sit in a static list shared between tests, which is why teardown clears it.
 */
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "foundation/gameplay/PooledGameObject.h"
#include "foundation/gameplay/TemplatePoolExtended.h"
#include "paint/presentation/SplatLooks.h"
#include "paint/presentation/SplatVisualizer.h"
#include "presentation/camera/FollowHeroBone.h"
#include "presentation/team/HeroSetTeamGraphicsProperties.h"
#include "presentation/team/PlayerRendererComponents.h"
#include "presentation/team/TeamGraphicSwaps.h"
#include "presentation/team/tests/TeamLooksMatchWorld.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Testing {
namespace {

using LookType = Character::TeamGraphics::ReferenceType;

/// Notes each of its refreshes in a shared list, so the order of a whole refresh shows.
class NotedLook : public TeamGraphic {
    ENGINE_TYPE("Vorn.Gameplay.Testing.NotedLook")
public:
    LookType ReferenceType() const override { return LookType::Localized; }
    // Ignores the request: this look stays Localized, and the test reads nothing but its
    // refreshes.
    void SetReferenceType(LookType) override {}
    void Refresh() override {
        if (notes != nullptr) {
            notes->push_back(gameObject()->name());
        }
    }
    // Borrowed from the test that sets it; while it is null a refresh leaves no note.
    std::vector<std::string>* notes = nullptr;
};

class TeamLooksMatchTest : public TeamLooksMatchWorld {
protected:
    void TearDown() override {
        // Handlers capture locals of the test body, which are gone by now, so they are removed
        // before the world is taken down and could raise the event again.
        TeamColorManager::OnRefresh.Clear();
        TeamLooksMatchWorld::TearDown();
    }

    /// A look made as a scene would make it: set up first, then created (registering and refreshing).
    template <class T, class Setup>
    T* Look(const std::string& name, Setup&& setup) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        // Kept inactive while it is built, so the look does not start with its id and team still
        // unset.
        object->SetActive(false);
        // The drawing component goes on before the look. The setups never assign image or rend,
        // yet the tests read them, so the look has to find its target on its own object. NotedLook
        // draws nothing and needs none.
        if constexpr (std::is_same_v<T, TeamRendererSwapMaterial>) {
            object->AddComponent<Engine::MeshRenderer>();
        } else if constexpr (!std::is_same_v<T, NotedLook>) {
            object->AddComponent<Engine::UI::Image>();
        }
        T* look = object->AddComponent<T>();
        setup(*look);
        object->SetActive(true);
        return look;
    }

    // The local team is left out, so a Localized answer follows the local player's team at the
    // moment of the call, while an Exact one stays the same through a move.
    static Engine::Color ColorOf(const std::string& id, std::uint8_t team, LookType type) {
        return Preset().colors.Get(id, team, type);
    }
    static std::shared_ptr<Engine::Material> MaterialOf(const std::string& id, std::uint8_t team) {
        const Engine::Ref<Engine::MaterialAsset> asset =
            Preset().materials.Get(id, team, LookType::Localized);
        // Gives null when the preset has no such material, so a caller comparing two results
        // should also check that one is not null.
        return asset ? asset->GetMaterial() : nullptr;
    }
};

TEST_F(TeamLooksMatchTest,
       TheLocalPlayersMoveReappliesEveryLookThenRaisesOnRefreshOnceAndOthersMovesNothing) {
    StartMatch();
    std::vector<std::string> notes;
    // Writes into the same list as the noted looks, so the list shows the handler's place after
    // them.
    TeamColorManager::OnRefresh.Add([&] { notes.push_back("refresh"); });
    // Team 2's looks: the opponents' while the local player is on team 1, then the local side's.
    auto* localized = Look<TeamGraphicSwapColor>("localized", [](TeamGraphicSwapColor& look) {
        look.color = {"player_status_ui_hp_fill", LookType::Localized};
        look.teamIndex = 2;
    });
    auto* exact = Look<TeamGraphicSwapColor>("exact", [](TeamGraphicSwapColor& look) {
        look.color = {"player_status_ui_hp_fill", LookType::Exact};
        look.teamIndex = 2;
    });
    auto* material = Look<TeamRendererSwapMaterial>("material", [](TeamRendererSwapMaterial& look) {
        look.material = {"splat", LookType::Localized};
        look.teamIndex = 2;
    });
    for (const char* name : {"first", "second"}) {
        Look<NotedLook>(name, [&](NotedLook& look) { look.notes = &notes; });
    }
    EXPECT_EQ(notes, (std::vector<std::string>{"first", "second"})) << "each shows its item as it is created";
    // Both are read as Exact, so the names stay right after the local player changes team. The
    // assertion below keeps the later comparisons from passing on two equal colours.
    const Engine::Color opponents = ColorOf("player_status_ui_hp_fill", 2, LookType::Exact);
    const Engine::Color localSide = ColorOf("player_status_ui_hp_fill", 1, LookType::Exact);
    ASSERT_NE(opponents, localSide);
    EXPECT_EQ(localized->image->color(), opponents);
    EXPECT_EQ(exact->image->color(), opponents);
    const std::shared_ptr<Engine::Material> opponentsPaint = material->rend->sharedMaterial();
    ASSERT_NE(opponentsPaint, nullptr);

    // Drops the notes made at creation, so what follows comes from the moves alone.
    notes.clear();
    other->SetTeamID(1);
    Step();
    EXPECT_TRUE(notes.empty()) << "another player's move touches no look";

    // The other player goes back to team 2 before the local player joins it. Both changes fall in
    // one frame, and the list must still show a single pass.
    other->SetTeamID(2);
    local->SetTeamID(2);
    Step();
    // Exact equality covers three things: the looks refresh in creation order, none refreshes
    // twice, and the handler runs once after them.
    EXPECT_EQ(notes, (std::vector<std::string>{"first", "second", "refresh"}));
    EXPECT_EQ(localized->image->color(), localSide) << "team 2 is now the local side";
    EXPECT_EQ(exact->image->color(), opponents) << "an exact look keeps team 2's item";
    // Looked up after the move: team 2 is now the local team, so the same call that would have
    // given the opponents' material gives the local side's.
    EXPECT_EQ(material->rend->sharedMaterial(), MaterialOf("splat", 2)) << "the local side's paint";
    EXPECT_NE(material->rend->sharedMaterial(), opponentsPaint);
}

TEST_F(TeamLooksMatchTest, SettingALooksReferenceTypeReappliesItAtOnce) {
    StartMatch();
    auto* look = Look<TeamGraphicSwapColor>("look", [](TeamGraphicSwapColor& made) {
        made.color = {"player_status_ui_hp_fill", LookType::Localized};
        made.teamIndex = 1;
    });
    EXPECT_EQ(look->image->color(), ColorOf("player_status_ui_hp_fill", 1, LookType::Localized));
    // The team changes along with the type because team 1 is the local team and shows the local
    // item under either type; a switch of type alone would leave the colour as it was. No frame is
    // stepped before the check, so the setter itself must reapply.
    look->teamIndex = 2;
    look->SetReferenceType(LookType::Exact);
    EXPECT_EQ(look->image->color(), ColorOf("player_status_ui_hp_fill", 2, LookType::Exact));
}

TEST_F(TeamLooksMatchTest, AHeroPresetOfTwoMaterialReferencesLeavesItsRendererOfThreeWithTwoTeamMaterials) {
    StartMatch();
    for (PlayerData* record : {local, other}) {
        SCOPED_TRACE(record->PlayerID());
        Character::Hero* hero = HeroOf(record);
        Engine::GameObject* body = Engine::GameObject::Create("body");
        // Nothing given to the component below names a player, so its place under the hero is what
        // ties it to a team.
        body->transform()->SetParent(hero->transform());
        auto* renderer = body->AddComponent<Engine::MeshRenderer>();
        const auto plain = Engine::Material::Create("plain", nullptr);
        // Three slots against two references: the renderer must end with a list of two, so the old
        // list is replaced as a whole and no plain material stays in the third slot.
        renderer->SetSharedMaterials({plain, plain, plain});
        auto* tint = body->AddComponent<HeroSetTeamGraphicsProperties>();
        tint->materials.push_back(
            {renderer, {{"splat", LookType::Localized}, {"paint_bullet", LookType::Localized}}});
        // A Ref turns false once its object is destroyed, which lets the test see the component go
        // without touching a dangling pointer.
        const Engine::Ref<HeroSetTeamGraphicsProperties> held(tint);
        Step();
        Step();
        EXPECT_FALSE(held) << "applied once, then gone";
        const std::uint8_t team = record->TeamID();
        EXPECT_EQ(renderer->sharedMaterials(),
                  (std::vector<std::shared_ptr<Engine::Material>>{MaterialOf("splat", team),
                                                                  MaterialOf("paint_bullet", team)}));
    }
    // Shows that the two heroes were checked against different materials, so one team's material
    // on both would have failed above.
    EXPECT_NE(MaterialOf("splat", local->TeamID()), MaterialOf("splat", other->TeamID()));
}

TEST_F(TeamLooksMatchTest, SetScaleDropsADestroyedFollowerAndSnapsTheOthersOntoTheirTargetsAtOnce) {
    StartMatch();
    Character::Hero* hero = HeroOf(local);
    Engine::GameObject* holder = Engine::GameObject::Create("renderers");
    holder->transform()->SetParent(hero->transform());
    auto* pieces = holder->AddComponent<PlayerRendererComponents>();
    std::vector<FollowHeroBone*> followers;
    for (const char* name : {"ring", "name", "arrow"}) {
        Engine::GameObject* piece = Engine::GameObject::Create(name);
        piece->transform()->SetParent(holder->transform());
        auto* follower = piece->AddComponent<FollowHeroBone>();
        follower->SetTarget(hero->transform());
        // An interpolating follower would otherwise approach its target over several frames, which
        // makes the immediate snap visible.
        follower->interpolate = true;
        followers.push_back(follower);
    }
    Step();
    // The test does not fill this list; the component has gathered the three followers under it by
    // now.
    ASSERT_EQ(pieces->followBones.size(), 3u);
    // The middle follower goes, leaving its pointer dangling in the test's own list; the loops
    // below therefore name entries 0 and 2 only.
    Engine::Object::DestroyImmediate(followers[1]->gameObject());
    for (FollowHeroBone* follower : {followers[0], followers[2]}) {
        // Moved 40 units away, far beyond the tolerance, so a follower that was not snapped cannot
        // pass.
        follower->transform()->SetPosition(hero->transform()->position() +
                                           Engine::Vector3(40.0f, 0.0f, 0.0f));
    }
    pieces->SetScale(2.0f);
    EXPECT_EQ(holder->transform()->localScale(), Engine::Vector3(2.0f, 2.0f, 2.0f));
    ASSERT_EQ(pieces->followBones.size(), 2u);
    for (FollowHeroBone* follower : {followers[0], followers[2]}) {
        // Computed after SetScale, so a change the call makes to offsetScale is part of the goal.
        // No frame is stepped in between.
        const Engine::Vector3 goal =
            follower->Target()->position() + follower->offset * follower->offsetScale;
        EXPECT_LT((follower->transform()->position() - goal).Magnitude(), 1e-4f)
            << follower->gameObject()->name();
    }
}

TEST_F(TeamLooksMatchTest, ASplatOfEachTeamTakesThatTeamsMaterialOnTheClient) {
    StartMatch();
    // Declared outside the loop because the pooled objects are given raw pointers to the pools.
    // Growing the vector moves the owning pointers, not the pools, so earlier addresses stay
    // valid.
    std::vector<std::unique_ptr<TemplatePoolExtended<PooledGameObject>>> pools;
    for (const std::uint8_t team : {std::uint8_t{2}, std::uint8_t{1}}) {
        SCOPED_TRACE(static_cast<int>(team));
        Engine::GameObject* object = Engine::GameObject::Create("splat");
        auto* splat = object->AddComponent<Presentation::SplatVisualizer>();
        auto* pooled = object->AddComponent<PooledGameObject>();
        pools.push_back(std::make_unique<TemplatePoolExtended<PooledGameObject>>(nullptr));
        pooled->SetPool(pools.back().get());
        auto* look = object->AddComponent<Presentation::SplatRenderer>();
        // The visualizer, its look and the renderer are wired by hand, since the object is built
        // in code and not from a prefab.
        look->visualizer = splat;
        look->rend = object->AddComponent<Engine::MeshRenderer>();
        splat->components.emplace_back(look);
        object->SetActive(false);
        splat->Visualize(team, {}, Engine::Vector3::up, 1, 0, 1);
        Step();
        // Rules out null first, since a missing material and an unset renderer would compare
        // equal.
        ASSERT_NE(MaterialOf("splat", team), nullptr);
        EXPECT_EQ(look->rend->sharedMaterial(), MaterialOf("splat", team));
    }
    // Without a difference between the teams' materials, the loop would also pass if the team were
    // ignored.
    EXPECT_NE(MaterialOf("splat", 1), MaterialOf("splat", 2));
}

} // namespace
} // namespace Vorn::Gameplay::Testing
