// lumio-backend: the stand-in backend of the game, on a SQLite file. Runs until interrupted (SIGINT or
// SIGTERM), then closes its connections and the database. Logs to standard error; prints one line
// "lumio-backend: listening on port <n>" to standard output once it accepts connections, so that scripts
// started with --port 0 can read the port.

#include "backend/server/LumioBackend.h"
#include "models/utility/Logger.h"

#include <atomic>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The defaults named here are written out again in Options, DefaultDatabase and DefaultPort, so a
// change to one must be made in both places.
constexpr const char* kUsage =
    "usage: lumio-backend [--db PATH] [--port N] [--bind ADDRESS] [--content DIR] [--sign-in FILE]\n"
    "                     [--game-server-proof FILE] [--admin-proof FILE]\n"
    "\n"
    "  --db PATH                 the SQLite file (default: lumio-backend.sqlite in the data folder,\n"
    "                            $XDG_DATA_HOME/vorn or ~/.local/share/vorn)\n"
    "  --port N                  port to listen on; 0 takes a free one (default: the port of the first\n"
    "                            endpoint in assets/Settings/lumio.json, else 7100)\n"
    "  --bind ADDRESS            address to listen on (default 0.0.0.0)\n"
    "  --content DIR             catalog, title data, remote settings, storefront (default assets/backend)\n"
    "  --sign-in FILE            the players' sign-in proof constants (default "
    "assets/Settings/sign_in_hash.json)\n"
    "  --game-server-proof FILE  proof constants of game servers; without it no game server can sign in\n"
    "  --admin-proof FILE        proof constants of administrators; without it no administrator can sign in\n"
    "  --help                    print this text\n";

// A relative path, as are the content and sign-in defaults, so the program has to be started from
// the folder that holds assets.
constexpr const char* kConnectionSettings = "assets/Settings/lumio.json";

// Shared between the signal handler and the running server, which is why it is a global and
// atomic.
std::atomic<bool> stopping{false};

// Sets the flag and nothing else, since very little may be done inside a signal handler; the
// closing down happens in main after Run returns.
void Stop(int) {
    stopping = true;
}

// Values that were not given stay recognisable: port is -1, because 0 is a real request for a free
// port, and the database and the two optional proof paths are empty.
struct Options {
    std::filesystem::path database;
    int port = -1;
    std::string bind = "0.0.0.0";
    std::filesystem::path content = "assets/backend";
    std::filesystem::path signIn = std::string(Lumio::Utility::SignInHashSettings::DefaultPath);
    std::filesystem::path gameServerProof;
    std::filesystem::path adminProof;
};

// The whole text must be a number from 0 to 65535. "7100x" fails because parsing stops at the x,
// and "70000" fails the range check. In that last case port has already been overwritten, so
// callers must not use it after false.
bool ParsePort(std::string_view text, int& port) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), port);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && port >= 0 && port <= 65535;
}

// Returns the exit code to stop with, or -1 to run.
int Parse(const std::vector<std::string>& args, Options& options) {
    // Starts at 1 because args[0] is the program's name. Each round takes an option and its value,
    // and an option given twice keeps the last value.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        // Tested before the value check, because help is the one option that takes none.
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // The last word has no value after it, so "--port" on its own stops here with code 2, as
        // does an unknown word in that place.
        if (!hasValue) {
            std::fprintf(stderr, "lumio-backend: bad argument '%s'\n%s", arg.c_str(), kUsage);
            return 2;
        }
        const std::string& value = args[++i];
        // For --port the storing happens inside the condition, in ParsePort, which is why that
        // branch has an empty body.
        if (arg == "--db") {
            options.database = value;
        } else if (arg == "--port" && ParsePort(value, options.port)) {
        } else if (arg == "--bind") {
            options.bind = value;
        } else if (arg == "--content") {
            options.content = value;
        } else if (arg == "--sign-in") {
            options.signIn = value;
        } else if (arg == "--game-server-proof") {
            options.gameServerProof = value;
        } else if (arg == "--admin-proof") {
            options.adminProof = value;
        } else {
            // Also reached by a bad port: when ParsePort refuses the value, the remaining names do
            // not match either, and "--port 70000" is reported here.
            std::fprintf(stderr, "lumio-backend: bad argument '%s %s'\n%s", arg.c_str(), value.c_str(),
                         kUsage);
            return 2;
        }
    }
    return -1;
}

