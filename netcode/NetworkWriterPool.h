#pragma once
// Reused writers: Get hands out an empty writer that goes back to the pool when the handle ends, also
// when the code using it throws. Main thread. Clear() empties the pool (between tests).

#include "netcode/NetworkWriter.h"

#include <memory>

namespace Netcode {

class NetworkWriterPool {
public:
    struct Return {
        void operator()(NetworkWriter* writer) const;
    };
    using Handle = std::unique_ptr<NetworkWriter, Return>;

    static Handle Get();
    /// Writers waiting for reuse.
    static std::size_t Available();
    static void Clear();
};

using PooledNetworkWriter = NetworkWriterPool::Handle;

} // namespace Netcode
