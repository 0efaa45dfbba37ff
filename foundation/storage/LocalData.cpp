#include "foundation/storage/LocalData.h"

#include "engine/core/Application.h"
#include "engine/core/ClassEvent.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/storage/SecurePlayerPrefs.h"
#include "foundation/tools/ToolsInvoke.h"
#include "models/GD.h"
#include "models/JsonReader.h"
#include "models/JsonWriter.h"

namespace Vorn::Game {

namespace {

using Engine::PlayerPrefs;
using SharedUtility::SecurePlayerPrefs;
using SharedUtility::Tools::SafeInvoke;

constexpr std::string_view HeroKey = "hero";
constexpr std::string_view PaintWeaponKey = "paint_weapon";
constexpr std::string_view DisabledEmotesKey = "disabled_emotes";
constexpr std::string_view PlayerIdKey = "player_id";

std::string& CachedPlayerId() {
    static std::string id;
    return id;
}

std::optional<std::string> SecureText(std::string_view key) {
    if (!SecurePlayerPrefs::HasKey(key)) {
        return std::nullopt;
    }
    return SecurePlayerPrefs::GetString(key);
}

std::string Joined(std::string_view id, std::string_view suffix) {
    return std::string(id) + std::string(suffix);
}

template <class T>
std::string CompactJson(const T& value) {
    return Lumio::Utility::JsonWriter::Dump(Lumio::Utility::JsonWriter::Write(value));
}

// The first item, in list order, whose id starts with the prefix and ends with the id.
const Lumio::Shared::Models::TrophyRoadRewardItem*
FindItem(const std::vector<Lumio::Shared::Models::TrophyRoadRewardItem>& items, std::string_view prefix,
         std::string_view id) {
    for (const auto& item : items) {
        if (item.id.starts_with(prefix) && item.id.ends_with(id)) {
            return &item;
        }
    }
    return nullptr;
}

} // namespace

Engine::ClassEvent<const LocalData::Hero&> LocalData::OnHeroChanged;
Engine::ClassEvent<const LocalData::PaintWeapon&> LocalData::OnPaintWeaponChanged;
Engine::ClassEvent<std::string, std::string> LocalData::OnPaintWeaponSkinChanged;
Engine::ClassEvent<std::string, std::string> LocalData::OnCostumeChanged;
Engine::ClassEvent<std::string, std::vector<std::string>> LocalData::OnSkinsChanged;
const SharedUtility::SecurePersistentString LocalData::Email("email_secure", "", "email");
std::optional<std::string> LocalData::TicketID;
std::optional<std::string> LocalData::MatchID;
std::set<std::string> LocalData::DisabledEmotes;

namespace {

// The hand-off of one match, the emote choice and the cached player id are the process's, and the engine's
// shutdown drops the stored values they came from: a later run in the same process (a test after another)
// must not send an earlier run's ticket to its server or report under its match id.
[[maybe_unused]] const bool resetAtShutdown = [] {
    Engine::Application::shuttingDown() += Engine::Action<>([] {
        LocalData::TicketID.reset();
        LocalData::MatchID.reset();
        LocalData::DisabledEmotes.clear();
        LocalData::ResetCache();
    });
    return true;
}();

} // namespace

LocalDataSources& LocalData::Sources() {
    static LocalDataSources sources;
    return sources;
}

std::string LocalData::PlayerID() {
    std::string& cached = CachedPlayerId();
    if (cached.empty()) {
        cached = PlayerPrefs::GetString(PlayerIdKey);
    }
    return cached;
}

void LocalData::SetPlayerID(const std::optional<std::string>& playerId) {
    CachedPlayerId() = playerId.value_or("");
    PlayerPrefs::SetString(PlayerIdKey, playerId.value_or(""));
}

std::optional<std::string> LocalData::HeroId() {
    return SecureText(HeroKey);
}

std::optional<std::string> LocalData::PaintWeaponId() {
    return SecureText(PaintWeaponKey);
}

void LocalData::SetHero(const Hero& hero) {
    if (!hero.IsUnlocked() || HeroId() == hero.id) {
        return;
    }
    SecurePlayerPrefs::SetString(HeroKey, hero.id);
    SafeInvoke(OnHeroChanged, hero);
}

void LocalData::SetPaintWeapon(const PaintWeapon* paintWeapon) {
    if (paintWeapon == nullptr) {
        SecurePlayerPrefs::DeleteKey(PaintWeaponKey);
        return;
    }
    if (!paintWeapon->IsUnlocked() || PaintWeaponId() == paintWeapon->id) {
        return;
    }
    SecurePlayerPrefs::SetString(PaintWeaponKey, paintWeapon->id);
    SafeInvoke(OnPaintWeaponChanged, *paintWeapon);
}

std::vector<std::string> LocalData::GetSkins(std::string_view heroId) {
    if (heroId.empty()) {
        Engine::Debug::LogError("GetSelectedSkins: Hero id is invalid");
        return {};
    }
    const std::string key = Joined(heroId, ":s");
    if (!SecurePlayerPrefs::HasKey(key)) {
        return {};
    }
    std::vector<std::string> skins;
    if (!Lumio::Utility::JsonReader::ParseInto(SecurePlayerPrefs::GetString(key, "[]"), skins)) {
        return {};
    }
    return skins;
}

void LocalData::SetSkins(std::string_view heroId, const std::vector<std::string>& value) {
    if (heroId.empty()) {
        Engine::Debug::LogError("SetSelectedSkins: Hero id is invalid");
        return;
    }
    if (GetSkins(heroId) == value) {
        return;
    }
    const std::string key = Joined(heroId, ":s");
    if (value.empty()) {
        SecurePlayerPrefs::DeleteKey(key);
    } else {
        SecurePlayerPrefs::SetString(key, CompactJson(value));
    }
    SafeInvoke(OnSkinsChanged, std::string(heroId), value);
}

std::string LocalData::GetCostume(std::string_view heroId, std::string_view defaultValue) {
    if (heroId.empty()) {
        return std::string(defaultValue);
    }
    return SecurePlayerPrefs::GetString(Joined(heroId, ":cs"), defaultValue);
}

void LocalData::SetCostume(std::string_view heroId, std::string_view costumeId) {
    if (heroId.empty()) {
        Engine::Debug::LogError("SetSelectedCostume: Hero id is invalid");
        return;
    }
    const std::string key = Joined(heroId, ":cs");
    if (costumeId.empty()) {
        SecurePlayerPrefs::DeleteKey(key);
    } else {
        SecurePlayerPrefs::SetString(key, costumeId);
    }
    SafeInvoke(OnCostumeChanged, std::string(heroId), std::string(costumeId));
}

std::string LocalData::GetPaintWeaponSkin(std::string_view paintWeaponId, std::string_view defaultValue) {
    if (paintWeaponId.empty()) {
        return std::string(defaultValue);
    }
    return SecurePlayerPrefs::GetString(Joined(paintWeaponId, ":s"), defaultValue);
}

void LocalData::SetPaintWeaponSkin(std::string_view paintWeaponId, std::string_view skinId) {
    if (paintWeaponId.empty()) {
        Engine::Debug::LogError("SetPaintWeaponSkin: Paint Weapon Id is Empty");
        return;
    }
    const std::string key = Joined(paintWeaponId, ":s");
    if (skinId.empty()) {
        SecurePlayerPrefs::DeleteKey(key);
    } else {
        SecurePlayerPrefs::SetString(key, skinId);
    }
    SafeInvoke(OnPaintWeaponSkinChanged, std::string(paintWeaponId), std::string(skinId));
}

void LocalData::SaveDisabledEmotes() {
    PlayerPrefs::SetString(DisabledEmotesKey, CompactJson(DisabledEmotes));
}

void LocalData::LoadDisabledEmotes() {
    const std::string text = PlayerPrefs::GetString(DisabledEmotesKey, "[]");
    const auto token = Lumio::Utility::Json::parse(text, nullptr, false);
    if (token.is_discarded()) {
        return; // unreadable: keep what we had
    }
    std::set<std::string> parsed;
    if (!token.is_null() && !Lumio::Utility::JsonReader::Populate(token, parsed)) {
        return;
    }
    DisabledEmotes = std::move(parsed);
}

std::vector<std::string> LocalData::SelectedRagdollActions() {
    const auto& sources = Sources();
    const auto* userData = sources.userData ? sources.userData() : nullptr;
    if (userData == nullptr) {
        return {};
    }
    return RagdollActionsUnlockedAt(userData->playerInfo.trophyRoad.maxRewardClaimedTrophies);
}

std::vector<std::string> LocalData::RagdollActionsUnlockedAt(std::int32_t trophies) {
    const auto& sources = Sources();
    const auto* items = sources.trophyRoadItems ? sources.trophyRoadItems() : nullptr;
    std::vector<std::string> actions;
    for (const std::string_view action : Lumio::Shared::Models::GD::RagdollActions::ALL) {
        const auto* item = items != nullptr ? FindItem(*items, "ability_", action) : nullptr;
        if (item != nullptr && trophies < item->requiredTrophies) {
            continue;
        }
        actions.emplace_back(action);
    }
    return actions;
}

std::map<std::string, std::string> LocalData::GetPlayerVariables() {
    const auto& sources = Sources();
    return {{"platform", sources.platform},
            {"version", sources.version},
            {"language", sources.language ? sources.language() : std::string()}};
}

void LocalData::ResetCache() {
    CachedPlayerId().clear();
}

} // namespace Vorn::Game
