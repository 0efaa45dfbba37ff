/*
 * Fills one leaderboard row from a query entry. Visualize decodes the entry's description through
 * Read, then passes the pieces to setters that skip a UI reference that is absent. The avatar is
 * the asynchronous part: SetAvatar may show the default sprite first, and the real one arrives
 * later through SetSprite, while currentAvatar_ records which picture the row shows or waits for.
 * ResetUI brings the row back to a neutral look so that it can be reused for another player.
 */
#include "progression/leaderboards/LeaderboardEntryVisualizer.h"

#include "engine/assets/SpriteValue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RichText.h"
#include "foundation/storage/LocalData.h"
#include "lumio/client/Leaderboards.h"
#include "menu/SpriteProvider.h"
#include "menu/toolkit/FlagIsoImage.h"
#include "models/GDLeaderboards.h"
#include "progression/leaderboards/LeaderboardClient.h"
#include "progression/leaderboards/LeaderboardUtility.h"
#include "ui/FormattedNumber.h"
#include "ui/localization/LocalizedText.h"

#include <string_view>

namespace Vorn::Game::Menu {

namespace {

using Lumio::Shared::Models::GD;

void SetText(const Engine::Ref<UI::LocalizedText>& text, const std::string& value) {
    if (UI::LocalizedText* target = text.Get()) {
        target->SetTextValue(value);
    }
}

// Switches the component's whole game object, not just the component; a null component is ignored.
void Show(Engine::Component* component, bool shown) {
    if (component != nullptr) {
        component->gameObject()->SetActive(shown);
    }
}

} // namespace

const Engine::FieldTable& LeaderboardEntryVisualizer::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("backgroundImage", &LeaderboardEntryVisualizer::backgroundImage)
                                  .Field("rankText", &LeaderboardEntryVisualizer::rankText)
                                  .Field("avatarImage", &LeaderboardEntryVisualizer::avatarImage)
                                  .Field("flagImage", &LeaderboardEntryVisualizer::flagImage)
                                  .Field("rewardImage", &LeaderboardEntryVisualizer::rewardImage)
                                  .Field("playerName", &LeaderboardEntryVisualizer::playerName)
                                  .Field("scoreText", &LeaderboardEntryVisualizer::scoreText)
                                  .Field("scoreIcon", &LeaderboardEntryVisualizer::scoreIcon)
                                  .Field("defaultColor", &LeaderboardEntryVisualizer::defaultColor)
                                  .Field("altColor", &LeaderboardEntryVisualizer::altColor)
                                  .Field("localPlayerColor", &LeaderboardEntryVisualizer::localPlayerColor)
                                  .Field("defaultAvatar", &LeaderboardEntryVisualizer::defaultAvatar);
    return table;
}

// Looks each value up by its current key and, where one exists, by an older key. A missing key
// leaves its field empty and a missing description leaves all three empty, so the row can still be
// drawn, with a blank name and the default avatar.
LeaderboardEntryVisualizer::Shown
LeaderboardEntryVisualizer::Read(const Lumio::Shared::Queries::LeaderboardEntry& entry) {
    Shown shown;
    if (!entry.desctiption) {
        return shown;
    }
    const auto& description = *entry.desctiption;
    // Returns a pointer into the entry's own bytes rather than a copy; it is used only inside this
    // call, while the entry is still alive.
    const auto find = [&description](std::string_view key) -> const std::vector<std::byte>* {
        for (const auto& [k, v] : description) {
            if (k == key) {
                return &v;
            }
        }
        return nullptr;
    };
    // In the order the Part reads them; the first value that does not decode ends the reading.
    const std::pair<std::string*, std::pair<std::string_view, std::string_view>> wanted[] = {
        {&shown.name, {GD::Leaderboards::DESCR_NAME, GD::Leaderboards::DESCR_NAME_OLD}},
        {&shown.avatar, {GD::Leaderboards::DESCR_AVATAR, GD::Leaderboards::DESCR_AVATAR_OLD}},
        {&shown.country, {GD::Leaderboards::DESCR_COUNTRY_CODE, {}}},
    };
    for (const auto& [target, keys] : wanted) {
        const auto* bytes = find(keys.first);
        // The country code has no older key, and its empty second key skips the fallback instead
        // of being searched for.
        if (bytes == nullptr && !keys.second.empty()) {
            bytes = find(keys.second);
        }
        if (bytes == nullptr) {
            continue;
        }
        auto decoded = Lumio::Client::Modules::Leaderboards::DecodeString(*bytes);
        if (!decoded) {
            Engine::Debug::LogError("Leaderboard entry " + entry.entityId.value_or(std::string()) +
                                    ": a description value is not UTF-8");
            break;
        }
        *target = std::move(decoded).Value();
    }
    return shown;
}

// Ranks count from zero, so 0 prints "1". The value is widened to 64 bits before the addition, so
// the largest 32-bit rank, 2147483647, prints "2147483648" instead of overflowing.
std::string LeaderboardEntryVisualizer::RankText(std::optional<std::int32_t> rank) {
    return rank ? std::to_string(static_cast<std::int64_t>(*rank) + 1) : std::string("-");
}

