/*
 * Turns the command line and the environment into checked settings, driven by one table that also
 * produces the usage text. ParseSettings first gathers the flags, then walks the table and takes
 * for each row the flag, else a non-empty environment variable, else the default, and runs the
 * row's check on it. The first failure ends the parse with an error and leaves the outcome's
 * settings unassigned. Accepted values stay text; the getters convert them each time they are
 * read.
 */
#include "apps/vorn-server/LaunchSettings.h"

#include "services/StandInOrchestrator.h"

#include <algorithm>
#include <arpa/inet.h>
#include <charconv>
#include <cstdlib>
#include <string>

namespace Vorn::Server {

namespace {

// The whole text must be a number in int's range: "60x", "" and " 60" all fail. On failure `out`
// may still have been written (60 for "60x"), so callers must go by the result.
bool ParseInt(std::string_view text, int& out) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Both bounds are included: IntIn(1, 1000) takes "1" and "1000" but not "0".
auto IntIn(int low, int high) {
    return [low, high](std::string_view text) {
        int value = 0;
        return ParseInt(text, value) && value >= low && value <= high;
    };
}

// The returned check keeps views, not copies, of the choices, so they must outlive it, as string
// literals do. Case counts: "warning" is no match for "Warning".
auto OneOf(std::vector<std::string_view> choices) {
    return [choices](std::string_view text) {
        for (std::string_view choice : choices) {
            if (text == choice) {
                return true;
            }
        }
        return false;
    };
}

// Names that end up in file paths (scene names, ids): letters, digits, '_', '-', '.' and no "..".
bool IsSafeName(std::string_view text) {
    if (text.find("..") != std::string_view::npos) {
        return false;
    }
    // Empty text passes, which the settings with an empty default rely on, since defaults are
    // checked too.
    for (const char c : text) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-' || c == '.';
        if (!ok) {
            return false;
        }
    }
    return true;
}

bool IsAddress(std::string_view text) {
    // inet_pton wants a terminated string, which a view need not be. The 16 bytes hold an IPv6
    // address, the larger of the two kinds; host names fail both calls.
    const std::string address(text);
    unsigned char buffer[16];
    return inet_pton(AF_INET, address.c_str(), buffer) == 1 ||
           inet_pton(AF_INET6, address.c_str(), buffer) == 1;
}

// A comma-separated list whose every entry passes the check.
auto ListOf(bool (*check)(std::string_view)) {
    return [check](std::string_view text) {
        const std::vector<std::string> entries = Services::OrchestrationAssignment::SplitList(text);
        // all_of holds for a list without entries, so such a list is accepted.
        return std::all_of(entries.begin(), entries.end(),
                           [check](const std::string& entry) { return check(entry); });
    };
}

bool IsEndpointOrEmpty(std::string_view text) {
    std::string host;
    int port = 0;
    // Empty means no backend and is BACKEND's default. The host and port found here are dropped;
    // only the form is checked.
    return text.empty() || SplitEndpoint(text, host, port);
}

bool Anything(std::string_view) {
    return true;
}

// The flag must match in full. The pointer leads into the static table, so it stays valid until
// the program ends; null means an unknown flag.
const SettingSpec* Find(std::string_view flag) {
    for (const SettingSpec& spec : SettingsTable()) {
        if (spec.flag == flag) {
            return &spec;
        }
    }
    return nullptr;
}

std::string Rejected(const SettingSpec& spec, std::string_view from, std::string_view value) {
    std::string line = "bad value for " + std::string(spec.name) + " (" + std::string(from) + ")";
    // A secret setting's value is left out of the message; its name, source and expected form are
    // still given.
    if (!spec.secret) {
        line += ": '" + std::string(value) + "'";
    }
    return line + ", expected " + std::string(spec.range);
}

} // namespace

bool SplitEndpoint(std::string_view text, std::string& host, int& port) {
    // The last colon separates the port, so "::1:7000" gives host "::1" and port 7000. Host and
    // port may already be overwritten when the result is false.
    const auto colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0 || !ParseInt(text.substr(colon + 1), port) ||
        port < 1 || port > 65535) {
        return false;
    }
    host = std::string(text.substr(0, colon));
    return host.find_first_of(" \t/") == std::string::npos;
}

