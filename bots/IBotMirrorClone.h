#pragma once
// What a mirror clone's bot reads of the clone's controller on its record object: the owner's record,
// whose hero input the clone copies. The mirror clone Super implements it.

namespace Vorn::Gameplay {

class PlayerData;

class IBotMirrorClone {
public:
    virtual ~IBotMirrorClone() = default;
    /// The owner's player record; none when it is gone.
    virtual PlayerData* OriginalData() = 0;
};

} // namespace Vorn::Gameplay
