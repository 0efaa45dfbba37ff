/*
 * Follows one match connection and keeps what the exit summary needs. The result arrives as a
 * message, which is printed at once and sets a flag; the rest is polled by Sample, which has to
 * run after each frame because the client, the scene and the records may be gone by the time
 * PrintSummary reads the stored values.
 */
#include "apps/vorn-client/MatchWatch.h"

#include "apps/common/MatchResultText.h"
#include "engine/core/SceneManager.h"
#include "foundation/storage/LocalData.h"
#include "match/MatchResultChannel.h"
#include "match/MatchTypes.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerData.h"
#include "netcode/NetworkClient.h"
#include "netcode/NetworkManager.h"

#include <cstdio>

namespace Vorn::Client {

namespace {

const char* StatusName(Gameplay::MatchStatus status) {
    switch (status) {
    case Gameplay::MatchStatus::None:
        return "None";
    case Gameplay::MatchStatus::Idle:
        return "Idle";
    case Gameplay::MatchStatus::WaitingForPlayers:
        return "WaitingForPlayers";
    case Gameplay::MatchStatus::Preparation:
        return "Preparation";
    case Gameplay::MatchStatus::Active:
        return "Active";
    case Gameplay::MatchStatus::Finished:
        return "Finished";
    }
    // Reached only by a value outside the cases above.
    return "Unknown";
}

} // namespace

// The channel is given this object's address until the destructor withdraws it, which is why the
// class cannot be copied.
MatchWatch::MatchWatch(std::string endpoint) : endpoint_(std::move(endpoint)) {
    Gameplay::MatchResultChannel::Register(this);
}

MatchWatch::~MatchWatch() {
    Gameplay::MatchResultChannel::Unregister(this);
}

void MatchWatch::OnClientReceive(Netcode::NetworkConnection&, Gameplay::MatchResultMessage& message) {
    for (const std::string& line : Apps::MatchResultLines(message.result)) {
        std::printf("vorn-client: match result %s\n", line.c_str());
    }
    std::fflush(stdout);
    hasResult_ = true;
}

void MatchWatch::Sample() {
    const Netcode::NetworkManager* manager = Netcode::NetworkManager::singleton();
    Netcode::NetworkClient* client = manager != nullptr ? manager->client() : nullptr;
    if (client == nullptr) {
        return;
    }
    // The arena's result screen may install the handler too; a second install on one client is harmless.
    if (client != listenedClient_) {
        Gameplay::MatchResultChannel::ClientListen(client);
        listenedClient_ = client;
    }
    // Copied while the client is still there, and before the early return below, so a refusal
    // keeps its reason.
    if (!client->disconnectReason().empty()) {
        reason_ = client->disconnectReason();
    }
    if (client->isConnected()) {
        // Never reset: after a loss it still tells that the connection was once made.
        connected_ = true;
    } else if (!client->IsActive()) {
        ended_ = true; // refused before it connected, or lost since
        return;
    }
    // Still trying to connect, so there is no match to sample yet.
    if (!connected_) {
        return;
    }
    scene_ = Engine::SceneManager::GetActiveScene().name();
    const Gameplay::ModeManagerBase* mode = Gameplay::ModeManagerBase::Inst();
    if (mode == nullptr) {
        return; // the records are counted while the match runs; a tear-down removes them
    }
    // Printed only on a change, so a status that lasts many frames gives one line.
    if (const std::string status = StatusName(mode->GetMatchStatus()); status != status_) {
        status_ = status;
        std::printf("vorn-client: match status %s\n", status_.c_str());
        std::fflush(stdout);
    }
    int live = 0;
    for (const Gameplay::PlayerData* record : Gameplay::PlayerData::Spawned) {
        // Records on their way out are still in the list but no longer count.
        if (record->IsBeingDestroyed()) {
            continue;
        }
        ++live;
        // The player's own record supplies the ids; if it disappears, the last ones seen stay for
        // the summary.
        if (record->PlayerID() == Game::LocalData::PlayerID()) {
            controllerId_ = record->ControllerID();
            teamId_ = record->TeamID();
        }
    }
    records_ = live;
}

void MatchWatch::PrintSummary() const {
    std::printf("vorn-client: match endpoint %s scene %s\n", endpoint_.c_str(),
                scene_.empty() ? "-" : scene_.c_str());
    std::printf("vorn-client: match controller %d team %d status %s records %d\n", controllerId_, teamId_,
                status_.c_str(), records_);
    // "-" means the connection had not ended, "(no reason)" that it ended without a text.
    std::printf("vorn-client: match disconnect %s\n",
                ended_ ? (reason_.empty() ? "(no reason)" : reason_.c_str()) : "-");
    std::fflush(stdout);
}

} // namespace Vorn::Client