const std::vector<SettingSpec>& SettingsTable() {
    // Built on the first call and not changed afterwards, which keeps pointers to its rows and
    // views of their names valid. Row order is also the order of the usage text and of the checks,
    // so it decides which of several bad values is reported.
    static const std::vector<SettingSpec> table = {
        {"PORT", "--port", "N", "", "0..65535",
         "UDP port of the match; 0 takes a free one (default: the network manager's port)",
         [](std::string_view text) { return text.empty() || IntIn(0, 65535)(text); }},
        {"INITIAL_SCENE", "--initial-scene", "NAME", "", "a scene name",
         "arena the match host switches to once the server is up (default: none)", IsSafeName},
        {"FRAME_RATE", "--frame-rate", "N", "60", "1..1000", "frames per second of the server loop",
         IntIn(1, 1000)},
        {"LOG_LEVEL", "--log-level", "LEVEL", "Warning", "None|Error|Warning|Debug",
         "level of the networking log", OneOf({"None", "Error", "Warning", "Debug"})},
        {"BACKEND", "--backend", "HOST:PORT", "", "host:port",
         "the backend to sign in to as a game server (default: run without a backend)", IsEndpointOrEmpty},
        {"GAME_SERVER_PROOF", "--game-server-proof", "FILE", "", "a proof file",
         "the game servers' proof constants, the file the backend was started with (needed with BACKEND)",
         Anything, true},
        {"ASSIGNED_USERS", "--assigned-users", "IDS", "", "comma-separated player ids",
         "the players this server admits; their records are read from BACKEND, which it needs",
         ListOf(IsSafeName)},
        {"ASSIGNED_TICKETS", "--assigned-tickets", "IDS", "", "comma-separated ticket ids",
         "the matchmaking tickets of this server's match", ListOf(IsSafeName)},
        {"ALLOCATE_MODE", "--allocate-mode", "ID", "", "a mode id",
         "allocate the server for this mode once it is ready (default: a random mode)", IsSafeName},
        {"ALLOCATE_SCENE", "--allocate-scene", "NAME", "", "a scene name",
         "allocate the server for this arena once it is ready (default: a random arena that plays the "
         "mode)",
         IsSafeName},
        {"DEVELOPER_STREAM", "--developer-stream", "on|off", "off", "on|off",
         "stream the server's log and telemetry to allow-listed developer clients",
         OneOf({"on", "off", "true", "false", "1", "0"})},
        {"DEVELOPER_ADDRESSES", "--developer-addresses", "ADDRS", "127.0.0.1", "comma-separated IP addresses",
         "client addresses allowed on the developer stream", ListOf(IsAddress)},
        {"DATA_DIR", "--data-dir", "DIR", "", "a folder",
         "the server's data folder (default: the user's data folder)", Anything},
        {"PRESENTATION_CENSUS", "--presentation-census", "on|off", "off", "on|off",
         "print at exit what of the match's presentation lives in the process (for tests)",
         OneOf({"on", "off", "true", "false", "1", "0"})},
    };
    return table;
}

std::string Usage() {
    std::string text = "usage: vorn-server [--help] [SETTING...]\n\n"
                       "The dedicated game server, in batch mode. Each setting is a flag or an environment\n"
                       "variable of its name; the flag wins.\n\n";
    for (const SettingSpec& spec : SettingsTable()) {
        std::string line = "  " + std::string(spec.flag) + " " + std::string(spec.value);
        // Pads to column 32 so that the names line up, with at least one space after a longer
        // entry: "  --port N" is 10 characters and gets 22 spaces.
        line.resize(std::max<std::size_t>(line.size() + 1, 32), ' ');
        text += line + std::string(spec.name) + ": " + std::string(spec.help);
        if (!spec.defaultValue.empty()) {
            text += " (default " + std::string(spec.defaultValue) + ")";
        }
        text += "\n";
    }
    text += "\nA proof file is a JSON object of the game servers' keyed-hash constants,\n"
            "  {\"multiplier\": 131, \"modulus\": 1000000007, \"secret\": \"<text>\",\n"
            "   \"alphabet\": \"ABCDEFGHJKLMNPQRSTUVWXYZ23456789\"}\n"
            "with a secret of the operator's choosing; the backend is started with the same file\n"
            "(lumio-backend --game-server-proof FILE). scripts/run-server makes one for each run.\n"
            "\nStandard output carries \"vorn-server: listening on port <n>\" and, after each match,\n"
            "\"vorn-server: match result ...\" lines (with PRESENTATION_CENSUS, \"vorn-server: presentation\n"
            "<kind> <count>\" lines at exit); the log goes to standard error. Exit codes: 0 stopped,\n"
            "2 bad setting (ASSIGNED_USERS without BACKEND too), 3 port not available, 4 content missing or\n"
            "malformed, or an allocation no arena of the build list can play, 5 the backend refused the\n"
            "server or was lost.\n";
    return text;
}

