#pragma once
// The settings a client sends for its player when it joins: ids, hero and extra data for the player
// record, as a JSON object whose keys are the field names. The authority reads it with Parse, which
// refuses an oversize text and anything that is not an object of this shape; unknown keys are ignored.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vorn::Networking {

struct InitialPlayerDataSettings {
    /// Largest settings text the authority reads.
    static constexpr std::size_t MaxTextSize = 4096;

    std::string playerID;
    std::string heroId;
    std::optional<std::string> ticketId;
    /// Extra player data in the order set, one entry per key.
    std::vector<std::pair<std::string, std::string>> data;

    /// Stores the text unchanged (replacing an earlier value of the key).
    void SetData(const std::string& key, std::string text);
    void SetData(const std::string& key, const char* text) { SetData(key, std::string(text)); }
    /// Stores the JSON text of the value.
    template <class T>
    void SetData(const std::string& key, const T& value) {
        SetData(key, nlohmann::json(value).dump());
    }
    /// The value of a data key, or null.
    const std::string* Data(std::string_view key) const;

    std::string ToJson() const;
    /// The settings, or none with the reason in `error`.
    static std::optional<InitialPlayerDataSettings> Parse(std::string_view text, std::string& error);
};

} // namespace Vorn::Networking
