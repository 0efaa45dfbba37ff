// vorn-client in a window on a private Xvfb display: the local brawl against bots runs paced, its frames
// are drawn (the arena's floor fills the lower part of the picture the camera rig frames, the player's own
// hero stands where the camera projects it, its clothing in its team's colour), pictures of chosen frames
// are written to the build folder, and closing the window ends the run cleanly.

#include "apps/vorn-client/tests/DefaultPortHeld.h"
#include "apps/vorn-server/tests/ChildProcess.h"
#include "engine/desktop/tests/DisplayServer.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <sstream>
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

/// A hero as the client reported it beside a screenshot.
struct HeroOnScreen {
    std::string name;
    int team = -1;
    bool local = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Engine::Color clothing;
};

std::vector<HeroOnScreen> HeroesReported(const std::string& out) {
    static constexpr std::string_view kPrefix = "vorn-client: hero ";
    std::vector<HeroOnScreen> heroes;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(kPrefix)) {
            continue;
        }
        std::istringstream words(line.substr(kPrefix.size()));
        HeroOnScreen hero;
        std::string word;
        words >> hero.name >> word >> hero.team >> word;
        hero.local = word == "local";
        if (hero.local) {
            words >> word;
        }
        words >> hero.x0 >> hero.y0 >> hero.x1 >> hero.y1 >> word >> hero.clothing.r >> hero.clothing.g >>
            hero.clothing.b;
        if (words) {
            heroes.push_back(hero);
        }
    }
    return heroes;
}

