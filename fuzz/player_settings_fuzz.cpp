// Feeds arbitrary text to the player settings reader as the authority runs it on a client's command:
// nothing may crash or throw, and settings it accepts must write back to text that reads back the same.

#include "netplay/InitialPlayerDataSettings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Vorn::Networking::InitialPlayerDataSettings;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto settings = InitialPlayerDataSettings::Parse(text, error);
    if (!settings) {
        if (error.empty()) {
            std::abort();
        }
        return 0;
    }
    const std::string written = settings->ToJson();
    if (written.size() > InitialPlayerDataSettings::MaxTextSize) {
        return 0; // escaping may lengthen an accepted text past the limit
    }
    const auto back = InitialPlayerDataSettings::Parse(written, error);
    if (!back || back->playerID != settings->playerID || back->heroId != settings->heroId ||
        back->ticketId != settings->ticketId || back->data != settings->data) {
        std::abort();
    }
    return 0;
}
