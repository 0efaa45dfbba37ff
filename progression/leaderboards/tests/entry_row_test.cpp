// One board row: rank, name (as written), avatar from the sprite catalogue, the avatar cache or a
// download, the flag only when one exists, the reward picture, and the background colours.
#include "LeaderboardFixture.h"
#include "engine/core/ScriptableObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "lumio/client/Leaderboards.h"
#include "menu/SpriteContainer.h"
#include "menu/SpriteProvider.h"
#include "menu/toolkit/FlagIsoImage.h"
#include "menu/toolkit/SimpleSpriteContainer.h"
#include "progression/leaderboards/LeaderboardEntryVisualizer.h"
#include "ui/localization/LocalizedUIText.h"

#include <gtest/gtest.h>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Vorn::Game::Menu::Testing {
namespace {

using Lumio::Shared::Queries::LeaderboardDescription;
using Lumio::Shared::Queries::LeaderboardEntry;

// The name matters for flags: the flag container is given a sprite named "de", and the row with
// the country "de" finds it. Elsewhere the tests compare the sprite pointers.
std::shared_ptr<Engine::Sprite> MakeSprite(const std::string& name) {
    auto sprite = Engine::Sprite::Create(Engine::Texture2D::Create(2, 2));
    sprite->SetName(name);
    return sprite;
}

// Packs text with the client's own encoder, so the row has to decode the values just as it would
// those of a real description.
std::vector<std::byte> Text(std::string_view text) {
    return Lumio::Client::Modules::Leaderboards::EncodeString(text).Value();
}

// Builds an entry as a board would return it. The rank counts from zero, and both rank and score
// may be missing. A key given twice keeps its last value.
LeaderboardEntry RowEntry(const std::string& id, std::optional<std::int32_t> rank, std::optional<float> score,
                          std::vector<std::pair<std::string, std::vector<std::byte>>> description) {
    LeaderboardEntry entry;
    entry.entityId = id;
    entry.rank = rank;
    entry.score = score;
    // The optional has to hold a map before the loop writes through it.
    entry.desctiption = LeaderboardDescription{};
    for (auto& [key, value] : description) {
        entry.desctiption->insert_or_assign(key, value);
    }
    return entry;
}

// A single row wired by hand with its texts, images, sprite catalogue and flags. The catalogue
// knows one costume and one chest, and the flag container one country, so any other id exercises
// the not-found path.
class EntryRowTest : public LeaderboardFixture {
protected:
    EntryRowTest() {
        auto* sprites = Engine::ScriptableObject::CreateInstance<SpriteContainer>();
        sprites->spriteList.push_back(SpriteIdPair{"cos_panda_02", panda});
        sprites->spriteList.push_back(SpriteIdPair{"c_golden", chest});
        provider = Engine::GameObject::Create("Providers")->AddComponent<SpriteProvider>();
        provider->containers.emplace_back(sprites);
        flags = Engine::ScriptableObject::CreateInstance<SimpleSpriteContainer>();
        flags->sprites = {MakeSprite("de")};

        auto* list = Engine::GameObject::Create("List");
        // Placed before the row so that the row has index 1 in its list, which is what earns it
        // the alternate colour.
        Engine::GameObject::Create("First", list->transform());
        auto* object = Engine::GameObject::Create("Row", list->transform());
        row = object->AddComponent<LeaderboardEntryVisualizer>();
        row->defaultAvatar = fallback;
        row->altColor = Engine::Color(0, 0, 1, 1);
        row->localPlayerColor = Engine::Color(0, 1, 0, 1);
        row->backgroundImage = object->AddComponent<Engine::UI::Image>();
        row->rankText = Child<UI::LocalizedUIText>("Rank");
        row->playerName = Child<UI::LocalizedUIText>("Name");
        row->scoreText = Child<UI::LocalizedUIText>("Score");
        row->avatarImage = Child<Engine::UI::Image>("Avatar");
        row->rewardImage = Child<Engine::UI::Image>("Reward");
        auto* flag = Child<FlagIsoImage>("Flag");
        flag->image = flag->gameObject()->AddComponent<Engine::UI::Image>();
        flag->container = flags;
        row->flagImage = flag;
        Engine::Application::Step(0.02f);
    }

