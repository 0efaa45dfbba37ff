#pragma once
// A paint bot's nearest-point questions to the arena's paint grids: the nearest point a filter admits
// over every grid whose bounds, widened by half a metre, hold the query point. One query and one result
// list, reused by every call; not re-entrant. Owned by the paint behaviour. Authority.

#include "bots/AI_Module.h"
#include "bots/IBotPaintWeapon.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vorn::Gameplay {

class AI_PaintBehaviour;

class AI_Paint_GridController : public AI_Module<AI_PaintBehaviour> {
public:
    static constexpr int QueryCapacity = 2048;

    AI_Paint_GridController();

    /// The nearest admitted point in world space over every grid around `worldPos`; false (zero) with none.
    bool TryFindNearest(const Engine::Vector3& worldPos, BotPointFilter filter, Engine::Vector3& result);

    std::unique_ptr<IBotGridQuery> Query;
    Engine::Vector3 ThicknessVector{0.5f, 0.5f, 0.5f};
    std::vector<std::int32_t> ResultIndexes;
};

} // namespace Vorn::Gameplay
