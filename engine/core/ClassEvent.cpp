#include "engine/core/ClassEvent.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Engine::ClassEvents {
namespace {

using Entry = std::pair<void*, Detail::ClearFunction>;

// Built on first use, so events of any translation unit can register during static initialisation; it is
// destroyed after every event registered before it finished building, which unregister from it first.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

} // namespace

void ClearAll() {
    // Clearing runs no listener, so the list cannot change meanwhile.
    for (const auto& [event, clear] : Entries()) {
        clear(event);
    }
}

namespace Detail {

void Register(void* event, ClearFunction clear) {
    Entries().emplace_back(event, clear);
}

void Unregister(void* event) {
    auto& entries = Entries();
    std::erase_if(entries, [event](const Entry& entry) { return entry.first == event; });
}

} // namespace Detail
} // namespace Engine::ClassEvents
