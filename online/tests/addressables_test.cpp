/*
 * Drives the content preload from title data to finished download and checks what it publishes on
 * the way. A test usually makes a manager, raises content settings as JSON, and steps engine
 * frames until the preload's finished flag is set or a time limit passes. Meanwhile the fixture's
 * listeners record each raise of the task list, each download badge value and each completed task,
 * and the assertions read those records. Two parameterised suites reuse the fixture for loader
 * failures and for the badge limit. Title data, content settings and event lists are process-wide,
 * so the fixture sets or clears them around each test.
 */
#include "engine/assets/ContentBundles.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/core/Time.h"
#include "engine/storage/tests/TempFolder.h"
#include "foundation/core/GameEvents.h"
#include "online/AddressablesManager.h"
#include "online/containers/Title.h"
#include "ui/NotificationTagManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Vorn::Networking {
namespace {

using Tasks = std::vector<AddressableDownloadTask>;
using UI::NotificationTag;
using UI::NotificationTagManager;

// The preload over the game's own content folder, with a cache of its own per test and a slow copy so
// that a download spans several polls.
class AddressablesTest : public ::testing::Test {
protected:
    // The content settings of the stand-in backend's title data, which the game's content folder serves.
    static std::string ShippedSettings() {
        // The path is relative, so the tests have to run from the directory that contains assets.
        // A missing file or key throws from the JSON library instead of giving empty settings.
        std::ifstream file("assets/backend/title_data.json");
        const auto titleData = nlohmann::json::parse(file);
        return titleData.at("settings_addressables").dump();
    }
    // Has to be declared before GameSettings, which points into this string. Being const, the
    // string cannot reallocate and leave that pointer dangling.
    const std::string shipped = ShippedSettings();
    const char* GameSettings = shipped.c_str();

    AddressablesTest() {
        Engine::Application::SetPersistentDataPath(folder.Path());
        Engine::ContentBundles::SetContentRoot("assets/Content");
        Engine::ContentBundles::SetCacheRoot(folder.Path() + "/cache");
        Engine::ContentBundles::SetBytesPerFrame(1);
        NotificationTagManager::OnNotificationTagUpdated += badgeListener;
        Game::GameEvents::OnAddressablesDownloaded += downloadedListener;
    }
    ~AddressablesTest() override {
        // The events are static while the listeners are members that capture this, so a
        // subscription left behind would call into a destroyed test.
        NotificationTagManager::OnNotificationTagUpdated -= badgeListener;
        Game::GameEvents::OnAddressablesDownloaded -= downloadedListener;
        Title::Destroy();
    }

    // The manager belongs to its engine object, so the returned pointer is only good until the
    // engine shuts down. The listener is added without an initial raise, which means raises holds
    // only the updates that come later.
    AddressablesManager* MakeManager() {
        auto* manager = Engine::GameObject::Create("Content")->AddComponent<AddressablesManager>();
        manager->DownloadTasks.AddListener(
            Engine::Action<const Tasks&>([this](const Tasks& tasks) {
                raises.push_back({Engine::Time::realtimeSinceStartup(), tasks});
            }),
            ShouldRaise::False);
        return manager;
    }

    static void RaiseSettings(const char* json) {
        ASSERT_TRUE(Title::Settings::Addressables().UpdateJsonValue(json));
    }

    // Counts engine time, not real time: 0.5 seconds at the default frame is about 50 steps. It
    // returns in silence at the limit, so callers check the flag themselves. If the flag is
    // already set, no frame is stepped.
    static void StepUntil(AddressablesManager* manager, float seconds, float frame = Frame) {
        for (float passed = 0; passed < seconds && !manager->IsPreloadFinished.Value; passed += frame) {
            Engine::Application::Step(frame);
        }
    }

    // The tasks are held by value, so every entry is a snapshot that later progress does not
    // change.
    struct Raise {
        float realtime;
        Tasks tasks;
    };

