#pragma once
// The arena's crown spawner: crowns from its templates at its spawn points while the crown mode has it
// switched on (only while the match is active). Main thread.

#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "match/modes/crown/CrownObject.h"
#include "netplay/NetworkObjectSpawner.h"

namespace Vorn::Gameplay {

class NetworkCrownSpawner : public Networking::NetworkObjectSpawner<CrownObject> {
    ENGINE_TYPE("Vorn.Gameplay.NetworkCrownSpawner")
public:
    /// The spawner of the loaded scene, searched on first access; null when there is none.
    static NetworkCrownSpawner* Inst();
    static bool HasInstance() { return Inst() != nullptr; }
    /// Searches again, forgetting the stored one.
    static NetworkCrownSpawner* FindInstance();

    static const Engine::FieldTable& DesignerFields();

protected:
    /// Registers its crown templates for spawning ("Crown/" + template name), so clients can make theirs.
    void Awake() override;

private:
    static inline Engine::Ref<NetworkCrownSpawner> m_inst;
};

} // namespace Vorn::Gameplay
