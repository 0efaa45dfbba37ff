/*
 * Checks which room settings a RoomOffer lets through and how it bounds the search page size. Each
 * case runs against two offers, one built from lists of allowed values and one built from nothing,
 * which separates a value that is merely not listed from one that is not valid at all. Settings
 * left unset pass both.
 */
#include "backend/groups/RoomOffer.h"

#include <gtest/gtest.h>

namespace Lumio::Backend::Groups {
namespace {

using Shared::Models::RoomPrivacy;
using Shared::Models::VoiceChatOption;
using Shared::Queries::UpdateRoomSettings;

TEST(RoomOfferTest, OnlyOfferedSettingsPass) {
    Shared::Models::RoomSettings settings;
    settings.modes = {"brawl", "crown"};
    settings.scenes = {"Rooftop"};
    settings.heroLevel = {-1, 0, 5};
    settings.privacy = {RoomPrivacy::Public};
    const RoomOffer offer(settings);
    const RoomOffer open;
    struct Case {
        const char* what;
        UpdateRoomSettings settings;
        bool offered;
        bool openOffered;
    };
    // Applies one change to default settings, so a case tests just the fields it names.
    const auto with = [](auto change) {
        UpdateRoomSettings s;
        change(s);
        return s;
    };
    // The two flags are the results for `offer` and `open`. Hero level 7 gives false, true because
    // it is only missing from the list {-1, 0, 5}; level -2 gives false, false because it is
    // refused even without a list. Voice chat passes both offers since `settings` lists no options
    // for it, yet a value outside the enum is still refused.
    const Case cases[] = {
        {"nothing set", {}, true, true},
        {"an offered mode and scene", with([](UpdateRoomSettings& s) {
             s.mode = "crown";
             s.scene = "Rooftop";
         }),
         true, true},
        {"another mode", with([](UpdateRoomSettings& s) { s.mode = "race"; }), false, true},
        {"an empty mode", with([](UpdateRoomSettings& s) { s.mode = ""; }), false, true},
        {"an overlong mode", with([](UpdateRoomSettings& s) { s.mode = std::string(65, 'm'); }), false,
         false},
        {"another scene", with([](UpdateRoomSettings& s) { s.scene = "Dungeon"; }), false, true},
        {"a listed hero level", with([](UpdateRoomSettings& s) { s.heroMaxLvl = 5; }), true, true},
        {"an unlisted hero level", with([](UpdateRoomSettings& s) { s.heroMaxLvl = 7; }), false, true},
        {"a hero level below balanced", with([](UpdateRoomSettings& s) { s.heroMaxLvl = -2; }), false, false},
        {"a privacy not offered", with([](UpdateRoomSettings& s) { s.privacy = RoomPrivacy::Private; }),
         false, true},
        {"a privacy out of range",
         with([](UpdateRoomSettings& s) { s.privacy = static_cast<RoomPrivacy>(2); }), false, false},
        {"voice chat with no list", with([](UpdateRoomSettings& s) { s.voiceChat = VoiceChatOption::On; }),
         true, true},
        {"voice chat out of range",
         with([](UpdateRoomSettings& s) { s.voiceChat = static_cast<VoiceChatOption>(-1); }), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Check returns a failure or nothing, so an empty result means the settings pass.
        EXPECT_EQ(!offer.Check(c.settings).has_value(), c.offered);
        EXPECT_EQ(!open.Check(c.settings).has_value(), c.openOffered);
    }
}

TEST(RoomOfferTest, ThePageSizeStaysWithinBounds) {
    Shared::Models::RoomSettings settings;
    // An unset size gives 30; configured sizes are held between 1 and 100, so 0 becomes 1 and
    // 100000 becomes 100.
    EXPECT_EQ(RoomOffer(settings).PageSize(), 30);
    settings.searchResultPerPage = 0;
    EXPECT_EQ(RoomOffer(settings).PageSize(), 1);
    settings.searchResultPerPage = 100000;
    EXPECT_EQ(RoomOffer(settings).PageSize(), 100);
}

} // namespace
} // namespace Lumio::Backend::Groups
