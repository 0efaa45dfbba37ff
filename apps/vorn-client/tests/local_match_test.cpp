// vorn-client's main job run as scripts/run runs it: the stand-in backend on a fresh database, then the
// game without a window hosting a brawl against bots on this machine. The match is played and reported,
// and neither program logs an error or a warning on the way.

#include "apps/vorn-client/tests/DefaultPortHeld.h"
#include "apps/vorn-server/tests/ChildProcess.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Vorn::Client {
namespace {

using Server::Testing::Allowance;
using Server::Testing::ChildProcess;
using Server::Testing::WaitFor;

// getline drops the line break, so "a\n\nb" gives "a", "" and "b"; a last line without a break is
// still returned, and empty text gives no lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The lines that report something gone wrong, whatever logged them.
std::string Complaints(const std::string& text) {
    std::string found;
    // The offending lines are collected whole, so a test that compares the result with "" prints
    // them when it fails.
    for (const std::string& line : Lines(text)) {
        for (std::string_view mark : {"[Error]", "[Warning]", "[Exception]", "[Assert]"}) {
            if (line.find(mark) != std::string::npos) {
                found += line + "\n";
                // A line carrying two marks is reported once.
                break;
            }
        }
    }
    return found;
}

// Gives each test a folder of its own under a random name, for the backend's database and the
// client's data. The destructor removes it even when an ASSERT leaves the test early.
class LocalMatchTest : public ::testing::Test {
protected:
    LocalMatchTest() {
        std::random_device seed;
        folder = std::filesystem::temp_directory_path() / ("vorn-client-test-" + std::to_string(seed()));
        std::filesystem::create_directories(folder);
    }
    ~LocalMatchTest() override {
        // With an error_code, a removal that fails is ignored; the throwing form would end the
        // test program from inside the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::filesystem::path folder;
};

TEST_F(LocalMatchTest, TheMainJobPlaysABrawlReportsItAndLogsNoErrorOrWarning) {
    const Testing::DefaultPortHeld defaultPort; // by another program: the local match takes another
    ChildProcess backend(LUMIO_BACKEND_PROGRAM, {"--db", (folder / "backend.sqlite").string(), "--port", "0",
                                                 "--bind", "127.0.0.1"});
    ASSERT_TRUE(backend.Started());
    static constexpr std::string_view kListening = "lumio-backend: listening on port ";
    // Waiting for the line break makes sure the port number has arrived whole. A backend that
    // exits early, with whatever code, ends the wait too, and the search for its greeting then
    // fails with its output.
    ASSERT_TRUE(WaitFor([&] { return backend.out.find('\n') != std::string::npos || backend.ExitCode(); },
                        Allowance(30), {&backend}))
        << backend.err;
    const auto at = backend.out.find(kListening);
    ASSERT_NE(at, std::string::npos) << backend.out << backend.err;
    // Takes what stands between the greeting and the end of its line: "lumio-backend: listening on
    // port 41873" gives "41873".
    const std::string port =
        backend.out.substr(at + kListening.size(), backend.out.find('\n', at) - at - kListening.size());

    ChildProcess client(VORN_CLIENT_PROGRAM,
                        {"--no-window", "--backend", "127.0.0.1:" + port, "--local-match", "brawl"},
                        {{"XDG_DATA_HOME", (folder / "client").string()}});
    ASSERT_TRUE(client.Started());
    // The client has to end by itself once the match is over. This must be an ASSERT, since the
    // exit code is dereferenced below.
    ASSERT_TRUE(WaitFor([&] { return client.ExitCode().has_value(); }, Allowance(120), {&client, &backend}))
        << client.out << client.err;
    // The backend is stopped only after the client has gone, because the match report needs it.
    // Its log is judged after this wait, so complaints made while stopping count as well.
    backend.Signal(SIGTERM);
    WaitFor([&] { return backend.ExitCode().has_value(); }, Allowance(10), {&backend});

    EXPECT_EQ(*client.ExitCode(), 0) << client.out << client.err;
    const std::string out = client.out;
    EXPECT_NE(out.find("vorn-client: match id L."), std::string::npos) << out;
    EXPECT_NE(out.find("vorn-client: match mode brawl arena "), std::string::npos) << out;
    EXPECT_NE(out.find("vorn-client: match result "), std::string::npos) << out;
    EXPECT_NE(out.find("vorn-client: match player "), std::string::npos) << out;
    EXPECT_NE(out.find("vorn-client: the backend accepted the match report"), std::string::npos) << out;
    EXPECT_EQ(Complaints(client.out + client.err), "");
    EXPECT_EQ(Complaints(backend.out + backend.err), "");
}

} // namespace
} // namespace Vorn::Client
