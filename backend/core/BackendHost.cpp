/*
 * Splits what each connection sends into records and passes those with a registered type id to
 * their routes; the rest goes to the message server's own reception. Around that it ties together
 * the database, content, settings, player store, reply store and sessions, and clears a
 * connection's state when it closes. It also supplies new ids, runs actions that must wait for a
 * commit, and can drop a connection in place of one answer. The request context's accessors at the
 * end forward to the host.
 */
#include "backend/core/BackendHost.h"

#include "models/utility/Time.h"

namespace Lumio::Backend {

// The parameters are moved from, so later initialisers read the members: replies_ uses
// settings_.replayWindowMs, which requires settings_ to be declared before it. An empty utcNow
// falls back to Utility::Time::UtcNow.
BackendHost::BackendHost(Database& db, Content content, BackendSettings settings, UtcClock utcNow)
    : db_(db), content_(std::move(content)), settings_(std::move(settings)),
      utcNow_(utcNow ? std::move(utcNow) : UtcClock([] { return Utility::Time::UtcNow(); })), players_(db_),
      replies_(db_, settings_.replayWindowMs), group_(db_), idSource_(std::random_device{}()) {
    server_.OnDisconnected.Add(
        Messaging::Listener<void(Messaging::NetworkConnection&)>::Bind<&BackendHost::OnDisconnected>(this));
    // The handler captures this, so the host must stay at its address while the server can deliver
    // data.
    server_.Server().OnData = [this](std::int32_t connection, std::span<const std::uint8_t> payload) {
        Receive(connection, payload);
    };
}

namespace {

// A record: the type id (2 bytes), the body length (4 bytes), both little-endian, then the body.
constexpr std::size_t kRecordHead = 6;

// Starts at the last byte, the most significant: 34 12 gives 0x12, then 0x1234. The result holds
// four bytes at most.
std::uint32_t LittleEndian(std::span<const std::uint8_t> bytes) {
    std::uint32_t value = 0;
    for (std::size_t i = bytes.size(); i-- > 0;) {
        value = value << 8 | bytes[i];
    }
    return value;
}

} // namespace

// One payload may hold several records. The head's size is tested first, so the subtraction in the
// length test cannot wrap. With 16 bytes and a body length of 4, the first record takes 10 and the
// remaining 6 are read as another head.
void BackendHost::Receive(std::int32_t connection, std::span<const std::uint8_t> payload) {
    while (!payload.empty()) {
        // A record cut short is the transport's to report; nothing after it can be found.
        if (payload.size() < kRecordHead ||
            LittleEndian(payload.subspan(2, 4)) > payload.size() - kRecordHead) {
            server_.TransportReceive(connection, payload);
            return;
        }
        const auto record = payload.first(kRecordHead + LittleEndian(payload.subspan(2, 4)));
        // Advanced before dispatch, so the continue below also makes progress; each pass consumes
        // at least the six head bytes.
        payload = payload.subspan(record.size());
        const auto route = routes_.find(static_cast<std::uint16_t>(LittleEndian(record.first(2))));
        if (route == routes_.end()) {
            server_.TransportReceive(connection, record);
            continue;
        }
        // The flood guard counts every record.
        server_.Messages().OnMessageReceived.InvokeGuarded(connection);
        // The handler gets the body without its head, as a view into the payload and not a copy.
        route->second(connection, record.subspan(kRecordHead));
    }
}

// The id is the first element of a MessagePack array; later elements are not read. An empty array,
// a negative number or one above 65535, such as 70000, gives nullopt.
std::optional<std::uint16_t> BackendHost::ReadQueryId(std::span<const std::uint8_t> body) {
    Messaging::MessagePackReader reader(body);
    std::uint32_t count = 0;
    Messaging::WireInteger id;
    if (!reader.ReadArrayHeader(count) || count == 0 || !reader.ReadInteger(id) || id.isNegative ||
        id.nonNegative > 0xFFFF) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(id.nonNegative);
}

bool BackendHost::Start(std::uint16_t port, const std::string& bindAddress) {
    return server_.Start(port, bindAddress);
}

std::string BackendHost::NewId() {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::uint64_t value = idSource_();
    std::string id(16, '0');
    // The lowest four bits come first, so the value 0x2F becomes "F2" followed by fourteen zeros.
    for (char& digit : id) {
        digit = kDigits[value & 0xF];
        value >>= 4;
    }
    return id;
}

// An action that throws a standard exception is logged and the next one still runs, since the
// commit they follow is already done.
void BackendHost::RunAfterCommit(std::vector<std::function<void()>>& actions) {
    for (auto& action : actions) {
        try {
            action();
        } catch (const std::exception& error) {
            Utility::Logger::Exception(error);
        }
    }
}

// Works once: the setting is cleared before disconnecting, so the next request of that type is
// answered. While it is unset, no type id equals it and the result is false.
bool BackendHost::DropsBeforeAnswer(std::uint16_t requestTypeId, std::int32_t connection) {
    if (dropBeforeAnswer_ != requestTypeId) {
        return false;
    }
    dropBeforeAnswer_.reset();
    server_.TransportDisconnect(connection);
    return true;
}

void BackendHost::OnDisconnected(Messaging::NetworkConnection& connection) {
    // What the session's end does (leaving groups) is written and sent on its own, after the requests
    // before it.
    group_.Finish();
    // Erasing an id that is not present does nothing, so connections that are not game servers
    // take the same path.
    gameServers_.erase(connection.ConnectionId);
    sessions_.Close(connection.ConnectionId);
}

Database& RequestContext::Db() const {
    return host_.Db();
}

PlayerStore& RequestContext::Players() const {
    return host_.Players();
}

const Content& RequestContext::GetContent() const {
    return host_.GetContent();
}

} // namespace Lumio::Backend