    // Can be used as a default argument further up because default arguments are resolved once the
    // class is complete.
    static constexpr float Frame = 0.01f;
    Engine::Testing::EngineScope engine;
    Engine::Testing::LogCapture log;
    Engine::Testing::TempFolder folder;
    std::vector<Raise> raises;
    std::vector<std::int32_t> badges;
    std::vector<AddressableDownloadTask> downloaded;
    Engine::Action<NotificationTag, std::int32_t> badgeListener{
        [this](NotificationTag tag, std::int32_t value) {
            // The event covers every notification tag; only the download one matters here.
            if (tag == NotificationTag::DownloadTasks) {
                badges.push_back(value);
            }
        }};
    Engine::Action<const AddressableDownloadTask&> downloadedListener{
        [this](const AddressableDownloadTask& task) { downloaded.push_back(task); }};
};

TEST_F(AddressablesTest, PreloadDownloadsWithThrottledProgressAndTheBadge) {
    AddressablesManager* manager = MakeManager();
    // Drops whatever was reported while the manager was being made, so that the exact sequence
    // checked below comes from the preload alone.
    badges.clear();
    RaiseSettings(GameSettings);
    StepUntil(manager, 5.0f);

    ASSERT_TRUE(manager->IsPreloadFinished.Value);
    // One task stands for the whole preload, although it covers more than one bundle.
    ASSERT_EQ(manager->DownloadTasks.Value.size(), 1u);
    const AddressableDownloadTask& task = manager->DownloadTasks.Value[0];
    EXPECT_FLOAT_EQ(task.percentComplete, 1.0f);
    EXPECT_EQ(task.size, 155); // both bundles' files, as the catalog lists them
    EXPECT_GT(task.endUtc, 0);
    EXPECT_GE(task.endUtc, task.startUtc);
    ASSERT_EQ(downloaded.size(), 1u);
    // The event hands over the task with its end time already filled in.
    EXPECT_EQ(downloaded[0].endUtc, task.endUtc);

    // Appended at 0, then progress no more often than every poll, the last one reporting done.
    ASSERT_GE(raises.size(), 2u);
    EXPECT_FLOAT_EQ(raises.front().tasks.at(0).percentComplete, 0.0f);
    for (std::size_t i = 1; i < raises.size(); ++i) {
        // The small tolerance absorbs float rounding in the difference of two time stamps.
        EXPECT_GE(raises[i].realtime - raises[i - 1].realtime,
                  AddressablesManager::ProgressPollSeconds - 1e-4f)
            << "raise " << i;
    }
    // Several progress raises happen while the badge is 1, and none of them may report it again: 1
    // at the start, 0 at the end.
    EXPECT_EQ(badges, (std::vector<std::int32_t>{1, 0}));
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());

    // A later title-data raise starts nothing.
    raises.clear();
    RaiseSettings(GameSettings);
    StepUntil(manager, 0.5f);
    EXPECT_FALSE(manager->IsPreloadRunning());
    EXPECT_TRUE(raises.empty());
    EXPECT_EQ(downloaded.size(), 1u);
}

// A bundle of many files copied one per frame: progress moves every frame, the list hears of it per poll.
TEST_F(AddressablesTest, ProgressIsPublishedAtMostOncePerPoll) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(folder.Path()) / "content";
    // Thirty files of ten bytes make a 300-byte bundle, so progress has many small steps to go
    // through.
    nlohmann::json files = nlohmann::json::array();
    for (int i = 0; i < 30; ++i) {
        const std::string name = "part" + std::to_string(i) + ".txt";
        fs::create_directories(root / "big");
        std::ofstream(root / "big" / name) << "0123456789";
        files.push_back({{"name", name}, {"size", 10}});
    }
    const nlohmann::json catalog = {
        {"bundles",
         nlohmann::json::array({{{"name", "big"}, {"address", "{ContentRoot}/big"}, {"files", files}}})},
        {"assets", nlohmann::json::array({{{"key", "Big"}, {"bundle", "big"}, {"file", "part0.txt"}}})}};
    // The temporary stream closes at the end of the statement, so the catalog is completely on
    // disk before the loader reads it.
    std::ofstream(root / "catalog.json") << catalog.dump();
    // Replaces the root chosen by the fixture, and has to happen before the settings are raised,
    // since that starts the preload.
    Engine::ContentBundles::SetContentRoot(root.string());

    AddressablesManager* manager = MakeManager();
    // No properties are given, because the address above uses only the {ContentRoot} placeholder,
    // which the loader fills in itself.
    RaiseSettings(R"({"preloadKeys": ["Big"]})");
    StepUntil(manager, 5.0f);
    ASSERT_TRUE(manager->IsPreloadFinished.Value);
    ASSERT_GE(raises.size(), 4u); // appended, at least two polls of progress, done
    for (std::size_t i = 1; i < raises.size(); ++i) {
        EXPECT_GE(raises[i].realtime - raises[i - 1].realtime,
                  AddressablesManager::ProgressPollSeconds - 1e-4f)
            << "raise " << i;
        // The comparison is strict: a raise that repeats the previous progress fails the test.
        EXPECT_GT(raises[i].tasks.at(0).percentComplete, raises[i - 1].tasks.at(0).percentComplete);
    }
    EXPECT_FLOAT_EQ(raises.back().tasks.at(0).percentComplete, 1.0f);
}

