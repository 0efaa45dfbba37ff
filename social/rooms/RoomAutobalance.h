#pragma once
// Keeps a room's teams even with bot placeholders, on the leader's client only: each room change takes at
// most one step (one request), and the room the backend sends back runs the next. A manual bot change by
// the leader switches it off until the next room join. A sub-module of the room screen. Main thread.

#include "foundation/core/MonoModuleBase.h"
#include "online/LumioRooms.h"

namespace Vorn::Game::Social {

class RoomUI;

class RoomAutobalance : public SharedUtility::MonoModuleBase<RoomUI> {
    ENGINE_TYPE("Vorn.Game.Social.RoomAutobalance")
public:
    bool IsAutobalanceEnabled = true;

    RoomAutobalance() = default;
    RoomAutobalance& operator=(const RoomAutobalance& other);

    void TryAutobalance(const Networking::LumioRooms::RoomPtr& room);
    void RoomsOnOnJoined(const Networking::LumioRooms::GroupPtr& group);

    void Destroy() override;

protected:
    void OnInitialize() override;

private:
    bool bound_ = false;
};

} // namespace Vorn::Game::Social
