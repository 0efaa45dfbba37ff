#pragma once
// The templates the match authority spawns at run time, registered with the networking library so that
// a remote client can make its copies: the match host, each mode's manager and player-record templates
// (from the gameplay settings) and the heroes' characters. Asset ids are "<mode id>/<template name>",
// "GameplayManager" and "Characters/<hero id>". Called once at start-up by the server and the client.

namespace Vorn::Gameplay {

void RegisterMatchSpawnables();

} // namespace Vorn::Gameplay
