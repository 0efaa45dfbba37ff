#pragma once

namespace Vorn::Gameplay::Super {

/// Registers the component types of the spring punch's glove effects.
void RegisterSpringpunchSuperTypes();

} // namespace Vorn::Gameplay::Super
