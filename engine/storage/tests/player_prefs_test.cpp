#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefsFormat.h"
#include "engine/storage/tests/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace Engine {
namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    PlayerPrefsTest() { Application::SetPersistentDataPath(folder.Path()); }
    ~PlayerPrefsTest() override { PlayerPrefs::SetFileSystem(nullptr); }

    // A process end and start: nothing is saved on the way.
    void Restart() {
        Application::Shutdown();
        Application::SetPersistentDataPath(folder.Path());
    }

    Testing::EngineScope engine;
    Testing::TempFolder folder;
};

TEST_F(PlayerPrefsTest, TypedValuesReadBackAndOtherTypesGiveTheDefault) {
    PlayerPrefs::SetInt("i", -7);
    PlayerPrefs::SetFloat("f", 2.5F);
    PlayerPrefs::SetString("s", "a b\nc");
    EXPECT_EQ(PlayerPrefs::GetInt("i"), -7);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 2.5F);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "a b\nc");
    EXPECT_EQ(PlayerPrefs::GetInt("s", 3), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("i", 1.5F), 1.5F);
    EXPECT_EQ(PlayerPrefs::GetString("f", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetString("missing", "d"), "d");
    EXPECT_TRUE(PlayerPrefs::HasKey("s"));
    PlayerPrefs::DeleteKey("s");
    EXPECT_FALSE(PlayerPrefs::HasKey("s"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("i"));
}

TEST_F(PlayerPrefsTest, OnlySavedWritesSurviveARestart) {
    PlayerPrefs::SetInt("saved", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("unsaved", 2);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("saved"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));
}

TEST_F(PlayerPrefsTest, PauseFocusLossAndQuitSave) {
    const std::vector<std::pair<const char*, void (*)()>> cases = {
        {"pause", [] { Application::SetPaused(true); }},
        {"focus", [] { Application::SetFocused(false); }},
        {"quit", [] { Application::Quit(); }},
    };
    for (const auto& [name, trigger] : cases) {
        SCOPED_TRACE(name);
        PlayerPrefs::SetString("key", name);
        Application::Step(0.02F); // the flusher starts
        trigger();
        Restart();
        EXPECT_EQ(PlayerPrefs::GetString("key"), name);
    }
}

TEST_F(PlayerPrefsTest, AWriteDuringShutdownStillLeavesAFlusherForTheNextRun) {
    PlayerPrefs::SetInt("a", 1);
    Application::Step(0.02F);
    Restart();
    PlayerPrefs::SetInt("a", 2); // a fresh flusher is made for this run
    Application::Step(0.02F);
    Application::SetPaused(true);
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
}

TEST_F(PlayerPrefsTest, ReloadDropsUnsavedWrites) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("a", 2);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

class FailingRename : public PrefsFileSystem {
public:
    bool Rename(const std::string&, const std::string&) override { return false; }
};

TEST_F(PlayerPrefsTest, AnInterruptedSaveLeavesTheOldFileWhole) {
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetFileSystem(std::make_shared<FailingRename>());
    PlayerPrefs::SetInt("a", 2);
    Testing::LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(log.Messages(LogType::Error),
              std::vector<std::string>{"PlayerPrefs: could not save " + PlayerPrefs::FilePath()});
    PlayerPrefs::SetFileSystem(nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

TEST_F(PlayerPrefsTest, AStaleTemporaryFileIsIgnoredAndRemoved) {
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    const std::string temporary = PlayerPrefs::FilePath() + ".tmp";
    std::ofstream(temporary) << "VornPrefs 1\ni 1 2\na4"; // cut off mid-write
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_FALSE(std::filesystem::exists(temporary));
}

TEST_F(PlayerPrefsTest, ACorruptStoreFileIsLoggedAndReadsEmpty) {
    std::ofstream(PlayerPrefs::FilePath()) << "garbage";
    Testing::LogCapture log;
    EXPECT_EQ(PlayerPrefs::GetInt("a", 5), 5);
    EXPECT_EQ(log.Messages(LogType::Error).size(), 1U);
}

TEST(PrefsFormatTest, RoundTripsAndRefusesTruncatedText) {
    const PrefsEntries entries = {
        {"f", 0.1F}, {"i", -2147483647 - 1}, {"s", std::string("x\n\0y", 4)}, {"", std::string()}};
    const std::string text = PrefsFormat::Write(entries);
    EXPECT_EQ(PrefsFormat::Read(text), entries);
    for (std::size_t length = 0; length < text.size(); ++length) {
        const auto cut = PrefsFormat::Read(std::string_view(text).substr(0, length));
        EXPECT_TRUE(!cut || cut->size() < entries.size()) << length;
    }
}

} // namespace
} // namespace Engine
