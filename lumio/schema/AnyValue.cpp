/*
 * Converts between a JSON tree and MessagePack bytes, one value per call, calling itself for the
 * contents of arrays and maps. Writing chooses the format from the JSON type; reading looks at the
 * first byte without consuming it and hands over to the reader call for that range. A false result
 * from reading means the whole value failed, and the target may by then hold part of it.
 */
#include "lumio/schema/AnyValue.h"

#include <cmath>
#include <span>
#include <string>

namespace Lumio::Messaging {

void WriteAny(MessagePackWriter& writer, const Utility::Json& value) {
    switch (value.type()) {
    case Utility::Json::value_t::boolean:
        writer.WriteBool(value.get<bool>());
        return;
    case Utility::Json::value_t::number_integer:
        writer.WriteSigned(value.get<std::int64_t>());
        return;
    case Utility::Json::value_t::number_unsigned:
        writer.WriteUnsigned(value.get<std::uint64_t>());
        return;
    case Utility::Json::value_t::number_float:
        writer.WriteDouble(value.get<double>());
        return;
    case Utility::Json::value_t::string:
        writer.WriteString(value.get_ref<const std::string&>());
        return;
    case Utility::Json::value_t::binary:
        // Only the bytes are written; a subtype set on the JSON binary value is dropped.
        writer.WriteBinary(std::as_bytes(std::span(value.get_binary())));
        return;
    case Utility::Json::value_t::array:
        // The header announces the count up front, so exactly that many items have to follow. A
        // map counts pairs, not keys plus values.
        writer.WriteArrayHeader(static_cast<std::uint32_t>(value.size()));
        for (const auto& item : value) {
            WriteAny(writer, item);
        }
        return;
    case Utility::Json::value_t::object:
        writer.WriteMapHeader(static_cast<std::uint32_t>(value.size()));
        for (const auto& [key, item] : value.items()) {
            writer.WriteString(key);
            WriteAny(writer, item);
        }
        return;
    // Null ends up here, as does nlohmann's discarded kind.
    default:
        writer.WriteNil();
        return;
    }
}

bool ReadAny(MessagePackReader& reader, Utility::Json& value) {
    std::uint8_t marker = 0;
    if (!reader.PeekByte(marker)) {
        return false;
    }
    if (reader.TryReadNil()) {
        value = nullptr;
        return true;
    }
    if (marker == 0xC2 || marker == 0xC3) {
        bool flag = false;
        const bool ok = reader.ReadBool(flag);
        value = flag;
        return ok;
    }
    if (marker == 0xCA || marker == 0xCB) {
        double number = 0;
        const bool ok = reader.ReadNumber(number);
        // JSON holds no NaN or infinity.
        value = std::isfinite(number) ? Utility::Json(number) : Utility::Json(nullptr);
        return ok;
    }
    // Single-byte integers and the sized forms: 0x05 is 5, 0x7F is 127, 0xE0 is -32, 0xFF is -1,
    // and 0xCC to 0xD3 announce 8 to 64 bits.
    if (marker <= 0x7F || marker >= 0xE0 || (marker >= 0xCC && marker <= 0xD3)) {
        WireInteger integer;
        if (!reader.ReadInteger(integer)) {
            return false;
        }
        // Two separate fields keep the full range: 18446744073709551615 fits the unsigned one but
        // no signed 64-bit integer.
        value = integer.isNegative ? Utility::Json(integer.negative) : Utility::Json(integer.nonNegative);
        return true;
    }
    // Short texts carry their length in the low five bits: 0xA3 & 0xE0 is 0xA0, a text of 3 bytes.
    if ((marker & 0xE0) == 0xA0 || (marker >= 0xD9 && marker <= 0xDB)) {
        std::string text;
        const bool ok = reader.ReadString(text);
        value = std::move(text);
        return ok;
    }
    if (marker >= 0xC4 && marker <= 0xC6) {
        std::span<const std::uint8_t> block;
        if (!reader.ReadBinary(block)) {
            return false;
        }
        value = Utility::Json::binary(std::vector<std::uint8_t>(block.begin(), block.end()));
        return true;
    }
    // The low four bits hold the count of a short container: 0x93 is an array of 3, 0x82 a map of
    // 2 pairs.
    const bool isArray = (marker & 0xF0) == 0x90 || marker == 0xDC || marker == 0xDD;
    const bool isMap = (marker & 0xF0) == 0x80 || marker == 0xDE || marker == 0xDF;
    if (!isArray && !isMap) {
        // What is left are the extension markers (0xC7 to 0xC9, 0xD4 to 0xD8) and 0xC1, which
        // MessagePack does not use.
        return reader.Fail("unsupported value kind");
    }
    // Comes before any nested ReadAny; the matching Leave runs once the whole container has been
    // read.
    if (!reader.Enter()) {
        return false;
    }
    std::uint32_t count = 0;
    if (isArray) {
        if (!reader.ReadArrayHeader(count)) {
            return false;
        }
        value = Utility::Json::array();
        for (std::uint32_t i = 0; i < count; ++i) {
            Utility::Json item;
            if (!ReadAny(reader, item)) {
                return false;
            }
            value.push_back(std::move(item));
        }
    } else {
        if (!reader.ReadMapHeader(count)) {
            return false;
        }
        value = Utility::Json::object();
        for (std::uint32_t i = 0; i < count; ++i) {
            std::string key;
            Utility::Json item;
            // Keys have to be text, as JSON objects allow nothing else; a map with an integer key
            // fails the whole read.
            if (!reader.ReadString(key) || !ReadAny(reader, item)) {
                return false;
            }
            // A repeated key overwrites the earlier item, so "a": 1 followed by "a": 2 leaves 2.
            value[key] = std::move(item);
        }
    }
    reader.Leave();
    return true;
}

} // namespace Lumio::Messaging
