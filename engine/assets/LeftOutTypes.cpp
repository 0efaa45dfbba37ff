#include "engine/assets/LeftOutTypes.h"

#include <mutex>
#include <unordered_set>

namespace Engine {

namespace {

struct Names {
    std::mutex mutex;
    std::unordered_set<std::string> names;
};

Names& LeftOut() {
    static Names leftOut;
    return leftOut;
}

} // namespace

void LeftOutTypes::Add(const std::string& name) {
    auto& leftOut = LeftOut();
    std::lock_guard lock(leftOut.mutex);
    leftOut.names.insert(name);
}

bool LeftOutTypes::Contains(const std::string& name) {
    auto& leftOut = LeftOut();
    std::lock_guard lock(leftOut.mutex);
    return leftOut.names.contains(name);
}

} // namespace Engine
