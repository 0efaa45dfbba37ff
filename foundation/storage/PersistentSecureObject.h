#pragma once
// A PersistentObject whose JSON text is kept enciphered (SecurePlayerPrefs).

#include "foundation/storage/PersistentObject.h"
#include "foundation/storage/SecurePlayerPrefs.h"

namespace SharedUtility {

template <class T>
class PersistentSecureObject : public PersistentObject<T> {
public:
    using PersistentObject<T>::PersistentObject;

    T Value() const override { return Get(this->Key, this->DefaultValueJson); }
    void SetValue(const T& value) const override { Set(this->Key, value, this->DefaultValueJson); }

    static T Get(std::string_view key, std::string_view defaultJson) {
        return PersistentObject<T>::FromJson(SecurePlayerPrefs::GetString(key, defaultJson), defaultJson);
    }

    /// Nothing is written when enciphering fails (logged).
    static void Set(std::string_view key, const T& value, std::string_view defaultJson) {
        const std::string json = PersistentObject<T>::ToJsonText(value);
        if (json == defaultJson) {
            SecurePlayerPrefs::DeleteKey(key);
        } else {
            SecurePlayerPrefs::SetString(key, json);
        }
    }
};

} // namespace SharedUtility