void LeaderboardEntryVisualizer::Visualize(
    const std::optional<Lumio::Shared::Queries::LeaderboardEntry>& entry, UI::FormattedNumber* scoreFormat) {
    // Stored before the empty check, so Entry() is empty for a hidden row as well and does not
    // keep the previous player.
    entry_ = entry;
    if (!entry) {
        ResetUI();
        gameObject()->SetActive(false);
        return;
    }
    // Activation has to come before the setters, because SetAvatar returns without effect while
    // the avatar image is not active and enabled.
    gameObject()->SetActive(true);
    SetText(rankText, RankText(entry->rank));
    const Shown shown = Read(*entry);
    SetAvatar(shown.avatar);
    SetCountry(shown.country);
    // Names are the players' own: shown as written, no markup in them takes effect.
    SetText(playerName, Engine::UI::RichText::Literal(shown.name));
    // A score of zero is a real score and is printed; the dashes stand for an entry without one.
    if (entry->score) {
        SetText(scoreText, scoreFormat != nullptr ? scoreFormat->UpdateValue(*entry->score)
                                                  : LeaderboardUtility::PlainNumber(*entry->score));
    } else {
        SetText(scoreText, "---");
    }
    if (Engine::UI::Image* background = backgroundImage.Get()) {
        if (entry->entityId && *entry->entityId == LocalData::PlayerID()) {
            background->SetColor(localPlayerColor);
        } else {
            // Stripes follow the place among the siblings: index 0 takes defaultColor, 1 altColor,
            // 2 defaultColor again.
            background->SetColor(transform()->GetSiblingIndex() % 2 == 1 ? altColor : defaultColor);
        }
    }
}

void LeaderboardEntryVisualizer::ResetUI() {
    SetAvatar({});
    SetCountry({});
    SetReward({});
    SetText(rankText, "");
    // SetAvatar above has no effect on an inactive image, so the default picture is also set
    // directly; ShowAvatar makes no such check.
    ShowAvatar(defaultAvatar);
    SetText(playerName, "");
    SetText(scoreText, "0");
    Show(scoreIcon.Get(), false);
    if (Engine::UI::Image* background = backgroundImage.Get()) {
        background->SetColor(defaultColor);
    }
}

void LeaderboardEntryVisualizer::ShowAvatar(std::shared_ptr<Engine::Sprite> sprite) {
    if (Engine::UI::Image* image = avatarImage.Get()) {
        image->SetSprite(std::move(sprite));
    }
}

void LeaderboardEntryVisualizer::SetSprite(std::shared_ptr<Engine::Sprite> sprite) {
    ShowAvatar(std::move(sprite));
}

// Tries the sources from cheapest to slowest: the sprite provider, the client's cache, then a
// download. currentAvatar_ is updated on each path that changes the picture, because
// LeaderboardManager compares it with the address of a finished download to find the rows that
// want it.
void LeaderboardEntryVisualizer::SetAvatar(const std::string& avatar) {
    Engine::UI::Image* image = avatarImage.Get();
    if (image == nullptr || !image->isActiveAndEnabled()) {
        return;
    }
    if (avatar.empty()) {
        ShowAvatar(defaultAvatar);
        currentAvatar_ = avatar;
        return;
    }
    // True when the text does not start with "http"; such a value is treated as a sprite id. An id
    // the provider does not know falls through to the steps below.
    if (avatar.rfind("http", 0) != 0) {
        if (SpriteProvider* provider = SpriteProvider::Inst()) {
            std::shared_ptr<Engine::Sprite> sprite;
            SharedUtility::AssetReferenceSprite reference;
            if (provider->TryGetSprite(avatar, sprite)) {
                ShowAvatar(sprite);
                currentAvatar_ = avatar;
                return;
            }
            if (provider->TryGetReference(avatar, reference)) {
                // The sprite is known but not at hand yet, so this row is handed over as the
                // listener and gets the picture through SetSprite.
                provider->SetSprite(*this, avatar, {});
                currentAvatar_ = avatar;
                return;
            }
        }
    }
    // The same picture is already shown or on its way; going on would put the default avatar back
    // over it.
    if (currentAvatar_ == avatar) {
        return;
    }
    LeaderboardClient* client = LeaderboardClient::Inst();
    if (client != nullptr) {
        if (const auto cached = client->CachedAvatars.find(avatar); cached != client->CachedAvatars.end()) {
            ShowAvatar(cached->second);
            currentAvatar_ = avatar;
            return;
        }
        client->DownloadAvatar(avatar);
    }
    ShowAvatar(defaultAvatar);
    currentAvatar_ = avatar;
}

void LeaderboardEntryVisualizer::SetCountry(const std::string& flagIsoCode) {
    FlagIsoImage* flag = flagImage.Get();
    if (flag == nullptr) {
        return;
    }
    flag->SetFlag(flagIsoCode);
    // SetFlag has to run first, because the sprite it leaves in the image decides whether the flag
    // object is visible.
    const Engine::UI::Image* image = flag->image.Get();
    Show(flag, image != nullptr && image->sprite() != nullptr);
}

void LeaderboardEntryVisualizer::SetReward(const std::string& reward) {
    Engine::UI::Image* image = rewardImage.Get();
    if (image == nullptr) {
        return;
    }
    std::shared_ptr<Engine::Sprite> sprite;
    SpriteProvider* provider = SpriteProvider::Inst();
    // The sprite is cleared as well as hidden, so a reused row cannot bring back the previous
    // player's reward.
    if (reward.empty() || provider == nullptr || !provider->TryGetSprite(reward, sprite)) {
        image->SetSprite(nullptr);
        Show(image, false);
        return;
    }
    image->SetSprite(sprite);
    Show(image, true);
}

} // namespace Vorn::Game::Menu
