/*
 * Fetches the server's paint for one grid so that it can be held beside the client's own. Fetch
 * sends a request with the grid's id; the server's static handler finds the debugger on the same
 * grid and replies with one labelled PaintGridSyncMessage per painted team. The replies arrive
 * through PaintGridManager's event, and TryDeserializeServerGrid unpacks them into
 * ServerTeamValues, apart from the grid until ApplyValues copies them over. Outside development
 * builds the component disables and destroys itself in Awake.
 */
#include "paint/grid/PaintGridServerDebugger.h"

#include "engine/core/BuildInfo.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "match/Team.h"
#include "match/Teams.h"
#include "models/utility/Compression.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkServer.h"
#include "paint/grid/PaintGrid.h"
#include "paint/grid/PaintGridManager.h"
#include "paint/grid/PaintGridSyncMessage.h"

#include <algorithm>

namespace Vorn::Gameplay::Painting {

using Request = PaintGridServerDebugger::RequestPaintGridSyncMessage;

// Deserialize must read the same fields in this same order.
void Request::Serialize(Netcode::NetworkWriter& writer) const {
    writer.WriteUInt32(gridId);
    writer.WriteString(label);
}

void Request::Deserialize(Netcode::NetworkReader& reader) {
    gridId = reader.ReadUInt32();
    label = reader.ReadStringOrEmpty();
}

void Request::Reset() {
    gridId = 0;
    label.clear();
}

// Copies the settings only. The cached grid, fetch time, answer times and registration flags stay
// with their owner, so a copy never takes itself for registered and never undoes another's
// registration.
PaintGridServerDebugger& PaintGridServerDebugger::operator=(const PaintGridServerDebugger& other) {
    Behaviour::operator=(other);
    draw = other.draw;
    filter = other.filter;
    nodeSize = other.nodeSize;
    normalsSize = other.normalsSize;
    offset = other.offset;
    autoFetch = other.autoFetch;
    autoFetchInterval = other.autoFetchInterval;
    return *this;
}

const Engine::FieldTable& PaintGridServerDebugger::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("draw", &PaintGridServerDebugger::draw)
                                  .Field("nodeSize", &PaintGridServerDebugger::nodeSize)
                                  .Field("normalsSize", &PaintGridServerDebugger::normalsSize)
                                  .Field("offset", &PaintGridServerDebugger::offset)
                                  .Field("autoFetch", &PaintGridServerDebugger::autoFetch)
                                  .Field("autoFetchInterval", &PaintGridServerDebugger::autoFetchInterval);
    return table;
}

void PaintGridServerDebugger::Awake() {
    if (!Engine::BuildInfo::isDevelopmentBuild()) {
        Engine::Debug::LogError("ERROR: PaintGridServerDebugger exists in a non DEVELOPMENT_BUILD");
        // Start and Update test this flag and do nothing, in case they still run before the
        // destruction takes effect. OnDestroy also ignores removed instances when it looks for
        // others.
        removed_ = true;
        Destroy(this);
    }
}

// Looks the parent grid up on first use and keeps it; while none is found, each call searches
// again. It can return null, so callers check.
PaintGrid* PaintGridServerDebugger::Grid() {
    if (grid_ == nullptr) {
        grid_ = GetComponentInParent<PaintGrid>(true);
    }
    return grid_.Get();
}

void PaintGridServerDebugger::Start() {
    if (removed_) {
        return;
    }
    if (Netcode::NetworkServer* server = Netcode::NetworkServer::Active();
        server != nullptr && server->IsActive()) {
        // Bound without an instance: the handler is static and picks the right component from the
        // request's grid id, so it does not matter which debugger registered it.
        server->RegisterHandler<Request>(
            Engine::Action<Netcode::NetworkConnectionToClient&,
                           Request&>::Bind<&PaintGridServerDebugger::OnRequestPaintGridSyncMessage>());
        handlerRegistered_ = true;
    }
    if (PaintGridManager* manager = PaintGridManager::Inst()) {
        manager->OnPaintGridSyncMessageReceived.Add(
            Engine::Action<const PaintGridSyncMessage&>::Bind<
                &PaintGridServerDebugger::TryDeserializeServerGrid>(this));
        listening_ = true;
    }
}

void PaintGridServerDebugger::Update() {
    if (removed_ || !autoFetch || Engine::Time::time() <= nextFetchTime) {
        return;
    }
    Fetch();
    // Counted from now and not from the previous due time, so a long frame causes no burst of
    // requests. With an interval of 2, a fetch at 10.0 is followed by one on the first frame after
    // 12.0. The time moves on even if Fetch had nothing to send.
    nextFetchTime = Engine::Time::time() + autoFetchInterval;
}

void PaintGridServerDebugger::Fetch() {
    Netcode::NetworkClient* client = Netcode::NetworkClient::Active();
    const PaintGrid* grid = Grid();
    if (client == nullptr || !client->isConnected() || grid == nullptr) {
        return;
    }
    Request request;
    request.gridId = grid->gridId;
    request.label = AnswerLabel;
    client->Send(request, 0);
}

