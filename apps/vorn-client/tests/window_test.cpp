// vorn-client in a window on a private Xvfb display: the local brawl against bots runs paced, its frames
// are drawn (the arena's floor fills the lower part of the picture the camera rig frames), a picture of a
// chosen frame is written to the build folder, and closing the window ends the run cleanly.

#include "apps/vorn-client/tests/DefaultPortHeld.h"
#include "apps/vorn-server/tests/ChildProcess.h"
#include "engine/desktop/tests/DisplayServer.h"
#include "engine/math/Color32.h"
#include "engine/render/Texture2D.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn::Client {
namespace {

using Server::Testing::Allowance;
using Server::Testing::ChildProcess;
using Server::Testing::WaitFor;

// The system's X and GL libraries, loaded and unloaded by SDL, leave allocations the leak checker cannot
// name once they are gone: a sanitized windowed client is checked for memory errors, not for leaks (the
// headless runs check those).
std::string WithoutLeakCheck() {
    const char* options = std::getenv("ASAN_OPTIONS");
    return options != nullptr && *options != '\0' ? std::string(options) + ":detect_leaks=0"
                                                  : "detect_leaks=0";
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
#ifndef VORN_CLIENT_HAS_WINDOW
        GTEST_SKIP() << "this build has no desktop backend (SDL2 and epoxy were not found)";
#else
        std::string reason;
        if (Engine::Desktop::Testing::DisplayServer::Get(reason) == nullptr) {
            GTEST_SKIP() << "no display for the window tests: " << reason;
        }
        std::random_device seed;
        folder = std::filesystem::temp_directory_path() / ("vorn-client-window-" + std::to_string(seed()));
        std::filesystem::create_directories(folder);
#endif
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
};

TEST_F(WindowTest, ALocalBrawlIsDrawnInAWindowAndEndsWhenTheWindowCloses) {
    const Testing::DefaultPortHeld defaultPort; // by another program: the local match takes another
    ChildProcess backend(LUMIO_BACKEND_PROGRAM, {"--db", (folder / "backend.sqlite").string(), "--port", "0",
                                                 "--bind", "127.0.0.1"});
    ASSERT_TRUE(backend.Started());
    static constexpr std::string_view kListening = "lumio-backend: listening on port ";
    ASSERT_TRUE(WaitFor([&] { return backend.out.find('\n') != std::string::npos || backend.ExitCode(); },
                        Allowance(30), {&backend}))
        << backend.err;
    const auto at = backend.out.find(kListening);
    ASSERT_NE(at, std::string::npos) << backend.out << backend.err;
    const std::string port =
        backend.out.substr(at + kListening.size(), backend.out.find('\n', at) - at - kListening.size());

    std::error_code error;
    std::filesystem::create_directories(VORN_SCREENSHOT_DIR, error);
    const std::string picture = std::string(VORN_SCREENSHOT_DIR) + "/local_brawl.png";
    std::filesystem::remove(picture, error);
    ChildProcess client(
        VORN_CLIENT_PROGRAM,
        {"--backend", "127.0.0.1:" + port, "--local-match", "brawl", "--screenshot", "120:" + picture},
        {{"XDG_DATA_HOME", (folder / "client").string()}, {"ASAN_OPTIONS", WithoutLeakCheck()}});
    ASSERT_TRUE(client.Started());
    ASSERT_TRUE(WaitFor(
        [&] { return client.out.find("screenshot of frame 120") != std::string::npos || client.ExitCode(); },
        Allowance(120), {&client, &backend}))
        << client.out << client.err;
    // The window manager's close: SDL reads the signal as the window being closed.
    client.Signal(SIGTERM);
    ASSERT_TRUE(WaitFor([&] { return client.ExitCode().has_value(); }, Allowance(30), {&client, &backend}))
        << client.out << client.err;
    backend.Signal(SIGTERM);
    WaitFor([&] { return backend.ExitCode().has_value(); }, Allowance(10), {&backend});
    EXPECT_EQ(*client.ExitCode(), 0) << client.out << client.err;
    EXPECT_NE(client.out.find("the window was closed before the match ended"), std::string::npos)
        << client.out;

    std::ifstream file(picture, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    Engine::Texture2D image(2, 2);
    ASSERT_TRUE(image.LoadImage(bytes)) << picture;
    EXPECT_EQ(image.width(), 1280);
    EXPECT_EQ(image.height(), 720);
    // The floor's material (0.55, 0.6, 0.55) under the arena's sun and the sky's ambient light.
    const std::vector<Engine::Color32> pixels = image.GetPixels32();
    int floor = 0;
    int lower = 0;
    for (int y = 0; y < image.height() / 3; ++y) {
        for (int x = 0; x < image.width(); ++x, ++lower) {
            const Engine::Color32 p = pixels[static_cast<std::size_t>(y * image.width() + x)];
            floor += std::abs(p.r - 170) < 16 && std::abs(p.g - 181) < 16 && std::abs(p.b - 165) < 16 ? 1 : 0;
        }
    }
    EXPECT_GT(floor, lower / 2) << "the floor fills the lower third of " << picture;
}

} // namespace
} // namespace Vorn::Client
