#pragma once

// How the formatter of a member type is found, in chain order: the engine's vector types first, then the
// generated record formatters of the registry, then the standard formatters (numbers, text, bytes,
// timestamps, optional values, pointers and containers). A type that none serves does not compile.

#include "lumio/schema/MessagePackReader.h"
#include "lumio/schema/MessagePackWriter.h"

#include <type_traits>

namespace Lumio::Messaging {

// Engine types (vectors, colours) specialise this with
//     static void Serialize(MessagePackWriter&, const T&);
//     static bool Deserialize(MessagePackReader&, T&);
template <class T>
struct EngineFormatter;

template <class T>
concept EngineServed = requires(MessagePackWriter& writer, MessagePackReader& reader, const T& value,
                                T& target) {
    EngineFormatter<T>::Serialize(writer, value);
    { EngineFormatter<T>::Deserialize(reader, target) } -> std::same_as<bool>;
};

// Records that travel outside the model registry opt in here, or by LUMIO_WIRE_RECORD in their body.
template <class T>
struct IsExtraRecord : std::false_type {};

template <class T>
concept TaggedRecord = requires {
    typename T::LumioWireRecord;
};

enum class FormatterSource { Engine, Generated, Standard };

// Every member goes through these; all are defined in RecordCodec.h. ReadFreshValue is ReadValue into a
// target just constructed, which a record then need not reset first.
template <class T>
void WriteValue(MessagePackWriter& writer, const T& value);
template <class T>
bool ReadValue(MessagePackReader& reader, T& target);
template <class T>
inline bool ReadFreshValue(MessagePackReader& reader, T& target);

} // namespace Lumio::Messaging

// Marks a nested record of the wire schema (not a message) as served by the generated record formatter.
#define LUMIO_WIRE_RECORD using LumioWireRecord = void;
