// The headless sprite and video clip providers behave as the menu's: held sprites at once, downloadable
// ones after the placeholder and only while the listener lives, unknown ids with nothing; clips by id. The
// match's stand-in holds the heroes' and costumes' pictures.

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "presentation/ISpriteProvider.h"
#include "presentation/IVideoClipProvider.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Gameplay {
namespace {

// Being a Behaviour, the listener dies with its GameObject, which is how a test makes it vanish in
// mid-load. It keeps each delivery in order, nulls included, so a test can compare the whole
// sequence and not just the last sprite.
class SpriteSink : public Engine::Behaviour, public ISpriteListener {
    ENGINE_TYPE("Tests.SpriteSink")
public:
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) override { given.push_back(std::move(sprite)); }
    std::vector<std::shared_ptr<Engine::Sprite>> given;
};

// Sprites are compared by pointer in most tests, so each one is made once and shared; the name
// matters only where a provider makes its own sprites.
std::shared_ptr<Engine::Sprite> Named(const std::string& name) {
    auto sprite = Engine::Sprite::Create(nullptr, Engine::SpriteRect{0.0f, 0.0f, 1.0f, 1.0f});
    sprite->SetName(name);
    return sprite;
}

class EmoteProvidersTest : public ::testing::Test {
protected:
    // The member initialisers have already run here, so the three sprites exist. The placeholder
    // is held like any other sprite, under the id that the tests pass as the third argument of
    // SetSprite.
    void SetUp() override {
        provider.Hold("LOADING_MED", loading);
        provider.Hold("e_wave", wave);
        provider.Downloadable("e_panda_wave", panda);
        sink = Engine::GameObject::Create("button")->AddComponent<SpriteSink>();
    }

    // Declared first, so the engine is up before the provider and the sprites are made and goes
    // down after them.
    Engine::Testing::EngineScope engine;
    HeadlessSpriteProvider provider;
    std::shared_ptr<Engine::Sprite> loading = Named("LOADING_MED");
    std::shared_ptr<Engine::Sprite> wave = Named("e_wave");
    std::shared_ptr<Engine::Sprite> panda = Named("e_panda_wave");
    // Not owned: the pointer dangles once its GameObject is destroyed.
    SpriteSink* sink = nullptr;
};

TEST_F(EmoteProvidersTest, EachKindOfIdGivesWhatTheMenuWould) {
    // The second list is cumulative, since the sink is not cleared between the two checks. An
    // empty list means SetSprite was never called on the sink, while {nullptr} means it was called
    // once with null.
    const struct {
        const char* id;
        std::vector<std::shared_ptr<Engine::Sprite>> atOnce;
        std::vector<std::shared_ptr<Engine::Sprite>> afterLoads;
    } rows[] = {
        {"", {}, {}},
        {"e_wave", {wave}, {wave}},
        {"e_panda_wave", {loading}, {loading, panda}},
        {"e_unknown", {nullptr}, {nullptr}},
    };
    // The rows share one provider, and a finished load stays held. A second row for e_panda_wave
    // would therefore get the panda at once, without the placeholder.
    for (const auto& row : rows) {
        sink->given.clear();
        provider.SetSprite(*sink, row.id, "LOADING_MED");
        EXPECT_EQ(sink->given, row.atOnce) << row.id;
        provider.FinishLoads();
        EXPECT_EQ(sink->given, row.afterLoads) << row.id;
    }
    EXPECT_EQ(provider.GetSprite("e_panda_wave"), panda) << "held once loaded";
}

TEST_F(EmoteProvidersTest, ALoadArrivingAfterTheListenerIsGoneGivesNothing) {
    provider.SetSprite(*sink, "e_panda_wave", "LOADING_MED");
    // Fetched while the sink is alive; after the destruction below, sink must not be touched, so
    // the check goes through the provider. The load still completes and is kept, though nobody
    // receives it.
    Engine::GameObject* button = sink->gameObject();
    Engine::Object::DestroyImmediate(button);
    provider.FinishLoads();
    EXPECT_EQ(provider.GetSprite("e_panda_wave"), panda);
}

TEST_F(EmoteProvidersTest, TryLoadTellsWhetherASpriteComes) {
    std::vector<std::shared_ptr<Engine::Sprite>> got;
    const auto keep = [&](std::shared_ptr<Engine::Sprite> sprite) { got.push_back(std::move(sprite)); };
    EXPECT_TRUE(provider.TryLoad("e_wave", keep));
    EXPECT_TRUE(provider.TryLoad("e_panda_wave", keep));
    EXPECT_FALSE(provider.TryLoad("", keep));
    EXPECT_FALSE(provider.TryLoad("e_unknown", keep));
    // Four requests have made three callbacks so far, two of them with null. A callback must
    // therefore check its sprite, even though TryLoad also returns the outcome.
    EXPECT_EQ(got, (std::vector<std::shared_ptr<Engine::Sprite>>{wave, nullptr, nullptr}));
    provider.FinishLoads();
    // The last entry was null before the loads finished, so the panda here is a new, late
    // callback.
    EXPECT_EQ(got.back(), panda);
}

