#pragma once

#include "models/EnergyConfig.h"
#include "models/JsonReader.h"
#include "models/JsonValue.h"
#include "models/JsonWriter.h"
#include "models/SuperpowerUIConfig.h"
#include "models/utility/RecordFields.h"
#include "models/utility/Result.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Lumio::Shared::Models {

// A Super's configuration from the catalog. Every value of `data` is a text holding a JSON document: the
// Super's own tuning record.
struct SuperpowerConfig {
    std::string id;
    EnergyConfig energy;
    SuperpowerUIConfig uiConfig;
    std::map<std::string, Lumio::Utility::JsonValue> data;

    // Read from JSON with the document's id, then filled.
    SuperpowerConfig() = default;
    explicit SuperpowerConfig(std::string superId) : id(std::move(superId)) {}

    // The Super the hero has at that level: the last entry whose requiredLvl is at most `level`; null
    // when there is none, the catalog holds no heroes, or (logged) it lacks this hero.
    static std::shared_ptr<SuperpowerConfig> Get(std::string_view heroId, std::int32_t level);

    // The tuning record under the key, or `defaultValue` when there is none; an error when the value is
    // not a text or not a valid document for T.
    template <class T>
    Lumio::Utility::Result<T> Deserialize(const std::string& key, T defaultValue) const {
        const auto found = data.find(key);
        if (found == data.end()) {
            return defaultValue;
        }
        const Lumio::Utility::Json token = found->second.Token();
        if (!token.is_string()) {
            return Lumio::Utility::Error{Lumio::Utility::ErrorKind::InvalidData, key,
                                  "the value of " + key + " is not a text"};
        }
        T value{};
        auto read = Lumio::Utility::JsonReader::ParseInto(token.template get_ref<const std::string&>(), value);
        if (!read) {
            return read.GetError();
        }
        return value;
    }

    // Stores the record as JSON text under the key, replacing what was there.
    template <class T>
    void Serialize(const std::string& key, const T& value) {
        data[key] = Lumio::Utility::Json(Lumio::Utility::JsonWriter::Dump(Lumio::Utility::JsonWriter::Write(value)));
    }

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("id", self.id);
        visit("energy", self.energy);
        visit("uiConfig", self.uiConfig);
        visit("data", self.data);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace Lumio::Shared::Models
