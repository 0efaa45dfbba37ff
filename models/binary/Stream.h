#pragma once

#include <cstdint>
#include <span>

namespace FastIO {

enum class SeekOrigin { Begin, Current, End };

// A byte stream, as the binary reader and writer see it. Reads return how many bytes arrived (0 at the
// end); a stream that cannot seek fails Length, Position, Seek and SetLength with NotSupported.
class Stream {
public:
    virtual ~Stream() = default;

    virtual bool CanRead() const = 0;
    virtual bool CanWrite() const = 0;
    virtual bool CanSeek() const = 0;

    virtual int64_t Length() const;
    virtual int64_t Position() const;
    virtual void SetPosition(int64_t value);
    virtual int64_t Seek(int64_t offset, SeekOrigin origin);
    virtual void SetLength(int64_t value);

    virtual int32_t Read(std::span<uint8_t> buffer) = 0;
    // The next byte, or -1 at the end.
    virtual int32_t ReadByte();
    virtual void Write(std::span<const uint8_t> buffer) = 0;
    virtual void WriteByte(uint8_t value);

    virtual void Flush() {}
    // Ends the stream's use; what a closed stream still allows is up to the stream.
    virtual void Close() { Flush(); }

protected:
    Stream() = default;
    Stream(const Stream&) = default;
    Stream& operator=(const Stream&) = default;
};

} // namespace FastIO
