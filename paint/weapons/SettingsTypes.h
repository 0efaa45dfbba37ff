#pragma once
// The value types the weapon settings records share, under the names the records use.

#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsTypes.h"
#include "models/Float3.h"
#include "models/FloatRange.h"
#include "models/MinMaxFloat.h"
#include "models/utility/RandomDrop.h"
#include "models/utility/RecordFields.h"
#include "paint/weapons/LayerMaskJson.h"

namespace Vorn::Gameplay::Weapons {

using Lumio::Shared::Models::Float3;
using Lumio::Shared::Models::FloatRange;
using Lumio::Shared::Models::MinMaxFloat;
using Lumio::Utility::RandomDrop;

} // namespace Vorn::Gameplay::Weapons
