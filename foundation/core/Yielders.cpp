#include "foundation/core/Yielders.h"

#include <unordered_map>

namespace SharedUtility {

namespace {
template <class Wait>
std::unordered_map<float, Wait>& Cache() {
    static std::unordered_map<float, Wait> cache = [] {
        std::unordered_map<float, Wait> map;
        map.reserve(20);
        return map;
    }();
    return cache;
}

template <class Wait>
const Wait& Lookup(float seconds) {
    auto& cache = Cache<Wait>();
    auto it = cache.find(seconds);
    if (it == cache.end()) {
        it = cache.emplace(seconds, Wait(seconds)).first; // node-based: references stay valid
    }
    return it->second;
}
} // namespace

const Engine::WaitForSeconds& Yielders::WaitForSeconds(float seconds) {
    return Lookup<Engine::WaitForSeconds>(seconds);
}

const Engine::WaitForSecondsRealtime& Yielders::WaitForSecondsRealtime(float seconds) {
    return Lookup<Engine::WaitForSecondsRealtime>(seconds);
}

} // namespace SharedUtility
