#pragma once
// A dedicated server's source of its players' inventory snapshots: the game server's own backend client
// asks the backend for the player's gameplay data. Main thread; the answer arrives in the client's pump.

namespace Vorn::Gameplay {

class PlayerBackendData;

/// Asks for the snapshot's player when the game server is signed in to its backend, and fills the
/// snapshot with the answer (a refusal is logged and leaves it unfetched). False without such a backend.
bool FetchFromGameServerBackend(PlayerBackendData& snapshot);

} // namespace Vorn::Gameplay
