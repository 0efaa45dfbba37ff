/*
 * Takes containers backed by PlayerPrefs through loading, saving and destroying, and compares the
 * stored text with the held value. The fixture points the storage at a temporary folder before a
 * test body runs. The third constructor argument decides whether the container loads at once, and
 * tests that watch raises pass false so they can subscribe before calling Load.
 */
#include "engine/core/Testing.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/tests/TempFolder.h"
#include "models/utility/RecordFields.h"
#include "online/containers/PlayerPrefsDataContainer.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Vorn::Networking {
namespace {

using Engine::PlayerPrefs;

struct Endpoint {
    std::string host;
    std::int32_t port = 0;

    // Self is deduced, so one list of fields serves const and mutable objects alike.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("host", self.host);
        visit("port", self.port);
    }
    LUMIO_VISIT_FIELDS
};

class PlayerPrefsContainerTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the folder already exists when its path is set.
    PlayerPrefsContainerTest() { Engine::Application::SetPersistentDataPath(folder.Path()); }

    Engine::Testing::EngineScope engine;
    Engine::Testing::TempFolder folder;
    Engine::Testing::LogCapture capture;
};

TEST_F(PlayerPrefsContainerTest, LoadRaisesOnceWithTheDefaultWhenNothingUsableIsStored) {
    // In order: no key, an empty text, broken JSON, and valid JSON whose second element is no
    // number.
    const char* const stored[] = {nullptr, "", "{not json", "[1,\"two\"]"};
    for (const char* text : stored) {
        SCOPED_TRACE(text == nullptr ? "absent" : text);
        PlayerPrefs::DeleteAll();
        if (text != nullptr) {
            PlayerPrefs::SetString("tokens", text);
        }
        PlayerPrefsDataContainer<std::vector<std::int64_t>> container("tokens", {5}, false);
        int raises = 0;
        container.AddListener(Engine::Action<>([&raises] { ++raises; }), ShouldRaise::False);
        EXPECT_EQ(container.Load(), std::vector<std::int64_t>{5});
        EXPECT_EQ(raises, 1);
    }
    // The absent and the empty text pass silently; the two that cannot be read log one error
    // apiece.
    EXPECT_EQ(capture.Messages(Engine::LogType::Error).size(), 2U);
}

TEST_F(PlayerPrefsContainerTest, SavedValueLoadsBackAndSavingDoesNotRaise) {
    PlayerPrefsDataContainer<std::vector<std::int64_t>> container("tokens", {}, false);
    container.UpdateValue({1, 2, 3});
    int raises = 0;
    container.AddListener(Engine::Action<>([&raises] { ++raises; }), ShouldRaise::False);
    container.Save();
    EXPECT_EQ(raises, 0);
    EXPECT_EQ(PlayerPrefs::GetString("tokens"), "[1,2,3]");

    PlayerPrefsDataContainer<std::vector<std::int64_t>> loaded("tokens", {}, true);
    EXPECT_EQ(loaded.Value, (std::vector<std::int64_t>{1, 2, 3}));
    // Loading inside the constructor counts as an update, though no listener can be there yet to
    // hear it.
    EXPECT_EQ(loaded.UpdateCount, 1U);
}

TEST_F(PlayerPrefsContainerTest, NullValueDeletesTheKeyAndLoadsAsTheDefault) {
    PlayerPrefs::SetString("lumio_connection", R"({"host":"a","port":1})");
    PlayerPrefsDataContainer<std::shared_ptr<Endpoint>> container("lumio_connection", nullptr, true);
    ASSERT_NE(container.Value, nullptr);
    EXPECT_EQ(container.Value->host, "a");

    // Saving null removes the key instead of writing a text for it, so the next Load finds nothing
    // and returns the null default.
    container.UpdateValue(nullptr);
    container.Save();
    EXPECT_FALSE(PlayerPrefs::HasKey("lumio_connection"));
    EXPECT_EQ(container.Load(), nullptr);
    EXPECT_FALSE(container.HasNonDefaultValue());
}

TEST_F(PlayerPrefsContainerTest, DestroySavesThenEmpties) {
    PlayerPrefsDataContainer<std::int32_t> container("count", 0, false);
    container.UpdateValue(42);
    container.Destroy();
    // The stored 42 shows that saving comes before emptying; the other way round the 42 would be
    // lost.
    EXPECT_EQ(PlayerPrefs::GetString("count"), "42");
    EXPECT_EQ(container.Value, 0);
}

} // namespace
} // namespace Vorn::Networking
