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

// Records that travel outside the model registry (a later message layer's own) opt in here.
template <class T>
struct IsExtraRecord : std::false_type {};

enum class FormatterSource { Engine, Generated, Standard };

// Every member goes through these two; both are defined in RecordCodec.h.
template <class T>
void WriteValue(MessagePackWriter& writer, const T& value);
template <class T>
bool ReadValue(MessagePackReader& reader, T& target);

} // namespace Lumio::Messaging
