#pragma once
// vorn-server's settings: one table (name, flag, environment variable, default, range, help) from which
// the usage text and the validation come. A flag wins over the environment, the environment over the
// default. A setting marked secret never has its value written anywhere, not even in an error.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn::Server {

struct SettingSpec {
    std::string_view name;  ///< also the environment variable
    std::string_view flag;  ///< "--port"; "--flag=value" is accepted as well
    std::string_view value; ///< the placeholder in the usage text
    std::string_view defaultValue;
    std::string_view range; ///< what the check accepts, as the usage text says it
    std::string_view help;
    /// True when the text is acceptable.
    std::function<bool(std::string_view)> check;
    bool secret = false;
};

/// The table, in the order of the usage text.
const std::vector<SettingSpec>& SettingsTable();
/// The usage text.
std::string Usage();

struct LaunchSettings {
    /// Setting name -> value (every setting of the table has one, possibly empty).
    std::map<std::string, std::string, std::less<>> values;

    const std::string& Get(std::string_view name) const;
    int GetInt(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    std::vector<std::string> GetList(std::string_view name) const;
};

struct ParseOutcome {
    std::optional<LaunchSettings> settings;
    bool help = false;
    /// Set when the arguments or the environment hold something unusable.
    std::string error;
};

/// The environment lookup: the variable's value, or none when it is not set.
using Environment = std::function<std::optional<std::string>(std::string_view name)>;
Environment ProcessEnvironment();

/// `args` without the program name.
ParseOutcome ParseSettings(const std::vector<std::string>& args, const Environment& environment);

/// "host:port" with a host and a port of 1..65535; the two parts.
bool SplitEndpoint(std::string_view text, std::string& host, int& port);

} // namespace Vorn::Server
