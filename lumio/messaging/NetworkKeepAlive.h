#pragma once

#include "lumio/messaging/NetworkConnection.h"
#include "lumio/schema/InternalMessages.h"
#include "models/utility/Module.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace Lumio::Messaging {

class NetworkBase;

// Watches the peers of one end: pings a silent peer and closes it when the pings stay unanswered,
// answers the peer's pings, honours a keep-alive pause announced by either side, and closes a peer that
// sends more records in a counting window than allowed, telling it why (ErrorMessage 429).
// Runs on the thread that pumps its end; holds no lock.
class NetworkKeepAlive : public Utility::Module<NetworkBase> {
public:
    // Registers the ping, pong and pause listeners on the manager's dispatcher.
    explicit NetworkKeepAlive(NetworkBase* manager);
    ~NetworkKeepAlive() override;
    NetworkKeepAlive(const NetworkKeepAlive&) = delete;
    NetworkKeepAlive& operator=(const NetworkKeepAlive&) = delete;

    // Takes the three listeners out again; safe to call twice.
    void Destroy();

    // The check of one connection: flood guard, then the silence rules.
    void KeepAlive(NetworkConnection& conn);
    // The check of every connection of a table, at most once per BulkInterval of the manager's clock.
    void KeepAlive(std::span<const std::shared_ptr<NetworkConnection>> connections);
    // True when the next table pass would run: an end with many connections lists them only then.
    bool IsTablePassDue() const;
    void Ping(NetworkConnection& conn);
    // Tells the peer to hold off its keep-alive for `seconds`, and does the same on this side.
    void Pause(NetworkConnection& conn, double seconds);

    void OnPingMessage(const std::int32_t& conn, const InternalMessages::PingMessage& msg);
    void OnPongMessage(const std::int32_t& conn, const InternalMessages::PongMessage& msg);
    void OnPauseKeepAlive(const std::int32_t& conn, const InternalMessages::PasueKeepAliveMessage& msg);

    // The single-precision 0.2 widened, as the protocol's peers use it.
    static constexpr double BulkInterval = static_cast<double>(0.2f);

    // Longest pause a peer may ask for; the game asks for 120 seconds.
    static constexpr double MaxPauseSeconds = 3600;

    std::int32_t MaxMessageCountPerPeriod = 300; // the client end sets 250, the server end 150
    double KeepAliveInterval = 5;                // silence before the first ping
    double RetryInterval = 2;                    // time a ping is given before the next one
    std::int32_t MaxRetry = 5;                   // unanswered pings before the close

private:
    double Now() const;

    bool registered_ = false;
    // When the last table pass ran, on the manager's monotonic clock; none before the first.
    std::optional<double> lastBulkKeepAlive;
};

} // namespace Lumio::Messaging