void PaintGridServerDebugger::OnRequestPaintGridSyncMessage(Netcode::NetworkConnectionToClient& connection,
                                                            Request& request) {
    PaintGridServerDebugger* found = nullptr;
    for (PaintGridServerDebugger* each : Engine::FindObjectsOfType<PaintGridServerDebugger>(true)) {
        const PaintGrid* grid = each->Grid();
        if (grid != nullptr && grid->gridId == request.gridId) {
            found = each;
            break;
        }
    }
    if (found == nullptr) {
        Engine::Debug::LogError("Unable to find the PaintGridServerDebugger instance with Grid ID " +
                                std::to_string(request.gridId));
        return;
    }
    // A development tool answers a connection at most once per interval, and never with a label it was given.
    const float now = Engine::Time::time();
    // The times are kept per component and connection, so requests for different grids do not hold
    // each other up. With an interval of 1 and an answer at 20.0, a request at 20.6 is dropped
    // silently and one at 21.0 is answered.
    if (auto at = found->answeredAt_.find(connection.connectionId());
        at != found->answeredAt_.end() && now - at->second < found->autoFetchInterval) {
        return;
    }
    // Stamped before the teams are examined, so a request that yields no messages also starts the
    // interval.
    found->answeredAt_[connection.connectionId()] = now;
    std::vector<std::uint8_t> teams;
    for (const Team* team : Teams::List()) {
        if (team != nullptr && team->Id != 0) {
            teams.push_back(team->Id);
        }
    }
    std::sort(teams.begin(), teams.end());
    // Not null here, since the search above matched this component by its grid's id.
    const PaintGrid* grid = found->Grid();
    for (const std::uint8_t team : teams) {
        if (team < PaintGrid::TeamCount && grid->TeamTotalScores[team] != 0) {
            PaintGridSyncMessage message = grid->Serialize(team);
            message.label = AnswerLabel;
            connection.Send(message, 0);
        }
    }
}

// Takes only messages for this grid that carry AnswerLabel, which keeps ordinary sync traffic out
// of the server copy. The team must also fit the totals array, as it is used as an index below.
void PaintGridServerDebugger::TryDeserializeServerGrid(const PaintGridSyncMessage& message) {
    const PaintGrid* grid = Grid();
    if (grid == nullptr || message.gridId != grid->gridId ||
        message.label != std::optional<std::string>(AnswerLabel) ||
        message.teamValue >= ServerTeamTotalScores.size()) {
        return;
    }
    const std::size_t count = grid->teamValues.size();
    // One bit per point, rounded up to whole bytes and at least one: 16 points need 2 bytes, 17
    // need 3. Zero is handled apart because count - 1 would wrap around in an unsigned type.
    const std::size_t length = count == 0 ? 1 : (count - 1) / 8 + 1;
    std::vector<std::uint8_t> bits = message.payload;
    if ((message.flags & PaintGridSyncMessage::CompressDeflate) != 0) {
        auto inflated =
            Lumio::Shared::Utility::Compression::DecompressDeflate(message.payload, false, length);
        if (!inflated.IsOk()) {
            return;
        }
        bits = std::move(inflated).Value();
    }
    // Must precede the loop, which reads up to byte length - 1. Surplus bytes are ignored, and a
    // payload that is too short leaves the stored values as they were.
    if (bits.size() < length) {
        return;
    }
    // On the first answer, or when the grid's point count has changed, the copy starts again with
    // every point at team 0.
    if (ServerTeamValues.size() != count) {
        ServerTeamValues.assign(count, 0);
    }
    ServerTeamTotalScores[message.teamValue] = 0;
    // Bits run from the lowest upward in each byte: point 10 is bit 2 of byte 1. A clear bit
    // leaves the stored value alone, so one team's message does not wipe the points another's has
    // set; only this team's total is counted afresh.
    for (std::size_t i = 0; i < count; ++i) {
        if ((bits[i / 8] >> (i % 8) & 1U) != 0) {
            ServerTeamValues[i] = message.teamValue;
            ++ServerTeamTotalScores[message.teamValue];
        }
    }
}

// Replaces the grid's team values in one assignment. Unequal sizes, as before any answer has
// arrived for a grid with points, leave the grid untouched.
void PaintGridServerDebugger::ApplyValues() {
    if (PaintGrid* grid = Grid(); grid != nullptr && ServerTeamValues.size() == grid->teamValues.size()) {
        grid->teamValues = ServerTeamValues;
    }
}

void PaintGridServerDebugger::OnDestroy() {
    if (listening_) {
        if (PaintGridManager* manager = PaintGridManager::Inst()) {
            manager->OnPaintGridSyncMessageReceived.Remove(
                Engine::Action<const PaintGridSyncMessage&>::Bind<
                    &PaintGridServerDebugger::TryDeserializeServerGrid>(this));
        }
        listening_ = false;
    }
    if (!handlerRegistered_) {
        return;
    }
    handlerRegistered_ = false;
    const auto others = Engine::FindObjectsOfType<PaintGridServerDebugger>(true);
    // The request handler is shared by all debuggers and removed by type alone, so it goes only
    // with the last one. The search may still return this object, hence the comparison with this.
    // Of three registered debuggers, the first two destroyed leave the handler and the third takes
    // it away.
    const bool alone =
        std::none_of(others.begin(), others.end(),
                     [this](const PaintGridServerDebugger* each) { return each != this && !each->removed_; });
    if (alone) {
        if (Netcode::NetworkServer* server = Netcode::NetworkServer::Active()) {
            server->UnregisterHandler<Request>();
        }
    }
}

} // namespace Vorn::Gameplay::Painting