TEST_F(AddressablesTest, EverythingCachedFinishesWithoutTaskEventOrBadge) {
    {
        AddressablesManager* first = MakeManager();
        RaiseSettings(GameSettings);
        StepUntil(first, 5.0f);
        ASSERT_TRUE(first->IsPreloadFinished.Value);
    }
    Engine::Application::Shutdown(); // a restart: the cache folder stays
    Title::Destroy();
    // The records of the first run are dropped, so the checks at the end concern the second
    // manager only.
    raises.clear();
    badges.clear();
    downloaded.clear();
    Engine::ContentBundles::SetContentRoot("assets/Content");
    // The same cache folder as in the first run, which is why the second preload finds its files
    // there.
    Engine::ContentBundles::SetCacheRoot(folder.Path() + "/cache");

    // The settings arrive before the manager exists, so it cannot learn of them from a raise and
    // has to look at the fetched title data when it wakes.
    RaiseSettings(GameSettings);
    Title::IsFetched = true; // already there when the manager wakes
    AddressablesManager* manager = MakeManager();
    StepUntil(manager, 2.0f);
    EXPECT_TRUE(manager->IsPreloadFinished.Value);
    EXPECT_TRUE(manager->DownloadTasks.Value.empty());
    EXPECT_TRUE(raises.empty());
    EXPECT_TRUE(downloaded.empty());
    // A report of 0 is allowed; the badge just may not have been switched on.
    EXPECT_EQ(std::count(badges.begin(), badges.end(), 1), 0);
    EXPECT_EQ(NotificationTagManager::GetValue(NotificationTag::DownloadTasks), 0);
}

TEST_F(AddressablesTest, TitleDataWithoutContentSettingsStartsNothing) {
    Title::IsFetched = true;
    AddressablesManager* manager = MakeManager();
    StepUntil(manager, 0.5f);
    // Missing content settings are not an error, but they do not count as a finished preload
    // either. The flag stays false, so the full half second is stepped.
    EXPECT_FALSE(manager->IsPreloadRunning());
    EXPECT_FALSE(manager->IsPreloadFinished.Value);
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
}

TEST_F(AddressablesTest, RaisesWhileRunningStartOnePreload) {
    AddressablesManager* manager = MakeManager();
    RaiseSettings(GameSettings);
    Engine::Application::Step(Frame);
    // One frame after the first raise the copy is still under way, so this raise meets a running
    // preload. A second start would show as another task or another download event.
    RaiseSettings(GameSettings);
    StepUntil(manager, 5.0f);
    EXPECT_TRUE(manager->IsPreloadFinished.Value);
    EXPECT_EQ(manager->DownloadTasks.Value.size(), 1u);
    EXPECT_EQ(downloaded.size(), 1u);
}

TEST_F(AddressablesTest, InitialDelayHoldsTheCatalogBack) {
    AddressablesManager* manager = MakeManager();
    RaiseSettings(R"({"initDelayMS": 300, "preloadKeys": ["Containers/MenuSprites.asset"],
                      "androidProperties": {"Platform": "Android"}})");
    // 0.25 seconds is still inside the 300 ms delay, so no task may have been added yet. The next
    // call steps through the rest of the delay and the download.
    StepUntil(manager, 0.25f);
    EXPECT_TRUE(manager->DownloadTasks.Value.empty());
    StepUntil(manager, 5.0f);
    EXPECT_TRUE(manager->IsPreloadFinished.Value);
    EXPECT_EQ(manager->DownloadTasks.Value.size(), 1u);
}

// The error text is looked for anywhere in the logged line, so it only needs to name the stage
// that failed.
struct FailureCase {
    const char* name;
    const char* settings;
    const char* error;
};

class AddressablesFailureTest : public AddressablesTest, public ::testing::WithParamInterface<FailureCase> {};

// Loader failures end the preload for the life of the object; a property cannot lead outside the folder.
TEST_P(AddressablesFailureTest, LoaderErrorEndsThePreloadWithTheFlagFalse) {
    AddressablesManager* manager = MakeManager();
    RaiseSettings(GetParam().settings);
    StepUntil(manager, 1.0f);
    EXPECT_FALSE(manager->IsPreloadFinished.Value);
    const auto errors = log.Messages(Engine::LogType::Error);
    // Exactly one line: the stage that fails reports it and no later stage adds another.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(GetParam().error), std::string::npos) << errors[0];
    EXPECT_TRUE(manager->DownloadTasks.Value.empty());

    // These settings work in the other tests, so a flag that stays false shows that the earlier
    // failure is final for this manager.
    RaiseSettings(GameSettings); // no retries
    StepUntil(manager, 1.0f);
    EXPECT_FALSE(manager->IsPreloadFinished.Value);
    EXPECT_TRUE(downloaded.empty());
}

