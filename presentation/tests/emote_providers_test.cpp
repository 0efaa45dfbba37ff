// The headless sprite and video clip providers behave as the menu's: held sprites at once, downloadable
// ones after the placeholder and only while the listener lives, unknown ids with nothing; clips by id.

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

class SpriteSink : public Engine::Behaviour, public ISpriteListener {
    ENGINE_TYPE("Tests.SpriteSink")
public:
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite) override { given.push_back(std::move(sprite)); }
    std::vector<std::shared_ptr<Engine::Sprite>> given;
};

std::shared_ptr<Engine::Sprite> Named(const std::string& name) {
    auto sprite = Engine::Sprite::Create(nullptr, Engine::SpriteRect{0.0f, 0.0f, 1.0f, 1.0f});
    sprite->SetName(name);
    return sprite;
}

class EmoteProvidersTest : public ::testing::Test {
protected:
    void SetUp() override {
        provider.Hold("LOADING_MED", loading);
        provider.Hold("e_wave", wave);
        provider.Downloadable("e_panda_wave", panda);
        sink = Engine::GameObject::Create("button")->AddComponent<SpriteSink>();
    }

    Engine::Testing::EngineScope engine;
    HeadlessSpriteProvider provider;
    std::shared_ptr<Engine::Sprite> loading = Named("LOADING_MED");
    std::shared_ptr<Engine::Sprite> wave = Named("e_wave");
    std::shared_ptr<Engine::Sprite> panda = Named("e_panda_wave");
    SpriteSink* sink = nullptr;
};

TEST_F(EmoteProvidersTest, EachKindOfIdGivesWhatTheMenuWould) {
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
    EXPECT_EQ(got, (std::vector<std::shared_ptr<Engine::Sprite>>{wave, nullptr, nullptr}));
    provider.FinishLoads();
    EXPECT_EQ(got.back(), panda);
}

TEST(VideoClipProviderTest, ClipsAreFoundByTheirEmoteId) {
    HeadlessVideoClipProvider clips;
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