// The installed-less provider of a match: heroes' portraits at once, a costume's a frame after the
// placeholder, as a card asking for either sees it (run from the repository root, which holds the list).
TEST_F(EmoteProvidersTest, TheMatchStandInAnswersHeroesAtOnceAndCostumesAFrameAfterThePlaceholder) {
    HeadlessSpriteProvider match = HeadlessSpriteProvider::ForMatch();
    // This provider makes its own sprites, so there are no pointers to compare with and the names
    // stand in for them. The list is read afresh on each call.
    const auto names = [this] {
        std::vector<std::string> shown;
        for (const auto& sprite : sink->given) {
            shown.push_back(sprite != nullptr ? sprite->name() : "null");
        }
        return shown;
    };
    const struct {
        const char* id;
        std::vector<std::string> atOnce;
        std::vector<std::string> nextFrame;
    } rows[] = {
        {"h_panda", {"h_panda"}, {"h_panda"}},
        {"h_shark", {"h_shark"}, {"h_shark"}},
        {"cs_panda_chef", {"LOADING_MED"}, {"LOADING_MED", "cs_panda_chef"}},
        {"cs_wolf_knight", {"LOADING_MED"}, {"LOADING_MED", "cs_wolf_knight"}},
        {"h_unknown", {"null"}, {"null"}},
    };
    for (const auto& row : rows) {
        sink->given.clear();
        match.SetSprite(*sink, row.id, "LOADING_MED");
        EXPECT_EQ(names(), row.atOnce) << row.id;
        // No FinishLoads here: the engine's step alone brings the load. For cs_panda_chef the
        // names go from LOADING_MED to LOADING_MED, cs_panda_chef, and the second step must add
        // nothing.
        Engine::Application::Step(0.02f);
        EXPECT_EQ(names(), row.nextFrame) << row.id;
        Engine::Application::Step(0.02f);
        EXPECT_EQ(names(), row.nextFrame) << row.id << " arrives once";
    }
    EXPECT_NE(match.GetSprite("cs_panda_chef"), nullptr) << "held once loaded";
}

// A provider gone before its scheduled load leaves the load undone (the sanitizer run sees any use of it),
// and a test-made provider loads only when told to.
TEST_F(EmoteProvidersTest, AScheduledLoadGoesWithTheProviderThatAskedForIt) {
    {
        HeadlessSpriteProvider match = HeadlessSpriteProvider::ForMatch();
        match.SetSprite(*sink, "cs_panda_chef", "LOADING_MED");
        HeadlessSpriteProvider assigned = HeadlessSpriteProvider::ForMatch();
        assigned.SetSprite(*sink, "cs_wolf_knight", "LOADING_MED");
        // Replaces a provider whose load is still pending, and that load must go with the old
        // state. The other provider is dropped by the closing brace, so destruction and assignment
        // are both covered before the step.
        assigned = HeadlessSpriteProvider::ForMatch();
    }
    Engine::Application::Step(0.02f);
    // One placeholder from each request; a load that outlived its provider would add a third
    // entry.
    ASSERT_EQ(sink->given.size(), 2u);
    EXPECT_EQ(sink->given.back()->name(), "LOADING_MED");

    sink->given.clear();
    provider.SetSprite(*sink, "e_panda_wave", "LOADING_MED");
    Engine::Application::Step(0.02f);
    EXPECT_EQ(sink->given, (std::vector<std::shared_ptr<Engine::Sprite>>{loading}));
}

TEST(VideoClipProviderTest, ClipsAreFoundByTheirEmoteId) {
    HeadlessVideoClipProvider clips;
    // The properties are given in the order loop, duration, speed, as the checks below read them
    // back.
    clips.Register("e_panda_wave", SharedUtility::AssetReferenceVideoClip("guid-1"), {true, 2.5f, 1.5f});
    ASSERT_TRUE(clips.TryGetReference("e_panda_wave").has_value());
    const auto properties = clips.TryGetProperties("e_panda_wave");
    ASSERT_TRUE(properties.has_value());
    EXPECT_TRUE(properties->loop);
    EXPECT_EQ(properties->duration, 2.5f);
    EXPECT_EQ(properties->speed, 1.5f);
    EXPECT_FALSE(clips.TryGetReference("e_wave").has_value());
    EXPECT_FALSE(clips.TryGetProperties("e_wave").has_value());
}

TEST(VideoClipProviderTest, TheHeadlessProvidersAnswerUntilOthersAreInstalled) {
    HeadlessVideoClipProvider installed;
    installed.Register("e_x", SharedUtility::AssetReferenceVideoClip("guid-2"), {});
    // Install gets the address of a local, so Reset has to run before this test returns. The check
    // in between is an EXPECT, because a failing ASSERT would leave early and skip the Reset.
    IVideoClipProvider::Install(&installed);
    EXPECT_TRUE(IVideoClipProvider::Get().TryGetReference("e_x").has_value());
    IVideoClipProvider::Reset();
    EXPECT_FALSE(IVideoClipProvider::Get().TryGetReference("e_x").has_value());
    // The headless sprite provider holds the HUD's icons and nothing else.
    for (const char* id : {"KNOCK_OUT_ICO", "TROPHY_ICO", "LOADING_MED"}) {
        EXPECT_NE(ISpriteProvider::Get().GetSprite(id), nullptr) << id;
    }
    EXPECT_EQ(ISpriteProvider::Get().GetSprite("e_x"), nullptr);
}

} // namespace
} // namespace Vorn::Gameplay