// An empty XDG_DATA_HOME counts as unset. With it unset and HOME=/home/player the result is
// /home/player/.local/share/vorn/lumio-backend.sqlite; with neither variable the file goes to the
// temporary folder.
std::filesystem::path DefaultDatabase() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::filesystem::path base = xdg != nullptr && *xdg != '\0' ? std::filesystem::path(xdg)
                                       : home != nullptr ? std::filesystem::path(home) / ".local/share"
                                                         : std::filesystem::temp_directory_path();
    // An existing folder is no error, but a failure to create it throws. This function runs only
    // without --db, so the folder of a path given there is not created here.
    std::filesystem::create_directories(base / "vorn");
    return base / "vorn" / "lumio-backend.sqlite";
}

// The port of the first endpoint ("host:port") of the connection settings document; 7100 without one.
int DefaultPort() {
    // Exceptions are turned off in the parse, so an absent or malformed file yields a discarded
    // value. That value is not an object, and the function falls through to the default.
    std::ifstream file(kConnectionSettings);
    const auto document = nlohmann::json::parse(file, nullptr, false);
    // The order of the tests matters: the document is const, and indexing a const object by a key
    // it lacks is undefined, so contains has to come first.
    if (document.is_object() && document.contains("endpoints") && document["endpoints"].is_array() &&
        !document["endpoints"].empty() && document["endpoints"][0].is_string()) {
        const std::string endpoint = document["endpoints"][0].get<std::string>();
        int port = 0;
        // Searching from the end takes the last colon, so an address with colons of its own, such
        // as "[::1]:7100", still gives 7100.
        const auto colon = endpoint.rfind(':');
        if (colon != std::string::npos && ParsePort(std::string_view(endpoint).substr(colon + 1), port)) {
            return port;
        }
    }
    return Lumio::Backend::BackendSettings::DefaultPort;
}

// On failure the reason goes to standard error and target is left as it was; each caller then ends
// the program with code 1.
bool LoadProof(const std::filesystem::path& path, Lumio::Utility::SignInHashSettings& target) {
    auto loaded = Lumio::Utility::SignInHashSettings::Load(path);
    if (!loaded) {
        std::fprintf(stderr, "lumio-backend: %s: %s\n", path.string().c_str(),
                     loaded.GetError().message.c_str());
        return false;
    }
    target = std::move(loaded).Value();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv, argv + argc);
    Options options;
    // Parse answers 0 after printing help and 2 for bad arguments, both of which end the program
    // here; only -1 goes on. Failures further down return 1.
    if (const int exit = Parse(args, options); exit >= 0) {
        return exit;
    }

    Lumio::Backend::LumioBackendConfig config;
    config.database = options.database.empty() ? DefaultDatabase() : options.database;
    config.settings.contentDir = options.content;
    if (!LoadProof(options.signIn, config.settings.signIn)) {
        return 1;
    }
    // Without the option the setting stays empty, which is how that kind of sign-in remains
    // unavailable. emplace creates the value before the load fills it, but a failed load ends the
    // program before the config is used.
    if (!options.gameServerProof.empty()) {
        if (!LoadProof(options.gameServerProof, config.settings.gameServerSignIn.emplace())) {
            return 1;
        }
    }
    if (!options.adminProof.empty()) {
        if (!LoadProof(options.adminProof, config.settings.adminSignIn.emplace())) {
            return 1;
        }
    }

    auto backend = Lumio::Backend::LumioBackend::Create(config);
    if (!backend) {
        std::fprintf(stderr, "lumio-backend: %s\n", backend.GetError().message.c_str());
        return 1;
    }
    // The test is >= 0 and not > 0, so that an explicit --port 0 reaches Start instead of being
    // replaced by the default. Either source has passed the range check or is the default
    // constant, so the cast below loses nothing.
    const int port = options.port >= 0 ? options.port : DefaultPort();
    if (!backend.Value()->Start(static_cast<std::uint16_t>(port), options.bind)) {
        std::fprintf(stderr, "lumio-backend: cannot listen on %s:%d\n", options.bind.c_str(), port);
        return 1;
    }
    // Until this point a signal ends the process in the default way; from here on it only raises
    // the flag that Run watches.
    std::signal(SIGINT, Stop);
    std::signal(SIGTERM, Stop);
    std::fprintf(stderr, "lumio-backend: database %s, content %s\n", config.database.string().c_str(),
                 options.content.string().c_str());
    // The port is asked from the backend, because with --port 0 the number in the local variable
    // is still 0.
    std::printf("lumio-backend: listening on port %u\n", static_cast<unsigned>(backend.Value()->Port()));
    // Standard output into a pipe is buffered, so without the flush a script waiting for the port
    // would see nothing while the server runs.
    std::fflush(stdout);

    backend.Value()->Run(stopping);
    std::fprintf(stderr, "lumio-backend: stopped\n");
    return 0;
}
