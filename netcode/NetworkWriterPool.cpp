#include "netcode/NetworkWriterPool.h"

#include <vector>

namespace Netcode {

namespace {
// A bounded stack: a burst of nested sends keeps at most this many writers around.
constexpr std::size_t MaxPooled = 64;

std::vector<std::unique_ptr<NetworkWriter>>& Pool() {
    static std::vector<std::unique_ptr<NetworkWriter>> pool;
    return pool;
}
} // namespace

void NetworkWriterPool::Return::operator()(NetworkWriter* writer) const {
    std::unique_ptr<NetworkWriter> owned(writer);
    auto& pool = Pool();
    if (pool.size() < MaxPooled) {
        owned->Reset();
        pool.push_back(std::move(owned));
    }
}

NetworkWriterPool::Handle NetworkWriterPool::Get() {
    auto& pool = Pool();
    if (pool.empty()) {
        return Handle(new NetworkWriter());
    }
    NetworkWriter* writer = pool.back().release();
    pool.pop_back();
    writer->Reset();
    return Handle(writer);
}

std::size_t NetworkWriterPool::Available() {
    return Pool().size();
}

void NetworkWriterPool::Clear() {
    Pool().clear();
}

} // namespace Netcode
