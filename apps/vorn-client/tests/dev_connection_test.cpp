// Developer builds: two vorn-client programs started on an arena whose connection panel connects by itself,
// one with a Host preset, the other with a Client preset to the first over loopback. The host's panel shows
// its transport; the client's shows the connection as it is made, and the host still admits only the players
// its roster names, whatever id the client's panel picked.

#if VORN_CLIENT_HAS_DEVTOOLS

#include "apps/vorn-server/tests/ChildProcess.h"

#include <arpa/inet.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace Vorn::Client {
namespace {

namespace fs = std::filesystem;
using Server::Testing::Allowance;
using Server::Testing::ChildProcess;
using Server::Testing::WaitFor;

constexpr const char* kArena = "CrownArena";

// A UDP port nobody holds right now.
std::uint16_t FreePort() {
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

// The game's content with the arena's gameplay test tool given the connection panel's template, the preset
// and `toolFields`: what a developer's own checkout holds when they set a preset on the arena they start.
void MakeContent(const fs::path& root, const nlohmann::json& preset, const nlohmann::json& toolFields = {}) {
    const fs::path assets = fs::current_path() / "assets";
    fs::create_directories(root / "assets" / "Scenes");
    for (const auto& entry : fs::directory_iterator(assets)) {
        const auto name = entry.path().filename();
        if (name == "Content") {
            // The content loader keeps its reads inside the real folder: a copy, not a link.
            fs::copy(entry.path(), root / "assets" / name, fs::copy_options::recursive);
        } else if (name != "Scenes") {
            fs::create_symlink(entry.path(), root / "assets" / name);
        }
    }
    for (const auto& entry : fs::directory_iterator(assets / "Scenes")) {
        if (entry.path().filename() != std::string(kArena) + ".json") {
            fs::create_symlink(entry.path(), root / "assets" / "Scenes" / entry.path().filename());
        }
    }
    std::ifstream in(assets / "Scenes" / (std::string(kArena) + ".json"));
    nlohmann::json scene = nlohmann::json::parse(in);
    bool found = false;
    for (auto& object : scene["objects"]) {
        if (!object.contains("components")) {
            continue;
        }
        for (auto& component : object["components"]) {
            if (component.value("type", "") == "Vorn.Testing.GameplayTestTool") {
                auto& fields = component["fields"];
                fields["connectionPanelTemplate"] = {{"asset", "Prefabs/Testing/DeveloperConnectionPanel"}};
                fields["autoconnectionPreset"] = preset;
                if (toolFields.is_object()) {
                    fields.update(toolFields);
                }
                found = true;
            }
        }
    }
    ASSERT_TRUE(found) << "the arena carries the gameplay test tool";
    std::ofstream(root / "assets" / "Scenes" / (std::string(kArena) + ".json")) << scene.dump();
}

// Seconds a program runs, longer in CI's sanitized builds, which start and run several times slower.
std::string Seconds(int seconds) {
    return std::to_string(Allowance(seconds).count() / 1000);
}

std::string PlayerIdOf(const std::string& out) {
    static constexpr std::string_view kSignedIn = "vorn-client: signed in as player ";
    const auto at = out.find(kSignedIn);
    if (at == std::string::npos) {
        return {};
    }
    const auto start = at + kSignedIn.size();
    return out.substr(start, out.find_first_of(" \n", start) - start);
}

// The gameplay test tool's line of the mode's limits ("tuned" or "restored"), where it stands in `err`.
struct Limits {
    std::size_t at;
    double wait;
    double preparation;
};
std::optional<Limits> LimitsLogged(const std::string& err, const std::string& what) {
    const std::string head = "GameplayTestTool: mode limits " + what + ": wait ";
    const auto at = err.find(head);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    std::istringstream line(err.substr(at + head.size(), err.find('\n', at) - at - head.size()));
    Limits limits{at, 0.0, 0.0};
    std::string seconds;
    std::string label;
    if (!(line >> limits.wait >> seconds >> label >> limits.preparation)) {
        return std::nullopt;
    }
    return limits;
}

class DevConnectionTest : public ::testing::Test {
protected:
    DevConnectionTest() {
        std::random_device seed;
        folder = fs::temp_directory_path() / ("vorn-client-dev-" + std::to_string(seed()));
        fs::create_directories(folder);
    }
    ~DevConnectionTest() override {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    fs::path folder;
};

TEST_F(DevConnectionTest, AHostPresetHostsAndAClientPresetConnectsButIsAdmittedOnlyByTheRoster) {
    ChildProcess backend(LUMIO_BACKEND_PROGRAM, {"--db", (folder / "backend.sqlite").string(), "--port", "0",
                                                 "--bind", "127.0.0.1"});
    ASSERT_TRUE(backend.Started());
    static constexpr std::string_view kListening = "lumio-backend: listening on port ";
    ASSERT_TRUE(WaitFor([&] { return backend.out.find('\n') != std::string::npos || backend.ExitCode(); },
                        Allowance(30), {&backend}))
        << backend.err;
    const auto at = backend.out.find(kListening);
    ASSERT_NE(at, std::string::npos) << backend.out << backend.err;
    const std::string backendAt =
        "127.0.0.1:" +
        backend.out.substr(at + kListening.size(), backend.out.find('\n', at) - at - kListening.size());

    const std::string port = std::to_string(FreePort());
    const nlohmann::json preset = {
        {"enabled", true}, {"editorOnly", false}, {"ip", "127.0.0.1"}, {"port", port}};
    nlohmann::json hostPreset = preset;
    hostPreset["peer"] = "Host";
    MakeContent(folder / "host", hostPreset, {{"accelerateModeStart", true}});
    ChildProcess host(VORN_CLIENT_PROGRAM,
                      {"--no-window", "--backend", backendAt, "--device-id", "dev-host", "--scene", kArena,
                       "--seconds", Seconds(6)},
                      {{"XDG_DATA_HOME", (folder / "host-data").string()}}, folder / "host");
    ASSERT_TRUE(host.Started());
    const std::string hosting =
        "vorn-client: connection panel 'Host: active. \\nTransport: ENet server on port " + port + "'";
    ASSERT_TRUE(WaitFor([&] { return host.out.find(hosting) != std::string::npos || host.ExitCode(); },
                        Allowance(20), {&host, &backend}))
        << host.out << host.err;

    // The client's panel claims the host's own player id: the host's roster still decides.
    const std::string hostId = PlayerIdOf(host.out);
    ASSERT_FALSE(hostId.empty()) << host.out;
    nlohmann::json clientPreset = preset;
    clientPreset["peer"] = "Client";
    clientPreset["waitForSeconds"] = 30; // a client never waits
    clientPreset["playerId"] = hostId;
    MakeContent(folder / "guest", clientPreset);
    ChildProcess guest(VORN_CLIENT_PROGRAM,
                       {"--no-window", "--backend", backendAt, "--device-id", "dev-guest", "--scene", kArena,
                        "--seconds", Seconds(3)},
                       {{"XDG_DATA_HOME", (folder / "guest-data").string()}}, folder / "guest");
    ASSERT_TRUE(guest.Started());
    ASSERT_TRUE(
        WaitFor([&] { return guest.ExitCode().has_value(); }, Allowance(20), {&guest, &host, &backend}))
        << guest.out << guest.err;
    ASSERT_TRUE(WaitFor([&] { return host.ExitCode().has_value(); }, Allowance(20), {&host, &backend}))
        << host.out << host.err;
    backend.Signal(SIGTERM);
    WaitFor([&] { return backend.ExitCode().has_value(); }, Allowance(10), {&backend});

    EXPECT_EQ(*host.ExitCode(), 0) << host.err;
    EXPECT_EQ(*guest.ExitCode(), 0) << guest.err;
    const std::string endpoint = "127.0.0.1 : " + port;
    const auto connecting = guest.out.find("vorn-client: connection panel 'Connecting to " + endpoint + "'");
    const auto connected =
        guest.out.find("vorn-client: connection panel 'Client: address = " + endpoint + "'");
    EXPECT_NE(connecting, std::string::npos) << guest.out;
    EXPECT_NE(connected, std::string::npos) << guest.out;
    EXPECT_LT(connecting, connected) << guest.out;
    EXPECT_NE(guest.out.find("vorn-client: connection panel '(choice)'", connected), std::string::npos)
        << "refused, the client is back at the choice\n"
        << guest.out;
    EXPECT_NE(host.err.find("Player is not on the match roster: playerID " + hostId), std::string::npos)
        << host.err;
    // The host's own panel kept hosting throughout.
    EXPECT_EQ(host.out.find("vorn-client: connection panel '(choice)'"), std::string::npos) << host.out;
    // The host's match started at once, and its mode's limits were multiplied back when the arena went.
    const auto tuned = LimitsLogged(host.err, "tuned");
    const auto restored = LimitsLogged(host.err, "restored");
    ASSERT_TRUE(tuned && restored) << host.err;
    EXPECT_LT(tuned->at, restored->at) << host.err;
    EXPECT_NEAR(restored->wait, tuned->wait * 1000.0, 1e-6 * std::abs(restored->wait)) << host.err;
    EXPECT_NEAR(restored->preparation, tuned->preparation * 1000.0, 1e-3) << host.err;
    EXPECT_GT(restored->preparation, 1.0) << "the arena's own limit, not the accelerated one\n" << host.err;
    EXPECT_EQ(guest.err.find("GameplayTestTool: mode limits"), std::string::npos)
        << "a Client preset leaves the mode as it is\n"
        << guest.err;
}

} // namespace
} // namespace Vorn::Client

#endif