    // Makes a child of the row with the wanted component. A localized text also needs a Label to
    // write into; the constexpr test keeps that line out of the image types, which have no text
    // member to assign.
    template <class T>
    T* Child(const std::string& name) {
        auto* made = Engine::GameObject::Create(name, row->transform())->AddComponent<T>();
        if constexpr (std::is_same_v<T, UI::LocalizedUIText>) {
            made->text = made->gameObject()->template AddComponent<Engine::UI::Label>();
        }
        return made;
    }
    std::string Shown(const Engine::Ref<UI::LocalizedText>& text) { return text.Get()->GetTextValue(); }
    // Hands out the pointer itself, so comparing it with panda, chest or fallback checks for the
    // very same sprite and not an equal-looking one.
    const std::shared_ptr<Engine::Sprite>& Avatar() { return row->avatarImage.Get()->sprite(); }
    bool FlagShown() { return row->flagImage.Get()->gameObject()->activeSelf(); }

    // These initialisers run before the constructor body, which already puts panda and chest into
    // the catalogue.
    std::shared_ptr<Engine::Sprite> panda = MakeSprite("panda");
    std::shared_ptr<Engine::Sprite> chest = MakeSprite("chest");
    std::shared_ptr<Engine::Sprite> fallback = MakeSprite("default");
    SpriteProvider* provider = nullptr;
    SimpleSpriteContainer* flags = nullptr;
    LeaderboardEntryVisualizer* row = nullptr;
};

// Ranks are shown one higher than stored, so 0 reads "1" and 41 reads "42"; a missing rank reads
// "-" and a missing score "---". The short keys n and a take the place of name and avatar, which
// are still read when the short ones are absent.
TEST_F(EntryRowTest, RankNameScoreAndTheOlderKeys) {
    struct Case {
        const char* name;
        LeaderboardEntry entry;
        std::string rank, shownName, score;
        bool flag;
    };
    const std::vector<Case> cases{
        {"new keys",
         RowEntry("B", 0, 120, {{"n", Text("Bea")}, {"a", Text("cos_panda_02")}, {"cc", Text("de")}}), "1",
         "Bea", "120", true},
        {"older keys", RowEntry("C", 41, 7, {{"name", Text("Cid")}, {"avatar", Text("cos_panda_02")}}), "42",
         "Cid", "7", false},
        {"new keys win", RowEntry("D", 2, 5, {{"name", Text("Old")}, {"n", Text("New")}}), "3", "New", "5",
         false},
        {"no rank, no score", RowEntry("E", std::nullopt, std::nullopt, {{"n", Text("Eve")}}), "-", "Eve",
         "---", false},
        {"a flag that does not exist", RowEntry("F", 1, 1, {{"n", Text("Fay")}, {"cc", Text("zz")}}), "2",
         "Fay", "1", false},
        {"markup in a name", RowEntry("G", 1, 1, {{"n", Text("<color=red>Gus")}}), "2",
         Engine::UI::RichText::Literal("<color=red>Gus"), "1", false},
    };
    // One row serves all cases in turn, as in a recycled list, so the second case also proves that
    // the flag shown by the first is switched off again.
    for (const Case& c : cases) {
        row->Visualize(c.entry, nullptr);
        EXPECT_EQ(Shown(row->rankText), c.rank) << c.name;
        EXPECT_EQ(Shown(row->playerName), c.shownName) << c.name;
        EXPECT_EQ(Shown(row->scoreText), c.score) << c.name;
        EXPECT_EQ(FlagShown(), c.flag) << c.name;
    }
    // If the escaping left this text unchanged, the markup case above would pass without showing
    // anything.
    EXPECT_NE(Engine::UI::RichText::Literal("<color=red>Gus"), "<color=red>Gus") << "the name is escaped";
}

TEST_F(EntryRowTest, AvatarsFromTheCatalogueTheCacheOrADownload) {
    row->Visualize(RowEntry("B", 0, 1, {{"a", Text("cos_panda_02")}}), nullptr);
    EXPECT_EQ(Avatar(), panda) << "a costume id shows its sprite";
    // A started download leaves the queue, so the queue alone would miss it; the running one is
    // added to the count.
    EXPECT_EQ(client->QueuedAvatarCount() + (client->IsDownloading() ? 1 : 0), 0u) << "without a download";

    const std::string cached = "https://pics.example/cached.png";
    const auto picture = MakeSprite("cached");
    // Put in by hand under the full address, the key by which the row looks a picture up.
    client->CachedAvatars[cached] = picture;
    row->Visualize(RowEntry("C", 1, 1, {{"a", Text(cached)}}), nullptr);
    EXPECT_EQ(Avatar(), picture);
    EXPECT_FALSE(client->IsDownloading());

    // An address not downloaded yet: the default meanwhile and one download, also when asked again.
    const std::string fresh = "https://127.0.0.1:1/fresh.png";
    // Takes the single download slot first. fresh then has to wait in the queue, where a second
    // entry for it would show up in the count.
    row->SetAvatar("https://127.0.0.1:1/other.png");
    row->SetAvatar(fresh);
    row->SetAvatar(fresh);
    EXPECT_EQ(Avatar(), fallback);
    EXPECT_EQ(row->CurrentAvatar(), fresh);
    EXPECT_EQ(client->QueuedAvatarCount(), 1u) << "other in flight, fresh queued once";

    // The row was still waiting for fresh; an entry without an avatar must fall back to the
    // default.
    row->Visualize(RowEntry("D", 1, 1, {{"n", Text("Dan")}}), nullptr);
    EXPECT_EQ(Avatar(), fallback) << "no avatar";
}

TEST_F(EntryRowTest, RewardPictureBackgroundAndReset) {
    row->SetReward("c_golden");
    EXPECT_TRUE(row->rewardImage.Get()->gameObject()->activeSelf());
    EXPECT_EQ(row->rewardImage.Get()->sprite(), chest);
    // Runs after a chest was shown, so an empty or unknown id has to hide the old picture and not
    // just leave it unset.
    for (const char* missing : {"", "c_unknown"}) {
        row->SetReward(missing);
        EXPECT_FALSE(row->rewardImage.Get()->gameObject()->activeSelf()) << missing;
    }

    // The row is the second of its list: odd places take the alternate colour, the player always its own.
    row->Visualize(RowEntry("B", 3, 1, {{"n", Text("Bea")}}), nullptr);
    EXPECT_EQ(row->backgroundImage.Get()->color(), row->altColor);
    // Same rank and same place in the list as the row before; the entity id "P1" alone makes the
    // difference, and the player's colour wins over the alternate one.
    row->Visualize(RowEntry("P1", 3, 1, {{"n", Text("Me")}}), nullptr);
    EXPECT_EQ(row->backgroundImage.Get()->color(), row->localPlayerColor);

    // Shows the chest again, since the loop above left it hidden and the reset would have nothing
    // to undo.
    row->SetReward("c_golden");
    row->ResetUI();
    EXPECT_EQ(Shown(row->rankText), "");
    // A reset row reads "0" here, while a visualized entry without a score reads "---".
    EXPECT_EQ(Shown(row->scoreText), "0");
    EXPECT_EQ(Avatar(), fallback);
    EXPECT_FALSE(FlagShown());
    EXPECT_FALSE(row->rewardImage.Get()->gameObject()->activeSelf());
    EXPECT_EQ(row->backgroundImage.Get()->color(), row->defaultColor);

    // No entry means no row: the whole object is switched off, not just its contents.
    row->Visualize(std::nullopt, nullptr);
    EXPECT_FALSE(row->gameObject()->activeSelf());
}

// The name comes before the broken value and is kept. The country comes after it and stays empty
// although its bytes are good, and the whole reading logs a single error.
TEST(EntryReadTest, AnUndecodableValueEndsTheReading) {
    Engine::Testing::LogCapture log;
    LeaderboardEntry entry;
    entry.entityId = "X";
    entry.desctiption = LeaderboardDescription{};
    entry.desctiption->insert_or_assign("n", Text("Xia"));
    entry.desctiption->insert_or_assign("a", std::vector<std::byte>{std::byte{0xFF}});
    entry.desctiption->insert_or_assign("cc", Text("de"));
    const auto shown = LeaderboardEntryVisualizer::Read(entry);
    EXPECT_EQ(shown.name, "Xia");
    EXPECT_EQ(shown.avatar, "");
    EXPECT_EQ(shown.country, "");
    EXPECT_EQ(log.Messages(Engine::LogType::Error).size(), 1u);
    // An entry without any description must read as empty fields.
    entry.desctiption.reset();
    EXPECT_EQ(LeaderboardEntryVisualizer::Read(entry).name, "");
}

} // namespace
} // namespace Vorn::Game::Menu::Testing
