#include "match/arena/TurbinePlantWind.h"

#include <cmath>

namespace Vorn::Gameplay {

const Netcode::SyncClass& TurbinePlantWind::Fields() {
    static const auto table =
        Netcode::SyncClass().Field(&TurbinePlantWind::m_Strength, StrengthBit, &TurbinePlantWind::OnStrengthChange);
    return table;
}

void TurbinePlantWind::SetStrength(float strength) {
    if (std::fabs(strength - m_Strength) <= Epsilon) {
        return;
    }
    SetSyncVar(m_Strength, strength, StrengthBit, &TurbinePlantWind::OnStrengthChange);
}

void TurbinePlantWind::OnStrengthChange(float) {}

} // namespace Vorn::Gameplay
