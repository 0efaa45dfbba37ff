/*
 * Checks what the open and close listeners of the session registry hear, in which order, and what
 * the registry already shows while they run. The fixture turns each call into one line of text, so
 * a whole scenario is compared as a list of strings. The last test puts throwing listeners in
 * front of the recording ones and expects both the session and the recording to be unaffected.
 */
#include "backend/core/Sessions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Lumio::Backend {
namespace {

// Each listener call as "open U1@1 n=1": what happened, to whom on which connection, and how many
// connections the user had at that moment.
class SessionsTest : public ::testing::Test {
protected:
    SessionsTest() { Listen(sessions); }

    // The lambdas hold `to` by reference, so they must not be called after that object is gone.
    void Listen(Sessions& to) {
        to.OnOpened.push_back([this, &to](const Session& session) { Note(to, "open", session); });
        to.OnClosed.push_back([this, &to](const Session& session) { Note(to, "close", session); });
    }

    // The count is taken during the call, which pins when the registry changes: an opened session
    // is already counted and a closed one is already gone. With U1 on connections 1 and 2, closing
    // 1 gives "close U1@1 n=1".
    void Note(const Sessions& in, const char* what, const Session& session) {
        heard.push_back(std::string(what) + " " + session.userId + "@" + std::to_string(session.connection) +
                        " n=" + std::to_string(in.ConnectionsOf(session.userId).size()));
    }

    Sessions sessions;
    std::vector<std::string> heard;
};

TEST_F(SessionsTest, ListenersHearOpensAndClosesInOrder) {
    struct Step {
        bool open;
        std::int32_t connection;
        const char* user;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"a sign-in is heard with the user online", {{true, 1, "U1"}}, {"open U1@1 n=1"}},
        {"another user on the same connection ends the first session before the second opens",
         {{true, 1, "U1"}, {true, 1, "U2"}},
         {"open U1@1 n=1", "close U1@1 n=0", "open U2@1 n=1"}},
        {"a second phone opens beside the first and the first closes alone",
         {{true, 1, "U1"}, {true, 2, "U1"}, {false, 1, "U1"}},
         {"open U1@1 n=1", "open U1@2 n=2", "close U1@1 n=1"}},
        {"closing a connection without a session tells nobody", {{false, 3, "U1"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new registry for each case keeps connections from leaking into the next one; `heard`
        // belongs to the fixture and has to be cleared by hand.
        Sessions fresh;
        Listen(fresh);
        heard.clear();
        for (const Step& step : c.steps) {
            if (step.open) {
                fresh.Open({step.connection, step.user, "", {}, 0});
            } else {
                fresh.Close(step.connection);
            }
        }
        EXPECT_EQ(heard, c.expected);
    }
}

TEST_F(SessionsTest, AThrowingListenerLeavesTheSessionAndTheOtherListeners) {
    // Inserted at the front so that it throws before the recording listener runs; at the back, the
    // recording would succeed even if an exception ended the round.
    sessions.OnOpened.insert(sessions.OnOpened.begin(),
                             [](const Session&) { throw std::runtime_error("broken open listener"); });
    sessions.OnClosed.insert(sessions.OnClosed.begin(),
                             [](const Session&) { throw std::runtime_error("broken close listener"); });

    EXPECT_NO_THROW(sessions.Open({7, "U1", "key", {1, 2}, 5}));
    ASSERT_NE(sessions.Find(7), nullptr);
    EXPECT_EQ(sessions.Find(7)->proofKey, "key");
    EXPECT_NO_THROW(sessions.Close(7));
    EXPECT_FALSE(sessions.IsOnline("U1"));
    EXPECT_EQ(heard, (std::vector<std::string>{"open U1@7 n=1", "close U1@7 n=0"}));
}

} // namespace
} // namespace Lumio::Backend
