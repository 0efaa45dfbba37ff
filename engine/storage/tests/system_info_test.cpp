#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "engine/storage/SystemInfo.h"
#include "engine/storage/tests/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace Engine {
namespace {

class SystemInfoTest : public ::testing::Test {
protected:
    SystemInfoTest() {
        Application::SetPersistentDataPath(folder.Path());
        SystemInfo::SetSealingSecret("machine-a");
    }
    ~SystemInfoTest() override {
        SystemInfo::SetDeviceUniqueIdentifier("");
        SystemInfo::SetSealingSecret("");
    }

    static std::string FileText(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    Testing::EngineScope engine;
    Testing::TempFolder folder;
};

TEST_F(SystemInfoTest, MadeOncePerInstallSealedAndNeverLogged) {
    Testing::LogCapture log;
    const std::string id = SystemInfo::deviceUniqueIdentifier();
    ASSERT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);

    // A restart reads the same id back; the file does not hold it in the clear.
    Application::Shutdown();
    Application::SetPersistentDataPath(folder.Path());
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
    const std::string stored = FileText(SystemInfo::FilePath());
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(stored.find(id), std::string::npos);
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find(id), std::string::npos) << line;
    }

    // Another install makes another id.
    Testing::TempFolder other;
    Application::SetPersistentDataPath(other.Path());
    EXPECT_NE(SystemInfo::deviceUniqueIdentifier(), id);
}

TEST_F(SystemInfoTest, AStoreFromAnotherMachineOrDamagedIsKeptAsideAndANewIdMade) {
    const std::string id = SystemInfo::deviceUniqueIdentifier();
    const std::string sealed = FileText(SystemInfo::FilePath());

    struct Case {
        const char* name;
        std::string secret;
        std::string bytes;
    };
    std::string flipped = sealed;
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x01);
    const Case cases[] = {
        {"copied to another machine", "machine-b", sealed},
        {"one byte changed", "machine-a", flipped},
        {"cut short", "machine-a", sealed.substr(0, sealed.size() - 1)},
        {"empty", "machine-a", ""},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(SystemInfo::FilePath() + ".unreadable");
        {
            std::ofstream file(SystemInfo::FilePath(), std::ios::binary | std::ios::trunc);
            file << c.bytes;
        }
        SystemInfo::SetSealingSecret(c.secret);
        Testing::LogCapture log;
        const std::string made = SystemInfo::deviceUniqueIdentifier();
        EXPECT_EQ(made.size(), 32u) << c.name;
        EXPECT_NE(made, id) << c.name;
        EXPECT_EQ(FileText(SystemInfo::FilePath() + ".unreadable"), c.bytes) << c.name;
        EXPECT_EQ(log.Messages(LogType::Warning).size(), 1u) << c.name;
        EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), made) << c.name;
    }
}

TEST_F(SystemInfoTest, TheRunsOwnIdReplacesTheStoredOneWithoutStoringIt) {
    SystemInfo::SetDeviceUniqueIdentifier("my-device");
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "my-device");
    EXPECT_FALSE(std::filesystem::exists(SystemInfo::FilePath()));
    SystemInfo::SetDeviceUniqueIdentifier("");
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier().size(), 32u);
}

} // namespace
} // namespace Engine
