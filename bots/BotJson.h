#pragma once
// The title-data forms of the two bot-settings values that live below the bots: a RandomValue as
// {"min", "max", "singleValue"} and a level range as {"trophies", "level": {"min", "max"}}. A key left
// out keeps the value it had; a non-object is refused.

#include "foundation/tools/RandomValue.h"
#include "match/BotDifficulty.h"
#include "models/JsonReader.h"
#include "models/JsonWriter.h"

namespace Lumio::Utility {

template <>
struct JsonConverter<SharedUtility::RandomValue> {
    static Json Write(const SharedUtility::RandomValue& value) {
        Json token = Json::object();
        token["min"] = JsonWriter::Write(value.min);
        token["max"] = JsonWriter::Write(value.max);
        token["singleValue"] = value.singleValue;
        return token;
    }
    static bool Read(const Json& token, SharedUtility::RandomValue& target, JsonReader& reader) {
        if (!token.is_object()) {
            return reader.Fail("expected an object");
        }
        const auto member = [&](const char* key, auto& field) {
            const auto it = token.find(key);
            return it == token.end() || reader.Read(*it, field);
        };
        if (!member("min", target.min) || !member("max", target.max) ||
            !member("singleValue", target.singleValue)) {
            return false;
        }
        // Read values are drawn afresh on first use.
        target.m_value = target.min;
        target.inited = false;
        return true;
    }
};

template <>
struct JsonConverter<Vorn::Gameplay::AILevelRange> {
    static Json Write(const Vorn::Gameplay::AILevelRange& value) {
        Json token = Json::object();
        token["trophies"] = value.trophies;
        token["level"] = JsonWriter::Write(value.level);
        return token;
    }
    static bool Read(const Json& token, Vorn::Gameplay::AILevelRange& target, JsonReader& reader) {
        if (!token.is_object()) {
            return reader.Fail("expected an object");
        }
        const auto member = [&](const char* key, auto& field) {
            const auto it = token.find(key);
            return it == token.end() || reader.Read(*it, field);
        };
        return member("trophies", target.trophies) && member("level", target.level);
    }
};

} // namespace Lumio::Utility
