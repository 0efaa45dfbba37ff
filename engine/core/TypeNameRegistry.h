#pragma once
// The process-wide list of one kind of type description (components, settings assets), found by full or
// short name. Entries keep their addresses for the life of the process.

#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace Engine {

template <class Type>
class TypeNameRegistry {
public:
    static const Type& Register(Type type) {
        auto& registry = Instance();
        std::lock_guard lock(registry.mutex_);
        const auto& stored = registry.types_.emplace_back(std::move(type));
        registry.byName_.emplace(stored.fullName, &stored);
        registry.byName_.emplace(stored.shortName, &stored);
        return stored;
    }

    static const Type* Find(const std::string& name) {
        auto& registry = Instance();
        std::lock_guard lock(registry.mutex_);
        auto it = registry.byName_.find(name);
        return it == registry.byName_.end() ? nullptr : it->second;
    }

    /// Changes a registered entry in place, under the registry's lock.
    template <class Change>
    static void Update(const Type& type, Change&& change) {
        auto& registry = Instance();
        std::lock_guard lock(registry.mutex_);
        for (auto& stored : registry.types_) {
            if (&stored == &type) {
                change(stored);
            }
        }
    }

private:
    static TypeNameRegistry& Instance() {
        static TypeNameRegistry registry;
        return registry;
    }

    std::mutex mutex_;
    std::deque<Type> types_;
    std::unordered_map<std::string, const Type*> byName_;
};

} // namespace Engine
