#pragma once
// The accounts the scripted sign-ins hand out. The stand-in backend's verifier is configured from the same
// file, so what the stand-ins sign in with is exactly what it accepts. DefaultPath is relative to the
// repository or install root:
//     { "facebook": { "userId": "...", "accessToken": "..." },
//       "playGames": { "playerId": "...", "displayName": "..." } }
// Other members are ignored. A file that cannot be read or lacks a member is logged and gives nothing.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Services {

struct FacebookStandInAccount {
    std::string userId;
    std::string accessToken;
};

struct PlayGamesStandInAccount {
    std::string playerId;
    std::string displayName;
};

struct StandInAccounts {
    static constexpr std::string_view DefaultPath = "assets/Settings/sign_in_stand_ins.json";

    FacebookStandInAccount facebook;
    PlayGamesStandInAccount playGames;

    static std::optional<StandInAccounts> Parse(std::string_view json);
    static std::optional<StandInAccounts> Load(const std::filesystem::path& path);
};

} // namespace Services
