#pragma once
// A race door puzzle: a bot volume round a row of doors, of which a random few (drawn from the
// designer's table) can be broken and the rest are locked. When a bot finds a breakable door the whole
// group may be revealed at once; every bot in front of the doors then plans again. The volume checks
// bots on the authority only; the draw runs wherever the scene runs, when the group first becomes active.

#include "bots/AI_VolumeTrigger.h"
#include "engine/core/Ref.h"
#include "models/utility/RandomIntDrop.h"

#include <vector>

namespace Vorn::Gameplay {

class AI_RaceDoor;

class AI_RaceDoorGroup : public AI_VolumeTrigger {
    ENGINE_TYPE("Vorn.Gameplay.AI_RaceDoorGroup")
public:
    /// How many doors can be broken, by weight.
    struct DoorDrop : Lumio::Utility::RandomIntDrop {
        static const Engine::FieldTable& DesignerFields();
    };

    AI_RaceDoorGroup() = default;
    /// A copy takes the designer's settings and doors, and listens to its doors when created.
    AI_RaceDoorGroup& operator=(const AI_RaceDoorGroup& other);
    static const Engine::FieldTable& DesignerFields();

    std::vector<Engine::Ref<AI_RaceDoor>> doors;
    bool generateOnStart = true;
    bool revealAllWhenPathIsDiscovered = true;
    DoorDrop unlockedDoorsDrop;

    /// Locks every door, then unlocks as many random ones as the table gives (at most all of them).
    void Generate();
    void OnDoorStateRevealed(AI_RaceDoor* door);
    void OnVolumeEnter(AI_Controller* ai) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Listen(bool on);
    bool listening_ = false;
};

} // namespace Vorn::Gameplay
