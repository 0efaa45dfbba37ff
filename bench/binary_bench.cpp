// Writing and reading a typical real-time message (packed ints, a vector, a flag, a short text) through the
// stream writer and reader and through the binary buffer. "allocs" counts heap allocations per message.
#include "models/binary/FastBinaryBuffer.h"
#include "models/binary/FastBinaryReader.h"
#include "models/binary/FastBinaryWriter.h"
#include "models/binary/FastMemoryStream.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> g_allocations{0};

} // namespace

// Counting replacements of the global allocation functions; GCC mistakes the free in them for a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    auto align = static_cast<std::size_t>(alignment);
    if (void* p = std::aligned_alloc(align, (size + align - 1) / align * align)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace {

using namespace FastIO;

const std::u16string_view Text = u"PlayerOne: gg!";

template <class Writer>
void WriteMessage(Writer& w, int32_t i) {
    w.Write7BitEncodedInt(42);         // message kind
    w.Write7BitEncodedInt(100000 + i); // tick
    w.Write7BitEncodedInt(-1);         // a negative value takes 5 bytes
    w.Write3(1.5f, -20.25f, 300.0f);   // position
    w.Write(true);
    w.Write(Text);
}

template <class Reader>
int64_t ReadMessage(Reader& r, std::u16string& text) {
    int64_t sum = r.Read7BitEncodedInt();
    sum += r.Read7BitEncodedInt();
    sum += r.Read7BitEncodedInt();
    float x = r.ReadSingle();
    float y = r.ReadSingle();
    float z = r.ReadSingle();
    sum += static_cast<int64_t>(x + y + z);
    sum += r.ReadBoolean() ? 1 : 0;
    r.ReadString(text);
    return sum + static_cast<int64_t>(text.size());
}

void ReportAllocations(benchmark::State& state, long before) {
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(g_allocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
}

// A fresh stream per message, content handed over as a RentedArray, which goes back to the pool.
void BM_WriterFreshStreamTakeRent(benchmark::State& state) {
    int32_t i = 0;
    long before = g_allocations.load();
    for (auto _ : state) {
        FastMemoryStream stream;
        FastBinaryWriter writer(stream, TextEncoding::UTF8(), true);
        WriteMessage(writer, i++);
        RentedArray payload = stream.TakeRent();
        benchmark::DoNotOptimize(payload.Buffer().Data());
        payload.Destroy();
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_WriterFreshStreamTakeRent);

// One stream and writer per connection, rewound for every message.
void BM_WriterReusedStream(benchmark::State& state) {
    FastMemoryStream stream;
    FastBinaryWriter writer(stream, TextEncoding::UTF8(), true);
    int32_t i = 0;
    long before = g_allocations.load();
    for (auto _ : state) {
        stream.SetLength(0);
        WriteMessage(writer, i++);
        benchmark::DoNotOptimize(stream.Length());
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_WriterReusedStream);

std::vector<uint8_t> MessageBytes() {
    FastMemoryStream stream;
    FastBinaryWriter writer(stream, TextEncoding::UTF8(), true);
    WriteMessage(writer, 7);
    return stream.ToArray();
}

// Received bytes wrapped in a stream and read field by field, the text into a reused string.
void BM_ReaderReusedText(benchmark::State& state) {
    std::vector<uint8_t> bytes = MessageBytes();
    std::u16string text;
    long before = g_allocations.load();
    for (auto _ : state) {
        FastMemoryStream stream(bytes, false);
        FastBinaryReader reader(stream, TextEncoding::UTF8(), true);
        benchmark::DoNotOptimize(ReadMessage(reader, text));
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_ReaderReusedText);

// The same, but the text comes back as a new string (one allocation when past the short-string size).
void BM_ReaderNewText(benchmark::State& state) {
    std::vector<uint8_t> bytes = MessageBytes();
    long before = g_allocations.load();
    for (auto _ : state) {
        FastMemoryStream stream(bytes, false);
        FastBinaryReader reader(stream, TextEncoding::UTF8(), true);
        reader.Read7BitEncodedInt();
        reader.Read7BitEncodedInt();
        reader.Read7BitEncodedInt();
        benchmark::DoNotOptimize(reader.ReadSingle() + reader.ReadSingle() + reader.ReadSingle());
        benchmark::DoNotOptimize(reader.ReadBoolean());
        std::u16string text = reader.ReadString();
        benchmark::DoNotOptimize(text.data());
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_ReaderNewText);

// The binary buffer: write the message, rewind, read it back.
void BM_BufferWriteRead(benchmark::State& state) {
    FastBinaryBuffer buffer;
    std::u16string text;
    int32_t i = 0;
    long before = g_allocations.load();
    for (auto _ : state) {
        buffer.SetCount(0);
        WriteMessage(buffer, i++);
        buffer.SetPosition(0);
        benchmark::DoNotOptimize(ReadMessage(buffer, text));
    }
    ReportAllocations(state, before);
    buffer.Buffer().Destroy();
}
BENCHMARK(BM_BufferWriteRead);

// A long text (past the 256-byte buffer) through the chunked encoder and decoder.
void BM_BufferLongText(benchmark::State& state) {
    FastBinaryBuffer buffer;
    std::u16string longText(300, u'\u00E9');
    std::u16string text;
    long before = g_allocations.load();
    for (auto _ : state) {
        buffer.SetCount(0);
        buffer.Write(std::u16string_view(longText));
        buffer.SetPosition(0);
        buffer.ReadString(text);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 600);
    ReportAllocations(state, before);
    buffer.Buffer().Destroy();
}
BENCHMARK(BM_BufferLongText);

} // namespace
