#pragma once
// Makes the adaptive difficulty's arena components known to the scene reader.

namespace Vorn::Gameplay {

void RegisterDifficultyTypes();

} // namespace Vorn::Gameplay
