#pragma once

// Who is signed in on which connection. A user may be signed in on several connections (two phones); a
// connection carries at most one user. Lives in memory: a restart of the backend signs everyone out, and
// clients sign in again on reconnect.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Lumio::Backend {

struct Session {
    std::int32_t connection = 0;
    std::string userId;
    // The proof key of the sign-in that opened it, and the answer that sign-in got: the same proof resent on
    // this connection gets that answer again.
    std::string proofKey;
    std::vector<std::uint8_t> firstAnswer;
    std::int64_t signedInUtcMs = 0;
    // The run of the app the sign-in named (empty for a client without run ids): the owner of the
    // answers kept for resends.
    std::string runId = {};
};

class Sessions {
public:
    // Replaces whatever this connection was signed in as (that session's close runs first), then tells the
    // open listeners.
    void Open(Session session);
    // Ends the session of a connection (log-out or disconnect); nothing when there is none.
    void Close(std::int32_t connection);

    const Session* Find(std::int32_t connection) const;
    std::vector<std::int32_t> ConnectionsOf(const std::string& userId) const;
    bool IsOnline(const std::string& userId) const { return !ConnectionsOf(userId).empty(); }
    std::size_t Count() const { return byConnection_.size(); }

    // Raised after a session is opened, with that session; the user is online when it runs.
    std::vector<std::function<void(const Session&)>> OnOpened;
    // Raised after a session ends, with the ended session; services drop what the user held live.
    std::vector<std::function<void(const Session&)>> OnClosed;

private:
    // A throwing listener is logged and the others still run: one service's fault must not leave the
    // others with a stale view of who is online.
    static void Raise(const std::vector<std::function<void(const Session&)>>& listeners,
                      const Session& session);

    std::map<std::int32_t, Session> byConnection_;
    std::multimap<std::string, std::int32_t> byUser_;
};

} // namespace Lumio::Backend