const std::string& LaunchSettings::Get(std::string_view name) const {
    // Static, because a reference to it is returned when the name has no value.
    static const std::string none;
    const auto found = values.find(name);
    return found != values.end() ? found->second : none;
}

int LaunchSettings::GetInt(std::string_view name) const {
    int value = 0;
    // Unparsable text gives 0, not the digits read so far. An empty PORT and "0" both read as 0
    // although they mean different things; Get tells them apart.
    return ParseInt(Get(name), value) ? value : 0;
}

bool LaunchSettings::GetBool(std::string_view name) const {
    const std::string& value = Get(name);
    // These are the "on" spellings the on|off rows accept; everything else, an absent name
    // included, reads as false.
    return value == "on" || value == "true" || value == "1";
}

std::vector<std::string> LaunchSettings::GetList(std::string_view name) const {
    // Splits as ListOf does, so the entries returned are the ones that were checked.
    return Services::OrchestrationAssignment::SplitList(Get(name));
}

Environment ProcessEnvironment() {
    // An unset variable gives nullopt and an empty one an empty string; ParseSettings falls back
    // to the default for both.
    return [](std::string_view name) -> std::optional<std::string> {
        const char* value = std::getenv(std::string(name).c_str());
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    };
}

ParseOutcome ParseSettings(const std::vector<std::string>& args, const Environment& environment) {
    ParseOutcome outcome;
    // Keyed by the table's names, so a flag given twice keeps its last value.
    std::map<std::string_view, std::string> flags;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Help ends the parse at once, so later arguments are not looked at, but a bad argument
        // before it is reported instead.
        if (arg == "--help" || arg == "-h") {
            outcome.help = true;
            return outcome;
        }
        if (arg == "-batchmode") {
            continue; // always on
        }
        const auto equals = arg.find('=');
        // Only the first '=' splits: "--data-dir=a=b" gives the value "a=b". Without one, substr
        // takes the whole argument.
        const std::string flag = arg.substr(0, equals);
        const SettingSpec* spec = arg.starts_with("--") ? Find(flag) : nullptr;
        if (spec == nullptr) {
            outcome.error = "unknown argument '" + arg + "'";
            return outcome;
        }
        if (equals != std::string::npos) {
            flags[spec->name] = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            // The next argument is the value whatever it looks like, so "--port --help" gives PORT
            // the text "--help", which its check then rejects.
            flags[spec->name] = args[++i];
        } else {
            outcome.error = std::string(spec->flag) + " needs a value";
            return outcome;
        }
    }
    LaunchSettings settings;
    for (const SettingSpec& spec : SettingsTable()) {
        std::string value(spec.defaultValue);
        std::string_view from = "default";
        // A flag wins even when empty: "--backend=" overrides a BACKEND variable and runs without
        // a backend. With no environment function, only flags and defaults count.
        if (const auto flag = flags.find(spec.name); flag != flags.end()) {
            value = flag->second;
            from = spec.flag;
        } else if (auto fromEnvironment = environment ? environment(spec.name) : std::nullopt;
                   fromEnvironment && !fromEnvironment->empty()) {
            value = std::move(*fromEnvironment);
            from = "environment";
        }
        if (!spec.check(value)) {
            outcome.error = Rejected(spec, from, value);
            return outcome;
        }
        settings.values.emplace(spec.name, std::move(value));
    }
    // Reached only when every row has passed its check, so the settings then hold a value for each
    // name in the table.
    outcome.settings = std::move(settings);
    return outcome;
}

} // namespace Vorn::Server
