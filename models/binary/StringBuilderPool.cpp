#include "models/binary/StringBuilderPool.h"

#include "models/binary/BinaryError.h"

#include <optional>
#include <utility>

namespace FastIO {

namespace {

thread_local std::optional<std::u16string> CachedInstance;

} // namespace

std::u16string StringBuilderPool::Acquire(int32_t capacity) {
    if (capacity < 0) {
        BinaryError::ThrowArgumentOutOfRange("capacity", "NeedNonNegNum");
    }
    if (capacity <= MAX_BUILDER_SIZE && CachedInstance &&
        CachedInstance->capacity() >= static_cast<size_t>(capacity)) {
        std::u16string builder = std::move(*CachedInstance);
        CachedInstance.reset();
        builder.clear();
        return builder;
    }
    std::u16string builder;
    builder.reserve(static_cast<size_t>(capacity));
    return builder;
}

void StringBuilderPool::Release(std::u16string&& builder) {
    if (builder.capacity() <= static_cast<size_t>(MAX_BUILDER_SIZE)) {
        CachedInstance.emplace(std::move(builder));
    }
}

std::u16string StringBuilderPool::GetStringAndRelease(std::u16string&& builder) {
    std::u16string text(builder);
    Release(std::move(builder));
    return text;
}

void StringBuilderPool::Clear() noexcept {
    CachedInstance.reset();
}

int32_t StringBuilderPool::CachedCapacity() noexcept {
    return CachedInstance ? static_cast<int32_t>(CachedInstance->capacity()) : -1;
}

} // namespace FastIO
