#pragma once

namespace Vorn::Gameplay::Super {

/// Registers the component types of the flying saucer Super and its presentation.
void RegisterSaucerSuperTypes();

} // namespace Vorn::Gameplay::Super
