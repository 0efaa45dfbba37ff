// The compression envelope on a 4 KB payload: Compress and Decompress with Deflate, on data shaped like
// a paint-grid bitset (long runs with scattered changes) and on incompressible random bytes.

#include "models/utility/Compression.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using Lumio::Shared::Utility::Compression;
using Lumio::Shared::Utility::CompressionType;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t PayloadSize = 4096;

Bytes Payload(bool compressible) {
    std::mt19937 random(42);
    Bytes bytes(PayloadSize);
    std::uint8_t run = 0;
    for (auto& b : bytes) {
        if (!compressible) {
            b = static_cast<std::uint8_t>(random());
        } else {
            if (random() % 16 == 0) {
                run = static_cast<std::uint8_t>(random() % 4 == 0 ? random() : run ^ 0xFF);
            }
            b = run;
        }
    }
    return bytes;
}

void BM_CompressDeflate4K(benchmark::State& state) {
    const Bytes data = Payload(state.range(0) != 0);
    std::size_t packedSize = 0;
    for (auto _ : state) {
        Bytes packed = Compression::Compress(data, CompressionType::Deflate);
        packedSize = packed.size();
        benchmark::DoNotOptimize(packed.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
    state.counters["packed_bytes"] = static_cast<double>(packedSize);
}

void BM_DecompressDeflate4K(benchmark::State& state) {
    const Bytes packed = Compression::Compress(Payload(state.range(0) != 0), CompressionType::Deflate);
    for (auto _ : state) {
        auto unpacked = Compression::Decompress(packed);
        benchmark::DoNotOptimize(unpacked.Value().data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * PayloadSize));
}

void BM_CompressNone4K(benchmark::State& state) {
    const Bytes data = Payload(true);
    for (auto _ : state) {
        Bytes packed = Compression::Compress(data, CompressionType::None);
        benchmark::DoNotOptimize(packed.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}

// Argument: 1 for the compressible paint-grid-like payload, 0 for random bytes.
BENCHMARK(BM_CompressDeflate4K)->Arg(1)->Arg(0);
BENCHMARK(BM_DecompressDeflate4K)->Arg(1)->Arg(0);
BENCHMARK(BM_CompressNone4K);

} // namespace
