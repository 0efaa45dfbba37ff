#include "models/utility/StringBuilderCache.h"

#include <optional>
#include <utility>

namespace Lumio::Utility {

namespace {

thread_local std::optional<std::string> t_cachedInstance;

} // namespace

std::string StringBuilderCache::Acquire(std::size_t capacity) {
    if (capacity <= MAX_BUILDER_SIZE && t_cachedInstance && t_cachedInstance->capacity() >= capacity) {
        std::string builder = std::move(*t_cachedInstance);
        t_cachedInstance.reset();
        builder.clear();
        return builder;
    }
    std::string builder;
    builder.reserve(capacity);
    return builder;
}

void StringBuilderCache::Release(std::string&& builder) {
    if (builder.capacity() <= MAX_BUILDER_SIZE) {
        t_cachedInstance = std::move(builder);
    }
}

std::string StringBuilderCache::ToStringRelease(std::string&& builder) {
    std::string text(builder);
    Release(std::move(builder));
    return text;
}

void StringBuilderCache::Reset() {
    t_cachedInstance.reset();
}

} // namespace Lumio::Utility