// The two cases stop at different stages: an unknown key when the download size is asked for, a
// remote content root at the catalog. Both come before a task is added, which is why the list
// stays empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddressablesFailureTest,
    ::testing::Values(
        FailureCase{"UnknownKey",
                    R"({"preloadKeys": ["Missing"], "androidProperties": {"Platform": "Android"}})",
                    "Content preload, download size: "},
        FailureCase{"RemoteCatalogRoot", R"({"preloadKeys": ["Containers/MenuSprites.asset"],
                                              "androidProperties": {"ContentRoot": "http://example.org"}})",
                    "Content preload, catalog: "}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// An address that a title-data property would lead out of the content folder is refused by the loader:
// the download fails, which ends its task and the preload all the same.
TEST_F(AddressablesTest, PropertyLeadingOutOfTheFolderFailsTheDownloadOnly) {
    AddressablesManager* manager = MakeManager();
    RaiseSettings(
        R"({"preloadKeys": ["Containers/MenuSprites.asset"], "androidProperties": {"Platform": "../.."}})");
    StepUntil(manager, 2.0f);
    // Finished means that the preload ended, not that it succeeded. A failed download shows in its
    // task, which has an end time but progress below 1.
    EXPECT_TRUE(manager->IsPreloadFinished.Value);
    ASSERT_EQ(manager->DownloadTasks.Value.size(), 1u);
    EXPECT_LT(manager->DownloadTasks.Value[0].percentComplete, 1.0f);
    EXPECT_GT(manager->DownloadTasks.Value[0].endUtc, 0);
    const auto errors = log.Messages(Engine::LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    EXPECT_EQ(errors[0].rfind("Content preload, download: ", 0), 0u) << errors[0];
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/cache/menu-sprites/MenuSprites.json"));
}

struct BadgeCase {
    const char* name;
    std::vector<float> progress;
    std::int32_t badge;
};

class AddressablesBadgeTest : public AddressablesTest, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(AddressablesBadgeTest, BadgeShowsWhileATaskIsBelowDone) {
    AddressablesManager* manager = MakeManager();
    Tasks tasks;
    for (float progress : GetParam().progress) {
        tasks.push_back({progress, 10, 1, 0});
    }
    // The list is set directly with no preload running, so the badge follows from the list alone.
    manager->DownloadTasks.UpdateValue(tasks);
    EXPECT_EQ(NotificationTagManager::GetValue(NotificationTag::DownloadTasks, -1), GetParam().badge);
}

// The limit lies between 0.9998, which still shows the badge, and 0.9999, which counts as done.
// With {1.0, 0.3} the second task alone keeps it on.
INSTANTIATE_TEST_SUITE_P(Cases, AddressablesBadgeTest,
                         ::testing::Values(BadgeCase{"None", {}, 0}, BadgeCase{"Running", {0.5f}, 1},
                                           BadgeCase{"AlmostDone", {0.9999f}, 0},
                                           BadgeCase{"JustBelow", {0.9998f}, 1},
                                           BadgeCase{"OneOfTwoRunning", {1.0f, 0.3f}, 1}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(AddressablesTest, ClearFinishedTasksKeepsWhatIsNotDone) {
    AddressablesManager* manager = MakeManager();
    // The sizes 1, 2 and 3 tell the tasks apart. Clearing has a looser limit than the badge: 0.999
    // is removed and 0.998 stays, so only size 2 is left.
    manager->DownloadTasks.UpdateValue({{0.999f, 1, 1, 2}, {0.998f, 2, 1, 2}, {1.0f, 3, 1, 2}});
    raises.clear();
    manager->ClearFinishedTasks();
    ASSERT_EQ(manager->DownloadTasks.Value.size(), 1u);
    EXPECT_EQ(manager->DownloadTasks.Value[0].size, 2);
    EXPECT_EQ(raises.size(), 1u);

    // Nothing is left to remove, so the list must not be raised again.
    manager->ClearFinishedTasks();
    EXPECT_EQ(raises.size(), 1u);
}

} // namespace
} // namespace Vorn::Networking
