#pragma once

// The record codec: Encode writes any schema type as one MessagePack value, Decode reads one back from
// outside bytes. Nothing here throws; failures come back as the Result error.

#include "lumio/schema/CodecInstances.h"
#include "lumio/schema/FormatterChain.h"
#include "lumio/schema/GeneratedResolver.h"
#include "lumio/schema/StandardFormatters.h"
#include "models/utility/Result.h"

#include <cstdint>
#include <exception>
#include <span>
#include <vector>

namespace Lumio::Messaging {

template <class T>
constexpr FormatterSource SourceOf() {
    if constexpr (EngineServed<T>) {
        return FormatterSource::Engine;
    } else if constexpr (GeneratedServed<T>) {
        return FormatterSource::Generated;
    } else {
        static_assert(StandardServed<T>, "no formatter serves this type");
        return FormatterSource::Standard;
    }
}

template <class T>
void WriteValue(MessagePackWriter& writer, const T& value) {
    if constexpr (EngineServed<T>) {
        EngineFormatter<T>::Serialize(writer, value);
    } else if constexpr (GeneratedServed<T>) {
        // The formatter is known when this compiles; the registry's lookup is for callers from outside.
        RecordFormatter<T>().Serialize(writer, value);
    } else {
        static_assert(StandardServed<T>, "no formatter serves this type");
        WriteStandard(writer, value);
    }
}

template <class T>
bool ReadValue(MessagePackReader& reader, T& target) {
    if (reader.Failed()) {
        return false;
    }
    if constexpr (EngineServed<T>) {
        return EngineFormatter<T>::Deserialize(reader, target);
    } else if constexpr (GeneratedServed<T>) {
        return RecordFormatter<T>().Deserialize(reader, target);
    } else {
        static_assert(StandardServed<T>, "no formatter serves this type");
        return ReadStandard(reader, target);
    }
}

// Into a value just constructed. Numbers, booleans and short texts, most of a record's members, are read
// here in the caller's code; their formatters take the other forms and every failure. An enumeration
// keeps a number that names none of its values, as its formatter does.
template <class T>
inline bool ReadFreshValue(MessagePackReader& reader, T& target) {
    if constexpr (DeclaredLayout<T>) {
        return !reader.Failed() && ReadFreshRecord(reader, target);
    } else if constexpr (SourceOf<T>() != FormatterSource::Standard) {
        return ReadValue(reader, target);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return reader.TryReadFixString(target) || ReadValue(reader, target);
    } else if constexpr (StandardDetail::Integer<T>) {
        return ReadInteger(reader, target);
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!ReadInteger(reader, raw)) {
            return false;
        }
        target = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        return reader.ReadBool(target);
    } else if constexpr (std::is_same_v<T, float>) {
        return reader.ReadFloat(target);
    } else {
        return ReadValue(reader, target);
    }
}

template <class T>
Utility::Result<std::vector<std::uint8_t>> Encode(const T& value) {
    try {
        MessagePackWriter writer;
        WriteValue(writer, value);
        return writer.Take();
    } catch (const std::exception& error) {
        // Only a failed allocation throws here.
        return Utility::Error{Utility::ErrorKind::Argument, "value", error.what()};
    }
}

namespace CodecDetail {

inline Utility::Result<void> Finish(const MessagePackReader& reader, bool read) {
    if (!read) {
        return Utility::Error{Utility::ErrorKind::InvalidData, "", reader.Error()};
    }
    if (!reader.AtEnd()) {
        return Utility::Error{Utility::ErrorKind::InvalidData, "", "unexpected data after the value"};
    }
    return {};
}

} // namespace CodecDetail

// Reads into `target`, which starts at its constructed values; the bytes must hold exactly one value.
template <class T>
Utility::Result<void> DecodeInto(std::span<const std::uint8_t> bytes, T& target,
                                 TextCheck texts = TextCheck::PassThrough) {
    MessagePackReader reader(bytes, texts);
    const bool read = ReadValue(reader, target);
    return CodecDetail::Finish(reader, read);
}

// Read in place into the result, which is returned as it is: a record moved into a result afterwards
// costs as much as reading a small one.
template <class T>
Utility::Result<T> Decode(std::span<const std::uint8_t> bytes, TextCheck texts = TextCheck::PassThrough) {
    Utility::Result<T> result{T{}};
    MessagePackReader reader(bytes, texts);
    const bool read = ReadFreshValue(reader, result.Value());
    if (auto status = CodecDetail::Finish(reader, read); !status) {
        result = status.GetError();
    }
    return result;
}

} // namespace Lumio::Messaging
