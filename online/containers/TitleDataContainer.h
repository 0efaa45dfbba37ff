#pragma once
// A container for one title-data key: its value is the key's JSON text read into T.

#include "lumio/schema/PushMessages.h"
#include "models/JsonReader.h"
#include "online/containers/DataContainer.h"

#include <string>
#include <string_view>
#include <utility>

namespace Vorn::Networking {

using Lumio::Shared::Messages::TitleData;

// What the title-data registry walks: every container, whatever its value type.
class ITitleDataContainer {
public:
    virtual ~ITitleDataContainer() = default;
    virtual const std::string& GetKey() const = 0;
    virtual Lumio::Utility::Result<void> OnTitleDataUpdated(const TitleData& data) = 0;
    virtual void Destroy() = 0;
};

template <class T>
class TitleDataContainer : public DataContainer<T>, public ITitleDataContainer {
public:
    std::string Key;
    T DefaultValue;

    // Holds the default without counting it as an update.
    TitleDataContainer(std::string key, T defaultValue)
        : Key(std::move(key)), DefaultValue(std::move(defaultValue)) {
        this->UpdateValue(DefaultValue);
        this->UpdateCount = 0;
    }

    const std::string& GetKey() const override { return Key; }

    // True once title data has supplied a value.
    bool HasNonDefaultValue() const override { return this->UpdateCount != 0 && this->mHasNonDefaultValue; }

    // An absent key changes nothing.
    Lumio::Utility::Result<void> OnTitleDataUpdated(const TitleData& data) override {
        const std::string* text = data.Find(Key);
        if (text == nullptr) {
            return {};
        }
        return UpdateJsonValue(*text);
    }

    // Raises even when the content is unchanged; an empty text changes nothing, one that does not parse
    // leaves the value as it was.
    Lumio::Utility::Result<void> UpdateJsonValue(std::string_view json) {
        if (json.empty()) {
            return {};
        }
        T parsed{};
        auto result = Lumio::Utility::JsonReader::ParseInto(json, parsed);
        if (result) {
            this->UpdateValue(std::move(parsed));
        }
        return result;
    }

    void Destroy() override {
        DataContainer<T>::Destroy();
        this->Value = DefaultValue;
    }
};

} // namespace Vorn::Networking
