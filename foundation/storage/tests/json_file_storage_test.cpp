#include "engine/core/Application.h"
#include "engine/storage/WorkerTasks.h"
#include "foundation/storage/JsonFileStorage.h"
#include "foundation/storage/SecurePlayerPrefs.h"
#include "foundation/storage/tests/StorageFixture.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

namespace Vorn::Game {
namespace {

using Engine::LogType;
using History = std::map<std::string, std::int64_t>;

class JsonFileStorageTest : public SharedUtility::Testing::StorageTest {
protected:
    void WriteFile(const std::string& name, const std::string& bytes) {
        std::ofstream(folder.Path() + "/" + name, std::ios::binary) << bytes;
    }
    std::string ReadFile(const std::string& name) {
        std::ifstream in(folder.Path() + "/" + name, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    void Frame() {
        Engine::WorkerTasks::WaitIdle();
        Engine::Application::Step(0.02F);
    }
};

TEST_F(JsonFileStorageTest, AnEncipheredSaveOnAWorkerLoadsBackWithItsCallbackOnTheMainThread) {
    const auto mainThread = std::this_thread::get_id();
    {
        JsonFileStorage<History> storage("bots/att_evnts.ejs", true, History{{"a", 1}, {"b", 2}});
        bool saved = false;
        storage.SaveAsync([&] { saved = true; });
        Frame();
        EXPECT_TRUE(saved);
    }
    const std::string file = ReadFile("bots/att_evnts.ejs");
    EXPECT_EQ(SharedUtility::SecurePlayerPrefs::Decrypt(file), R"({"a":1,"b":2})");

    JsonFileStorage<History> storage("bots/att_evnts.ejs", true);
    std::thread::id callbackThread;
    History seen;
    storage.LoadAsync([&] {
        callbackThread = std::this_thread::get_id();
        seen = storage.Value;
    });
    Frame();
    EXPECT_EQ(callbackThread, mainThread);
    EXPECT_EQ(seen, (History{{"a", 1}, {"b", 2}}));
}

TEST_F(JsonFileStorageTest, AMissingFileLoadsNothingAndTheCallbackStillRuns) {
    JsonFileStorage<History> storage("missing.ejs", true, History{{"initial", 1}});
    Engine::Testing::LogCapture log;
    EXPECT_FALSE(storage.Load());
    bool called = false;
    storage.LoadAsync([&] { called = true; });
    Frame();
    EXPECT_TRUE(called);
    EXPECT_EQ(storage.Value, (History{{"initial", 1}}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(JsonFileStorageTest, FileContentsAndWhatLoads) {
    struct Case {
        const char* name;
        std::string bytes;
        bool encrypted;
        bool loads;
        std::size_t exceptions;
    };
    const std::vector<Case> cases = {
        {"plain", R"({"a":1})", false, true, 0},
        {"utf-8 byte-order mark", "\xEF\xBB\xBF{\"a\":1}", false, true, 0},
        {"utf-16 byte-order mark", std::string("\xFF\xFE{\0\"\0a\0\"\0:\0001\0}\0", 16), false, true, 0},
        {"plain json in an enciphered storage", R"({"a":1})", true, true, 1},
        {"empty", "", true, false, 0},
        {"not json", "[1,", false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile("f.json", c.bytes);
        JsonFileStorage<History> storage("f.json", c.encrypted, History{{"initial", 0}});
        Engine::Testing::LogCapture log;
        EXPECT_EQ(storage.Load(), c.loads);
        EXPECT_EQ(storage.Value, (c.loads ? History{{"a", 1}} : History{{"initial", 0}}));
        EXPECT_EQ(log.Messages(LogType::Exception).size(), c.exceptions);
        if (!c.loads && c.exceptions > 0) {
            EXPECT_EQ(log.Messages(LogType::Log), std::vector<std::string>{storage.FullPath});
        }
    }
}

TEST_F(JsonFileStorageTest, SaveWritesPlainUtf8AndCreatesFolders) {
    JsonFileStorage<History> storage("a/b/t_mtch_evnts.ejs", false, History{{"ü", 1}});
    EXPECT_TRUE(storage.Save());
    EXPECT_EQ(ReadFile("a/b/t_mtch_evnts.ejs"), "{\"\xC3\xBC\":1}");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/a/b/t_mtch_evnts.ejs.tmp"));
}

TEST_F(JsonFileStorageTest, AFailedEncipherWritesNothingAndReportsFalse) {
    WriteFile("f.ejs", "old");
    JsonFileStorage<History> storage("f.ejs", true, History{{"a", 1}});
    SharedUtility::SecureCipher::Clear();
    Engine::Testing::LogCapture log;
    EXPECT_FALSE(storage.Save());
    EXPECT_EQ(ReadFile("f.ejs"), "old");
    EXPECT_EQ(log.Messages(LogType::Exception).size(), 1U);
}

TEST_F(JsonFileStorageTest, ASnapshotSaveWritesTheValueAsItWasWhenAsked) {
    JsonFileStorage<History> storage("s.json", false, History{{"a", 1}});
    bool saved = false;
    storage.SaveSnapshotAsync([&] { saved = true; });
    // The owner goes on changing the value while the worker writes.
    storage.Value["b"] = 2;
    Frame();
    EXPECT_TRUE(saved);
    EXPECT_EQ(ReadFile("s.json"), R"({"a":1})");
}

} // namespace
} // namespace Vorn::Game
