/*
 * Takes a client's settings to the authority and turns them into an admitted player.
 * OnStartLocalPlayer sends LocalSettings as JSON; on the authority the handler parses the text,
 * SetPlayerData checks the id, and only then is the id stored and the match host asked for the
 * record. Data finds the record by that id and caches it; the character lookups, the emote relay,
 * the kick and the connected flag all go through it. Commands are matched by name, so Awake has to
 * register the handlers before a call arrives.
 */
#include "netplay/NetworkPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/storage/LocalData.h"
#include "models/SharedCatalog.h"
#include "netcode/NetworkConnectionToClient.h"
#include "netcode/NetworkServer.h"
#include "netcode/NetworkTime.h"
#include "netcode/NetworkWriterPool.h"
#include "netcode/RemoteCalls.h"
#include "netplay/IMatchForNetplay.h"
#include "netplay/NetworkCharacter.h"
#include "netplay/NetworkInput.h"
#include "netplay/ServerInputManager.h"

#include <algorithm>
#include <cctype>

namespace Vorn::Networking {

namespace {
// Marks the player id in the sync mask; the field table and SetPlayerID must use the same bit.
constexpr std::uint64_t PlayerIdBit = 1;

// True for an empty string as well, because all_of holds on an empty range. The unsigned char
// parameter matters: isspace is undefined for the negative values a plain char can have.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// Fills the first occurrence of each placeholder: with ids 3 and 7, "{0}=>{1}" becomes "3=>7". The
// player id goes in last, so braces inside that client-supplied text are not expanded in turn.
std::string Format(const std::string& line, int oldId, int newId, const std::string& playerId) {
    std::string text = line;
    const auto put = [&](const std::string& key, const std::string& value) {
        if (const auto at = text.find(key); at != std::string::npos) {
            text.replace(at, key.size(), value);
        }
    };
    put("{0}", std::to_string(oldId));
    put("{1}", std::to_string(newId));
    put("{2}", playerId);
    return text;
}

// -1 stands for "no connection" in the log lines.
int IdOf(const Netcode::NetworkConnectionToClient* connection) {
    return connection != nullptr ? connection->connectionId() : -1;
}
} // namespace

const Netcode::SyncClass& NetworkPlayer::Fields() {
    static const auto table =
        Netcode::SyncClass().Field(&NetworkPlayer::m_PlayerID, PlayerIdBit, &NetworkPlayer::OnPlayerIdChange);
    return table;
}

// An equal id returns early, so the hub event is raised once per change. The id is set before the
// event, which lets a subscriber call Data and search by the new id.
void NetworkPlayer::SetPlayerID(const std::string& value) {
    if (value == m_PlayerID) {
        return;
    }
    SetSyncVar(m_PlayerID, value, PlayerIdBit, &NetworkPlayer::OnPlayerIdChange);
    Engine::Debug::Guarded([this] { IMatchForNetplay::Get().RaiseOnPlayerIdAssigned(*this); });
}

// Sends a replicated id through the setter, so a client raises the same hub event as the
// authority. The server is skipped because its id is set by SetPlayerID directly.
void NetworkPlayer::OnPlayerIdChange(std::string value) {
    if (!isServer()) {
        SetPlayerID(value);
    }
}

IPlayerData* NetworkPlayer::Data() const {
    // Liveness is tested before PlayerID is called, since the raw pointer would dangle after an
    // engine object is destroyed. A record that is not an engine object has no life to follow and
    // counts as alive while cached.
    const bool alive = m_Data != nullptr && (!dataIsObject_ || dataLife_);
    if (alive && m_Data->PlayerID() == m_PlayerID) {
        return m_Data;
    }
    // Reached when nothing is cached, the record died or its id no longer matches. A null result
    // is stored too, but it fails the test above, so the next call searches again.
    m_Data = IMatchForNetplay::FindById(m_PlayerID);
    auto* object = dynamic_cast<Engine::Object*>(m_Data);
    dataLife_ = object;
    // Needed beside dataLife_: an empty reference alone cannot tell a destroyed object from a
    // record that never was one.
    dataIsObject_ = object != nullptr;
    return m_Data;
}

bool NetworkPlayer::HasCharacter() const {
    return NetworkCharacter::OfRecord(Data()) != nullptr;
}

// Empty as soon as one link is missing: the record, its character or the character's hero.
std::optional<Engine::Vector3> NetworkPlayer::PelvisPosition() const {
    NetworkCharacter* character = NetworkCharacter::OfRecord(Data());
    IHero* hero = character != nullptr ? character->Hero() : nullptr;
    return hero != nullptr ? hero->PelvisPosition() : std::nullopt;
}

InitialPlayerDataSettings NetworkPlayer::LocalSettings() {
    using Game::LocalData;
    InitialPlayerDataSettings settings;
    settings.playerID = LocalData::PlayerID();
    settings.ticketId = LocalData::TicketID;
    const std::optional<std::string> hero = LocalData::HeroId();
    // Without a chosen hero the id is sent as an empty string, and the costume and skin entries,
    // which are looked up by hero, are left out.
    settings.heroId = hero.value_or("");
    if (hero) {
        if (std::string costume = LocalData::GetCostume(*hero); !costume.empty()) {
            settings.SetData("costume", std::move(costume));
        }
    }
    if (const auto actions = LocalData::SelectedRagdollActions(); !actions.empty()) {
        settings.SetData("ragdoll_actions", actions);
    }
    if (hero) {
        if (const auto skins = LocalData::GetSkins(*hero); !skins.empty()) {
            settings.SetData("skin", skins);
        }
    }
    // The skin is looked up by weapon, so it is sent only together with one.
    if (const std::optional<std::string> weapon = LocalData::PaintWeaponId()) {
        settings.SetData("paint_weapon", *weapon);
        if (std::string skin = LocalData::GetPaintWeaponSkin(*weapon); !skin.empty()) {
            settings.SetData("paint_weapon_skin", std::move(skin));
        }
    }
    return settings;
}

void NetworkPlayer::OnStartLocalPlayer() {
    if (isLocalPlayer()) {
        SetLocal(this);
    }
    // A blank id is only logged here; the settings still go out, and the authority is the one that
    // refuses them.
    if (IsBlank(Game::LocalData::PlayerID())) {
        Engine::Debug::LogError("LocalData.PlayerID is Empty!");
    }
    if (NetworkInput* input = Input()) {
        input->OnStartLocalPlayer();
    }
    CmdSetPlayerSettings(LocalSettings().ToJson());
}

// The name must equal the one registered in Awake, and the arguments must be written in the order
// of the handler's parameters after the sender.
void NetworkPlayer::CmdSetPlayerSettings(const std::string& settingsJson) {
    auto writer = Netcode::NetworkWriterPool::Get();
    Netcode::RemoteCalls::WriteArguments(*writer, settingsJson);
    SendCommand("CmdSetPlayerSettings", *writer);
}

void NetworkPlayer::CmdChatSay(const std::string& id) {
    auto writer = Netcode::NetworkWriterPool::Get();
    Netcode::RemoteCalls::WriteArguments(*writer, id);
    SendCommand("CmdChatSay", *writer);
}

// The null target means the owning client. The call has no arguments, hence the empty writer.
void NetworkPlayer::TargetRpcResetClientInput() {
    SendTargetRpc(nullptr, "TargetRpcResetClientInput", Netcode::NetworkWriter{});
}

void NetworkPlayer::InvokeCmdSetPlayerSettings(Netcode::NetworkConnectionToClient* sender,
                                               std::string settingsJson) {
    std::string error;
    const std::optional<InitialPlayerDataSettings> settings =
        InitialPlayerDataSettings::Parse(settingsJson, error);
    // Text that does not parse never reaches SetPlayerData. The same line serves as log entry and
    // as disconnect reason.
    if (!settings) {
        const std::string line =
            "Refusing player settings: " + error + ". Connection Id : " + std::to_string(IdOf(sender));
        Engine::Debug::LogError(line);
        ServerKickOut(line);
        return;
    }
    SetPlayerData(*settings);
}

void NetworkPlayer::InvokeCmdChatSay(Netcode::NetworkConnectionToClient* sender, std::string id) {
    // Only an emote id is relayed, and at most one per half interval (half absorbs the link's jitter):
    // the relay goes to every client, so free text or a flood would reach them all.
    const double now = Engine::Time::time();
    // Stays null when the emote may pass. With a minimum interval of 2 s, an emote 0.8 s after the
    // last relayed one is refused and one after 1.2 s passes; the first always passes the time
    // test because lastChatSaid_ starts far in the past.
    const char* refusal = nullptr;
    if (!IsEmoteId(id)) {
        refusal = "not an emote id";
    } else if (now - lastChatSaid_ < 0.5 * IMatchForNetplay::Get().MinIntervalBetweenChatMessages()) {
        refusal = "too soon after the last one";
    }
    if (refusal != nullptr) {
        // Limits the log, not the refusal. A refused emote leaves lastChatSaid_ alone, so repeated
        // attempts do not lengthen the wait.
        if (now - lastChatRefusalLogged_ >= ChatRefusalLogInterval) {
            lastChatRefusalLogged_ = now;
            Engine::Debug::LogWarning(std::string("Dropping an emote: ") + refusal +
                                      ". Connection Id : " + std::to_string(IdOf(sender)));
        }
        return;
    }
    // Set before the character is looked up, so an emote sent without a character uses up the
    // interval too.
    lastChatSaid_ = now;
    if (NetworkCharacter* character = NetworkCharacter::OfRecord(Data())) {
        character->CallRpcChatSay(id);
    }
}

// Size and prefix are tested before the catalog is touched. Until the catalog is fetched the shape
// alone decides; afterwards the id must also be listed. An id of exactly 64 bytes still passes.
bool NetworkPlayer::IsEmoteId(const std::string& id) {
    if (id.size() > MaxEmoteIdLength || !id.starts_with("e_")) {
        return false;
    }
    const auto catalog = Lumio::Shared::Models::SharedCatalog::Current();
    return !catalog->IsFetched || catalog->Emotes.contains(id);
}

void NetworkPlayer::InvokeTargetRpcResetClientInput() {
    IClientGameUi* ui = IClientGameUi::Installed();
    if (ui == nullptr) {
        Engine::Debug::LogError("Client does not have a UI Controller");
        return;
    }
    Engine::Debug::Guarded([ui] { ui->ResetInputControls(); });
}

bool NetworkPlayer::IsAdmitted(const std::string& playerId) const {
    const Netcode::NetworkConnectionToClient* connection = connectionToClient();
    // Both tests are needed: the connection must be this process's own and the id must be this
    // device's. Any other combination is left to the roster.
    if (connection != nullptr && connection->IsLocal() && playerId == Game::LocalData::PlayerID()) {
        return true; // the host's own player
    }
    return IMatchForNetplay::Get().IsOnRoster(playerId);
}

void NetworkPlayer::SetPlayerData(const InitialPlayerDataSettings& settings) {
    if (!isServer()) {
        Engine::Debug::LogWarning("[Server] function 'void Vorn.Networking.NetworkPlayer::SetPlayerData("
                                  "Vorn.Networking.InitialPlayerDataSettings)' called on client");
        return;
    }
    const std::string& id = settings.playerID;
    // A connection speaks for one player only.
    if (!m_PlayerID.empty() && id != m_PlayerID) {
        Engine::Debug::LogError("Refusing player settings for another player: " + m_PlayerID + " => " + id +
                                ". Connection Id : " + std::to_string(IdOf(connectionToClient())));
        return;
    }
    if (IsBlank(id)) {
        Engine::Debug::LogError("Connected PlayerID is Empty!");
        ServerKickOut("Connected PlayerID is Empty!");
        return;
    }
    if (!IsAdmitted(id)) {
        const std::string line = "Player is not on the match roster: playerID " + id;
        Engine::Debug::LogError(line);
        ServerKickOut(line);
        return;
    }
    // Leaves out this object, so a client may send its settings again under the same id, and
    // leaves out players already being destroyed.
    const auto other = std::find_if(Spawned.begin(), Spawned.end(), [&](const NetworkPlayer* player) {
        return player != this && !player->IsBeingDestroyed() && player->m_PlayerID == id;
    });
    if (other != Spawned.end()) {
        Netcode::NetworkConnectionToClient* oldConnection = (*other)->connectionToClient();
        const int oldId = IdOf(oldConnection);
        const int newId = IdOf(connectionToClient());
        // Decides who keeps the id. An old connection silent for 4 s is still in use, so the
        // newcomer is kicked; after 12 s the newcomer takes over. A player without a connection
        // gets 11 s, which always means takeover.
        const double silence = oldConnection != nullptr
                                   ? Netcode::NetworkTime::LocalTime() - oldConnection->lastMessageTime()
                                   : ReconnectSilence + 1.0;
        if (silence <= ReconnectSilence) {
            const std::string line = Format(
                "Kicking player, because unique ID is not provided. Connection Ids : {0} {1} playerID {2}",
                oldId, newId, id);
            Engine::Debug::LogError(line);
            ServerKickOut(line);
            return;
        }
        Engine::Debug::Log(
            Format("Player reconnected with a new connection: {0}=>{1}, playerID {2}", oldId, newId, id));
        if (oldConnection != nullptr) {
            if (Netcode::NetworkServer* server = Netcode::NetworkServer::Active()) {
                server->Disconnect(*oldConnection, "Player reconnected with a new connection");
            }
        }
    }
    // Stored before the match host is called, because Data on this player searches by m_PlayerID.
    SetPlayerID(id);
    Engine::Debug::Guarded([&] { IMatchForNetplay::Get().SpawnPlayerData(*this, settings); });
}

void NetworkPlayer::ServerKickOut(const std::string& reason) {
    if (!isServer()) {
        Engine::Debug::LogWarning(
            "[Server] function 'void Vorn.Networking.NetworkPlayer::ServerKickOut()' called on client");
        return;
    }
    // Searches by the stored id, not the refused one: a newcomer turned away before its id was set
    // does not look up the record of the player who holds that id.
    if (IPlayerData* record = Data()) {
        record->NetworkDestroy();
    }
    Netcode::NetworkConnectionToClient* connection = connectionToClient();
    Netcode::NetworkServer* server = Netcode::NetworkServer::Active();
    if (connection != nullptr && server != nullptr) {
        server->Disconnect(*connection, reason);
    }
}

void NetworkPlayer::Awake() {
    Netcode::RemoteCalls::RegisterCommand<NetworkPlayer>("CmdSetPlayerSettings",
                                                         &NetworkPlayer::InvokeCmdSetPlayerSettings);
    Netcode::RemoteCalls::RegisterCommand<NetworkPlayer>("CmdChatSay", &NetworkPlayer::InvokeCmdChatSay);
    Netcode::RemoteCalls::RegisterTargetRpc<NetworkPlayer>("TargetRpcResetClientInput",
                                                           &NetworkPlayer::InvokeTargetRpcResetClientInput);
    // Installed once and shared by all players. The lambda captures nothing, so it does not depend
    // on the player that installed it.
    if (!ServerInputManager::PlayerDataOf) {
        // The authority routes a connection's input to its own player's record.
        ServerInputManager::PlayerDataOf = [](Netcode::NetworkIdentity& identity) -> IPlayerData* {
            const auto* player = identity.GetComponent<NetworkPlayer>();
            return player != nullptr ? player->Data() : nullptr;
        };
    }
    NetworkObject::Awake();
    Input_ = gameObject()->GetComponent<NetworkInput>();
    if (NetworkInput* input = Input()) {
        input->Setup(this);
    }
}

void NetworkPlayer::OnEnable() {
    if (IPlayerData* record = Data()) {
        record->SetIsConnected(true);
    }
}

// An empty id skips the lookup, as this player was never given a record.
void NetworkPlayer::OnDestroy() {
    NetworkObject::OnDestroy();
    if (IPlayerData* record = m_PlayerID.empty() ? nullptr : Data()) {
        // After a reconnect the record may already belong to the new player object; the late end
        // of the old one must not mark it as disconnected.
        if (record->NetPlayer() == nullptr || record->NetPlayer() == this) {
            record->SetIsConnected(false);
        }
    }
    // Cleared only by its owner, so destroying another client's player keeps the local one.
    if (m_local.Get() == this) {
        m_local = nullptr;
    }
}

} // namespace Vorn::Networking
