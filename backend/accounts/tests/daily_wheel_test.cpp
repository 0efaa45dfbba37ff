/*
 * Moves the test clock through the life of a daily wheel and compares the wheel the backend sends
 * with the one it stores. SignUp has to run first: it creates the account, signs player in on its
 * connection and keeps the wheel from that answer in signUpWheel. AskedWheel then fetches the
 * wheel again over the same connection, while Player(userId) reads the stored record. Both sides
 * are turned into text by Describe, so a failed comparison prints the difference.
 */
#include "backend/accounts/tests/AccountsFixture.h"

#include <string>

namespace Lumio::Backend::Accounts::Testing {
namespace {

constexpr std::int64_t DayMs = 86'400'000;

// What tells one drawn wheel from another: its prizes, its drawn spins and its day.
std::string Describe(const Shared::Models::WheelspinDrop& wheel) {
    // An enabled wheel with index 0, end 86400000, one slot "coin" of 5 and a single result 0
    // gives "1/0/86400000:coinx5,0;".
    std::string text = std::to_string(wheel.enabled) + "/" + std::to_string(wheel.resultIndex) + "/" +
                       std::to_string(wheel.utcValidUntil) + ":";
    for (const auto& slot : wheel.slots) {
        text += slot.id + "x" + std::to_string(slot.amount) + ",";
    }
    for (const auto& result : wheel.results) {
        text += std::to_string(result.slot) + ";";
    }
    return text;
}

// The player's data carries today's wheel from the first sign-in on, so the game can show it before any
// spin; the wheel sent is the one stored, and it changes only when its day is over.
class DailyWheelTest : public AccountsTest {
protected:
    // Returns an empty id on failure, since an ASSERT cannot be used in a function that returns a
    // value; the tests assert on the id instead.
    std::string SignUp() {
        const SignInOutcome outcome = SignAndSend(player, DeviceRequest("wheel-phone"), 44001);
        EXPECT_TRUE(outcome.response && outcome.response->data && outcome.response->data->userData);
        // EXPECT_TRUE lets the function run on, so the same condition is checked again before
        // anything is dereferenced.
        if (!outcome.response || !outcome.response->data || !outcome.response->data->userData) {
            return {};
        }
        signUpWheel = outcome.response->data->userData->wheelspin;
        return outcome.response->userId.value_or("");
    }
    // The wheel GetCombinedData sends, or a default one when the user data is missing.
    Shared::Models::WheelspinDrop AskedWheel(CombinedDataParams parts) {
        auto answer = Execute<GetCombinedDataResponse>(player.client->client.Data.GetCombined,
                                                       GetCombinedDataRequest(parts));
        // Missing user data is not counted as a failure, because one test leaves it out on
        // purpose.
        EXPECT_TRUE(answer && answer->result);
        if (!answer || !answer->result || !answer->result->userData) {
            return {};
        }
        return answer->result->userData->wheelspin;
    }
    static CombinedDataParams UserDataOnly() {
        CombinedDataParams parts;
        parts.userData = true;
        return parts;
    }

    Participant player = AddParticipant();
    Shared::Models::WheelspinDrop signUpWheel;
};

TEST_F(DailyWheelTest, ANewPlayerSignsInWithTodaysWheelAndKeepsItAllDay) {
    const std::string userId = SignUp();
    ASSERT_FALSE(userId.empty());
    EXPECT_TRUE(signUpWheel.enabled);
    EXPECT_FALSE(signUpWheel.slots.empty());
    EXPECT_FALSE(signUpWheel.results.empty());
    EXPECT_EQ(signUpWheel.resultIndex, 0);
    // Division drops the part of the day gone by: at 129'600'000, a day and a half, it gives 1, so
    // the end is 2 * DayMs = 172'800'000.
    EXPECT_EQ(signUpWheel.utcValidUntil, (now / DayMs + 1) * DayMs) << "valid to the end of the day";
    EXPECT_EQ(Describe(Player(userId).data.wheelspin), Describe(signUpWheel)) << "the wheel sent is stored";

    now = signUpWheel.utcValidUntil - 1;
    EXPECT_EQ(Describe(AskedWheel(UserDataOnly())), Describe(signUpWheel)) << "not drawn again the same day";

    // The end itself already belongs to the next day, one millisecond after the check above.
    now = signUpWheel.utcValidUntil;
    const auto tomorrow = AskedWheel(UserDataOnly());
    EXPECT_TRUE(tomorrow.enabled);
    EXPECT_EQ(tomorrow.utcValidUntil, signUpWheel.utcValidUntil + DayMs);
    EXPECT_EQ(Describe(Player(userId).data.wheelspin), Describe(tomorrow));
}

TEST_F(DailyWheelTest, AWheelSpunOutStaysTillTheDayEndsAndOnlyUserDataRefreshesIt) {
    const std::string userId = SignUp();
    ASSERT_FALSE(userId.empty());
    PlayerRecord record = Player(userId);
    // An index equal to the number of results is past the last one, so no drawn spin is left: with
    // 3 results it is 3.
    record.data.wheelspin.resultIndex = static_cast<std::int32_t>(record.data.wheelspin.results.size());
    host.Players().Save(record);
    const std::string spunOut = Describe(record.data.wheelspin);
    EXPECT_EQ(Describe(AskedWheel(UserDataOnly())), spunOut) << "used-up spins come back tomorrow, not now";

    // A full day past the end, so the stored wheel is out of date for both requests below.
    now = record.data.wheelspin.utcValidUntil + DayMs;
    CombinedDataParams noUserData(true);
    noUserData.userData = false;
    // The returned default wheel is ignored; what counts is that the stored one stays as it was.
    AskedWheel(noUserData);
    EXPECT_EQ(Describe(Player(userId).data.wheelspin), spunOut) << "nothing stored when no user data is sent";
    EXPECT_EQ(AskedWheel(UserDataOnly()).resultIndex, 0) << "a new day's wheel";
}

} // namespace
} // namespace Lumio::Backend::Accounts::Testing
