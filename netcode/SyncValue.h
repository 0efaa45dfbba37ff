#pragma once
// How a synchronised field's value is written: each type's plain stream encoding, or Packed for integers
// (packed unsigned, zig-zag for signed).

#include "netcode/NetworkReader.h"
#include "netcode/NetworkWriter.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>

namespace Netcode {

enum class SyncEncoding { Plain, Packed };

template <class V>
struct SyncValue;

#define NETCODE_SYNC_VALUE(Type, WriteCall, ReadCall)                                                        \
    template <>                                                                                              \
    struct SyncValue<Type> {                                                                                 \
        static void Write(NetworkWriter& w, const Type& v, SyncEncoding) { w.WriteCall(v); }                 \
        static Type Read(NetworkReader& r, SyncEncoding) { return r.ReadCall(); }                            \
    };

NETCODE_SYNC_VALUE(bool, WriteBool, ReadBool)
NETCODE_SYNC_VALUE(float, WriteSingle, ReadSingle)
NETCODE_SYNC_VALUE(double, WriteDouble, ReadDouble)
NETCODE_SYNC_VALUE(std::string, WriteString, ReadStringOrEmpty)
NETCODE_SYNC_VALUE(Engine::Vector3, WriteVector3, ReadVector3)
NETCODE_SYNC_VALUE(Engine::Quaternion, WriteQuaternion, ReadQuaternion)
#undef NETCODE_SYNC_VALUE

#define NETCODE_SYNC_INTEGER(Type, WriteCall, ReadCall, PackedWrite, PackedRead)                             \
    template <>                                                                                              \
    struct SyncValue<Type> {                                                                                 \
        static void Write(NetworkWriter& w, const Type& v, SyncEncoding e) {                                 \
            if (e == SyncEncoding::Packed) {                                                                 \
                w.PackedWrite(v);                                                                            \
            } else {                                                                                         \
                w.WriteCall(v);                                                                              \
            }                                                                                                \
        }                                                                                                    \
        static Type Read(NetworkReader& r, SyncEncoding e) {                                                 \
            return e == SyncEncoding::Packed ? static_cast<Type>(r.PackedRead()) : r.ReadCall();             \
        }                                                                                                    \
    };

NETCODE_SYNC_INTEGER(std::uint8_t, WriteByte, ReadByte, WritePackedUInt32, ReadPackedUInt32)
NETCODE_SYNC_INTEGER(std::int8_t, WriteSByte, ReadSByte, WritePackedInt32, ReadPackedInt32)
NETCODE_SYNC_INTEGER(std::uint16_t, WriteUInt16, ReadUInt16, WritePackedUInt32, ReadPackedUInt32)
NETCODE_SYNC_INTEGER(std::int16_t, WriteInt16, ReadInt16, WritePackedInt32, ReadPackedInt32)
NETCODE_SYNC_INTEGER(std::uint32_t, WriteUInt32, ReadUInt32, WritePackedUInt32, ReadPackedUInt32)
NETCODE_SYNC_INTEGER(std::int32_t, WriteInt32, ReadInt32, WritePackedInt32, ReadPackedInt32)
NETCODE_SYNC_INTEGER(std::uint64_t, WriteUInt64, ReadUInt64, WritePackedUInt64, ReadPackedUInt64)
NETCODE_SYNC_INTEGER(std::int64_t, WriteInt64, ReadInt64, WritePackedInt64, ReadPackedInt64)
#undef NETCODE_SYNC_INTEGER

/// Enumerations travel as their underlying integer.
template <class E>
requires std::is_enum_v<E>
struct SyncValue<E> {
    using U = std::underlying_type_t<E>;
    static void Write(NetworkWriter& w, const E& v, SyncEncoding e) {
        SyncValue<U>::Write(w, static_cast<U>(v), e);
    }
    static E Read(NetworkReader& r, SyncEncoding e) { return static_cast<E>(SyncValue<U>::Read(r, e)); }
};

} // namespace Netcode
