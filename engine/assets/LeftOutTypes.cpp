/*
 * Keeps one process-wide map from type name to two flags, guarded by a mutex, in which Add
 * declares a name, Contains looks it up and Skipped logs at most one line for it.
 */
#include "engine/assets/LeftOutTypes.h"

#include "engine/core/Log.h"

#include <mutex>
#include <unordered_map>

namespace Engine {

namespace {

struct Entry {
    bool logged = false;
    bool reported = false;
};

struct Names {
    std::mutex mutex;
    std::unordered_map<std::string, Entry> names;
};

Names& LeftOut() {
    static Names leftOut;
    return leftOut;
}

} // namespace

void LeftOutTypes::Add(const std::string& name, Skip skip) {
    auto& leftOut = LeftOut();
    std::lock_guard lock(leftOut.mutex);
    Entry& entry = leftOut.names[name];
    // Logged sticks: a name added as Logged and later again as Silent still logs.
    entry.logged = entry.logged || skip == Skip::Logged;
}

bool LeftOutTypes::Contains(const std::string& name) {
    auto& leftOut = LeftOut();
    std::lock_guard lock(leftOut.mutex);
    return leftOut.names.contains(name);
}

void LeftOutTypes::Skipped(const std::string& name) {
    bool report = false;
    {
        auto& leftOut = LeftOut();
        std::lock_guard lock(leftOut.mutex);
        const auto found = leftOut.names.find(name);
        if (found != leftOut.names.end() && found->second.logged && !found->second.reported) {
            // Set under the same lock as the test, so of two threads skipping one name only one
            // gets to log.
            found->second.reported = true;
            report = true;
        }
    }
    // Logged outside the lock: a listener may read scenes too.
    if (report) {
        Debug::Log("Component " + name + " is left out of this build: skipped");
    }
}

} // namespace Engine
