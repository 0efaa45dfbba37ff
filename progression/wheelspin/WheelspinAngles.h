#pragma once
// Angle arithmetic shared by the menu wheel and the 3D wheel: slot ranges, the slot under the pointer, and
// how a spin's planned end is moved onto its stop angle.

#include "models/MinMaxFloat.h"

#include <vector>

namespace Vorn::Game::Menu::WheelspinAngles {

/// Slot i covers width·i − width/2 .. width·i + width/2.
std::vector<Lumio::Shared::Models::MinMaxFloat> SlotBounds(int slotCount, float width);

/// The first slot whose range holds the angle once brought by whole turns into the wheel's range (bounds
/// included, so a shared bound belongs to the lower slot); -1 without slots.
int SlotAt(float angle, const std::vector<Lumio::Shared::Models::MinMaxFloat>& bounds);

/// The angle in 0..360.
float Repeat360(float angle);

/// `to` moved by less than half a turn so that it shows `stop` (equal modulo 360).
float LandOn(float to, float stop);

/// Signed difference a − b brought into −180..180.
float DeltaAngle(float a, float b);

} // namespace Vorn::Game::Menu::WheelspinAngles
