/*
 * Turns the room settings of the title data into a list of allowed values and holds requested room
 * changes against it. FromContent builds the offer, Check compares one request with it and answers
 * with the first refusal, and PageSize bounds a search page. Both queries leave the offer
 * unchanged, so it can be asked any number of times.
 */
#include "backend/groups/RoomOffer.h"

#include "backend/groups/GroupRules.h"
#include "models/GD.h"
#include "models/JsonReader.h"
#include "models/utility/Logger.h"

#include <algorithm>
#include <string>

namespace Lumio::Backend::Groups {

namespace {

using Shared::Queries::GroupErrorCode;

// Holds for mode and scene even when their lists are empty and would let any text through.
inline constexpr std::size_t kMaxSettingText = 64;
inline constexpr std::int32_t kMaxPageSize = 100;

// With the offer {1, 20}, 20 passes and 5 does not; with an empty offer both pass.
template <class T, class U>
bool Offered(const std::vector<T>& offer, const U& value) {
    return offer.empty() || std::ranges::find(offer, static_cast<T>(value)) != offer.end();
}

Failure NotOffered(const std::string& what) {
    return GroupError(GroupErrorCode::BadRequest, "The room " + what + " is not on offer");
}

} // namespace

RoomOffer RoomOffer::FromContent(const Content& content) {
    Shared::Models::RoomSettings settings;
    if (const std::string* text = content.FindTitleData(Shared::Models::GD::TitleDataKey::SETTINGS_ROOM)) {
        if (auto read = Utility::JsonReader::ParseInto(*text, settings); !read) {
            Utility::Logger::Warning("The room settings of the title data are unreadable: " +
                                     read.GetError().message);
            // Drops whatever was filled in before the reading failed, so a half-read document
            // never limits rooms.
            settings = {};
        }
    }
    return RoomOffer(std::move(settings));
}

// Members the request leaves unset are skipped. The room state is not looked at, so callers test
// it themselves.
std::optional<Failure> RoomOffer::Check(const Shared::Queries::UpdateRoomSettings& settings) const {
    using Shared::Models::RoomPrivacy;
    using Shared::Models::VoiceChatOption;
    if (settings.mode &&
        (settings.mode->size() > kMaxSettingText || !Offered(settings_.modes, *settings.mode))) {
        return NotOffered("mode");
    }
    if (settings.scene &&
        (settings.scene->size() > kMaxSettingText || !Offered(settings_.scenes, *settings.scene))) {
        return NotOffered("scene");
    }
    // The value is held against the known ones first, since an empty list would accept any number
    // cast to the enum.
    if (settings.privacy &&
        ((*settings.privacy != RoomPrivacy::Public && *settings.privacy != RoomPrivacy::Private) ||
         !Offered(settings_.privacy, *settings.privacy))) {
        return NotOffered("privacy");
    }
    if (settings.voiceChat &&
        ((*settings.voiceChat != VoiceChatOption::Off && *settings.voiceChat != VoiceChatOption::On) ||
         !Offered(settings_.voiceChat, *settings.voiceChat))) {
        return NotOffered("voice chat");
    }
    if (settings.heroMaxLvl &&
        (*settings.heroMaxLvl < Shared::Models::GD::Room::HERO_LEVEL_BALANCED ||
         !Offered(settings_.heroLevel, static_cast<std::int32_t>(*settings.heroMaxLvl)))) {
        return NotOffered("hero level");
    }
    return std::nullopt;
}

std::int32_t RoomOffer::PageSize() const {
    // A configured 0 gives 1 and 500 gives 100, so a page is never empty by configuration.
    return std::clamp(settings_.searchResultPerPage, 1, kMaxPageSize);
}

} // namespace Lumio::Backend::Groups
