#pragma once
// The turbine plant's wind: a strength from 0 (still) to 1 (full) that the authority drives and every
// peer follows. Declared here with its synchronised strength only, which the wind's effects read; the
// forces it puts on heroes and props belong to the plant's hazard work.

#include "netcode/SyncClass.h"
#include "netplay/NetworkObject.h"

#include <cstdint>

namespace Vorn::Gameplay {

class TurbinePlantWind : public Networking::NetworkObject<TurbinePlantWind> {
    ENGINE_TYPE("Vorn.Gameplay.TurbinePlantWind")
public:
    static constexpr std::uint64_t StrengthBit = 0x1;
    /// Strengths closer than this count as equal.
    static constexpr float Epsilon = 1e-4f;

    float Strength() const { return m_Strength; }
    /// Authority.
    void SetStrength(float strength);

    const Netcode::SyncClass* GetSyncClass() const override { return &Fields(); }
    static const Netcode::SyncClass& Fields();

private:
    void OnStrengthChange(float strength);

    float m_Strength = 0.0f;
};

} // namespace Vorn::Gameplay
