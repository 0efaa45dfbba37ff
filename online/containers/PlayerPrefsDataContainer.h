/*
 * Turns the container's value into JSON text on Save and back on Load, the two hooks the base
 * class leaves open. Loaded and default values both pass through UpdateValue, so listeners hear of
 * them and the update count rises. Later updates stay in memory until Save runs, directly or
 * through Destroy.
 */
#pragma once
// A persistent container stored as one compact JSON text in the key-value store.

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "models/JsonReader.h"
#include "models/JsonWriter.h"
#include "online/containers/PersistentDataContainer.h"

#include <memory>
#include <string>
#include <utility>

namespace Vorn::Networking {

template <class T>
class PlayerPrefsDataContainer : public PersistentDataContainer<T> {
public:
    // With `load` false the value stays T{}, not DefaultValue, and UpdateCount stays 0 until Load
    // or an update runs.
    PlayerPrefsDataContainer(std::string key, T defaultValue, bool load)
        : PersistentDataContainer<T>(std::move(key), std::move(defaultValue)) {
        if (load) {
            // A virtual call in a constructor stops at the class being built, so this runs the
            // Load below, not a further override.
            Load();
        }
    }

    // Always raises once: with the stored value, or with the default when there is none or it does not parse.
    T Load() override {
        const std::string text = Engine::PlayerPrefs::HasKey(this->Key)
                                     ? Engine::PlayerPrefs::GetString(this->Key)
                                     : std::string();
        if (!text.empty()) {
            // Parsing into a local keeps half-read data out of Value when the text is bad.
            T parsed{};
            const auto result = Parse(text, parsed);
            if (result) {
                this->UpdateValue(std::move(parsed));
                return this->Value;
            }
            Engine::Debug::LogError("Unable to load \"" + this->Key + "\": " + result.GetError().message);
        }
        this->UpdateValue(this->DefaultValue);
        return this->Value;
    }

    void Save() override {
        // Write would dereference the null pointer; with the key deleted, the next Load takes the
        // default.
        if (ContainerValue::IsNull(this->Value)) {
            Engine::PlayerPrefs::DeleteKey(this->Key);
            return;
        }
        Engine::PlayerPrefs::SetString(this->Key, Lumio::Utility::JsonWriter::Dump(Write(this->Value)));
    }

private:
    static Lumio::Utility::Result<void> Parse(const std::string& text, T& target) {
        if constexpr (ContainerValue::IsSharedPtr<T>::value) {
            auto object = std::make_shared<typename T::element_type>();
            auto result = Lumio::Utility::JsonReader::ParseInto(text, *object);
            if (result) {
                target = std::move(object);
            }
            return result;
        } else {
            return Lumio::Utility::JsonReader::ParseInto(text, target);
        }
    }

    static Lumio::Utility::Json Write(const T& value) {
        if constexpr (ContainerValue::IsSharedPtr<T>::value) {
            return Lumio::Utility::JsonWriter::Write(*value);
        } else {
            return Lumio::Utility::JsonWriter::Write(value);
        }
    }
};

} // namespace Vorn::Networking
