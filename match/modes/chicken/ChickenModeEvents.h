#pragma once
// The chicken mode's event hub: the match hub plus chickens entering and leaving a side's base. The
// authority raises each once per machine: a dedicated server raises it itself, then every client (a
// host's own included) raises it from the calls "RpcOnChickenEnteredBase" and "RpcOnChickenLeftBase" on
// channel 0. Main thread.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "match/ModeEventsBase.h"

#include <cstdint>

namespace Vorn::Gameplay {

class ChickenArenaBase;
class ChickenObject;
class PlayerData;

class ChickenModeEvents : public ModeEventsBase {
    ENGINE_TYPE("Vorn.Gameplay.ChickenModeEvents")
public:
    /// The carrier (null for none or when a client cannot resolve it), the chicken and the base.
    using ChickenEvent = Engine::Event<PlayerData*, ChickenObject*, ChickenArenaBase*>;
    static inline ChickenEvent OnChickenEnteredBase;
    static inline ChickenEvent OnChickenLeftBase;

    /// The scene's chicken hub, found and kept on first use; logs and gives null when there is none.
    static ChickenModeEvents* Instance();
    /// The same without logging.
    static bool HasInstance();

    /// Authority only.
    void RaiseOnChickenEnteredBase(PlayerData* player, ChickenObject* chicken, ChickenArenaBase* chickenBase);
    void RaiseOnChickenLeftBase(PlayerData* player, ChickenObject* chicken, ChickenArenaBase* chickenBase);

    /// The client ends of the calls (public for the wire tests).
    void RpcOnChickenEnteredBase(std::uint32_t playerNetId, std::uint32_t chickenNetId, std::uint32_t baseOwnerId);
    void RpcOnChickenLeftBase(std::uint32_t playerNetId, std::uint32_t chickenNetId, std::uint32_t baseOwnerId);

    /// The chicken events emptied (tests).
    static void ClearAll();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Raise(ChickenEvent& event, const char* raiser, const char* call, PlayerData* player,
               ChickenObject* chicken, ChickenArenaBase* chickenBase);
    void Receive(ChickenEvent& event, const char* call, std::uint32_t playerNetId, std::uint32_t chickenNetId,
                 std::uint32_t baseOwnerId);

    static inline Engine::Ref<ChickenModeEvents> m_instance;
};

} // namespace Vorn::Gameplay
