#pragma once
// Plugs the engine into the seams of the shared utilities, which cannot depend on it: the backend
// framework's Logger writes to the engine log, and RandomGenerator draws from the engine's global
// generator (so the game makes those draws on the main thread). The apps call this once at start;
// RemoveEngineSeams puts the utilities' own defaults back.

namespace SharedUtility {

void InstallEngineSeams();
void RemoveEngineSeams();

} // namespace SharedUtility