/// Pixels inside the rectangle that are a shade of `colour` (lit or in shadow): the same hue, not too dark.
int ShadesInside(const Engine::Texture2D& image, const HeroOnScreen& rect, const Engine::Color& colour) {
    if (rect.x1 <= rect.x0 || rect.y1 <= rect.y0) {
        return 0;
    }
    const std::vector<Engine::Color32> pixels = image.GetPixels32();
    const float length = std::sqrt(colour.r * colour.r + colour.g * colour.g + colour.b * colour.b);
    int count = 0;
    for (int y = std::max(0, static_cast<int>(rect.y0));
         y < std::min(image.height(), static_cast<int>(rect.y1)); ++y) {
        for (int x = std::max(0, static_cast<int>(rect.x0));
             x < std::min(image.width(), static_cast<int>(rect.x1)); ++x) {
            const Engine::Color32 p = pixels[static_cast<std::size_t>(y * image.width() + x)];
            const float r = p.r, g = p.g, b = p.b;
            const float size = std::sqrt(r * r + g * g + b * b);
            if (size < 40.0f) {
                continue;
            }
            const float cosine = (r * colour.r + g * colour.g + b * colour.b) / (size * length);
            count += cosine > 0.995f ? 1 : 0;
        }
    }
    return count;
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
    // From a few seconds in, once every hero has spawned and the camera follows the player's own, to later
    // in the match: several frames, since a bot's punch can throw the player's hero out of any one picture.
    // The early ones count on a loaded machine, whose slow frames are each a long step of the match: by
    // frame 360 the bots may have knocked the idle player's hero out.
    const std::vector<int> heroFrames{180, 240, 300, 360, 420, 480, 540};
    std::vector<std::string> heroPictures;
    for (const int frame : heroFrames) {
        heroPictures.push_back(std::string(VORN_SCREENSHOT_DIR) + "/local_brawl_heroes_" +
                               std::to_string(frame) + ".png");
        std::filesystem::remove(heroPictures.back(), error);
    }
    std::filesystem::remove(picture, error);
    std::vector<std::string> arguments{"--backend", "127.0.0.1:" + port, "--local-match",
                                       "brawl",     "--screenshot",      "120:" + picture};
    for (std::size_t i = 0; i < heroFrames.size(); ++i) {
        arguments.push_back("--screenshot");
        arguments.push_back(std::to_string(heroFrames[i]) + ":" + heroPictures[i]);
    }
    ChildProcess client(
        VORN_CLIENT_PROGRAM, arguments,
        {{"XDG_DATA_HOME", (folder / "client").string()}, {"ASAN_OPTIONS", WithoutLeakCheck()}});
    ASSERT_TRUE(client.Started());
    ASSERT_TRUE(WaitFor(
        [&] {
            return client.out.find("screenshot of frame " + std::to_string(heroFrames.back())) !=
                       std::string::npos ||
                   client.ExitCode();
        },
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

    // The heroes reported beside the later picture: the player's own stands where the camera projects its
    // body, and its clothing, in its team's colour (not the material's white), shows there. Under the address
    // sanitizer the windowed match runs several times slower than its frames' clock, and by frame 360 the
    // player's hero may be down and not drawn: the main build judges the picture.
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the heroes' picture is judged in the main build";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the heroes' picture is judged in the main build";
#endif
#endif
    // Each later picture in which the player's own hero is seen is judged; at least one must be.
    int judged = 0;
    int clothed = 0;
    std::string clothing; // the own hero's shades per judged picture, for the failure's message
    int opponentShades = 0;
    bool opponentInside = false;
    std::size_t from = client.out.find("screenshot of frame 120");
    for (std::size_t i = 0; i < heroFrames.size(); ++i) {
        SCOPED_TRACE(heroPictures[i]);
        const std::size_t to = client.out.find("screenshot of frame " + std::to_string(heroFrames[i]), from);
        ASSERT_NE(to, std::string::npos) << client.out;
        const std::vector<HeroOnScreen> heroes = HeroesReported(client.out.substr(from, to - from));
        from = to;
        std::ifstream heroesFile(heroPictures[i], std::ios::binary);
        const std::vector<std::uint8_t> heroesBytes((std::istreambuf_iterator<char>(heroesFile)),
                                                    std::istreambuf_iterator<char>());
        Engine::Texture2D shot(2, 2);
        ASSERT_TRUE(shot.LoadImage(heroesBytes));
        HeroOnScreen whole;
        whole.x1 = static_cast<float>(shot.width());
        whole.y1 = static_cast<float>(shot.height());
        const auto seen = [&whole](const HeroOnScreen& hero) {
            return hero.x0 >= 0 && hero.y0 >= 0 && hero.x1 <= whole.x1 && hero.y1 <= whole.y1;
        };
        // The camera frames the player's own hero from close by, its head above the picture's edge: it
        // counts as seen with a quarter of its box in the picture.
        const auto framed = [&whole](const HeroOnScreen& hero) {
            const float w = std::min(hero.x1, whole.x1) - std::max(hero.x0, 0.0f);
            const float h = std::min(hero.y1, whole.y1) - std::max(hero.y0, 0.0f);
            return w > 0 && h > 0 && 4 * w * h >= (hero.x1 - hero.x0) * (hero.y1 - hero.y0);
        };
        const auto own =
            std::find_if(heroes.begin(), heroes.end(), [](const auto& hero) { return hero.local; });
        if (own == heroes.end() || !framed(*own)) {
            continue;
        }
        ++judged;
        EXPECT_FALSE(own->clothing.r > 0.99f && own->clothing.g > 0.99f && own->clothing.b > 0.99f)
            << "the team colour reached the clothing of " << own->name;
        EXPECT_GT(own->x1 - own->x0, 10.0f) << own->name << " is seen at some size";
        // Its clothing's shades fill its box in at least one of the pictures: in another it may lie
        // behind a bot or half out of the frame.
        const float area = (own->x1 - own->x0) * (own->y1 - own->y0);
        const int shades = ShadesInside(shot, *own, own->clothing);
        clothed += shades > static_cast<int>(area * 0.03f) ? 1 : 0;
        clothing += " " + std::to_string(shades) + " of " + std::to_string(static_cast<int>(area)) + " at " +
                    std::to_string(static_cast<int>(own->x0)) + "," +
                    std::to_string(static_cast<int>(own->y0));
        // That colour is drawn where the own team's heroes stand and hardly anywhere else.
        int inside = 0;
        for (const HeroOnScreen& hero : heroes) {
            if (hero.team == own->team) {
                inside += ShadesInside(shot, hero, own->clothing);
            }
        }
        EXPECT_LT(ShadesInside(shot, whole, own->clothing) - inside, inside / 10 + 1);
        // The other team wears another colour, and the opponents whose whole body is in the picture show it.
        for (const HeroOnScreen& hero : heroes) {
            if (hero.team == own->team) {
                continue;
            }
            EXPECT_GT(std::abs(hero.clothing.r - own->clothing.r) +
                          std::abs(hero.clothing.g - own->clothing.g) +
                          std::abs(hero.clothing.b - own->clothing.b),
                      0.3f)
                << hero.name;
            if (seen(hero)) {
                opponentInside = true;
                opponentShades += ShadesInside(shot, hero, hero.clothing);
            }
        }
    }
    ASSERT_GT(judged, 0) << "the player's own hero in one of the later pictures: " << client.out;
    EXPECT_GT(clothed, 0) << "the player's own hero in its team's colour, shades in its box:" << clothing;
    ASSERT_TRUE(opponentInside) << client.out;
    EXPECT_GT(opponentShades, 30) << "opponents in their team's colour";
}

} // namespace
} // namespace Vorn::Client
