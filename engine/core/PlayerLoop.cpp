#include "engine/core/PlayerLoop.h"

#include "engine/core/Runtime.h"

#include <algorithm>

namespace Engine {

void PlayerLoop::Add(LoopPoint point, Action<> callback, int order) {
    if (!callback) {
        return;
    }
    auto& list = Runtime::Get().loopPoints[static_cast<int>(point)];
    auto at =
        std::upper_bound(list.begin(), list.end(), order,
                         [](int value, const Runtime::LoopCallback& entry) { return value < entry.order; });
    list.insert(at, Runtime::LoopCallback{std::move(callback), order});
}

void PlayerLoop::Remove(LoopPoint point, const Action<>& callback) {
    auto& list = Runtime::Get().loopPoints[static_cast<int>(point)];
    for (auto i = list.size(); i-- > 0;) {
        if (list[i].callback == callback) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

void PlayerLoop::SetBehaviourProbe(Action<const Behaviour&, bool> probe) {
    Runtime::Get().behaviourProbe = std::move(probe);
}

} // namespace Engine
