#pragma once
// What a settings provider of a paint weapon holds and does when it is created, apart from being a
// weapon controller: the designer-set key choice and record, and the step that replaces the record by the
// catalog's. The provider component derives from its controller base and from this.

#include "engine/core/Log.h"
#include "paint/weapons/PaintWeaponCustomDataExtensions.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Vorn::Gameplay::Weapons {

template <class T>
class PaintWeaponSettingsFields {
public:
    bool useCustomKey = false;
    std::string customKey; // read only when useCustomKey is set

    const T& Settings() const { return settings; }

    // The key asked for: customKey when useCustomKey is set, else empty (the type's default key).
    std::string_view Key() const { return useCustomKey ? std::string_view(customKey) : std::string_view{}; }

    // Asks `tryGetSettings(key, record, error)` (the weapon's lookup) for the record under Key(); on
    // success the record replaces `settings` whole, otherwise `settings` stays. A document that cannot be
    // read is logged with its key and the weapon's id and changes nothing. True when replaced.
    template <class Lookup>
    requires std::is_invocable_r_v<bool, Lookup&, std::string_view, T&, std::string*>
    bool UpdateSettings(Lookup&& tryGetSettings, std::string_view weaponId) {
        T record{};
        std::string error;
        if (tryGetSettings(Key(), record, &error)) {
            settings = std::move(record);
            return true;
        }
        if (!error.empty()) {
            const std::string_view key =
                Key().empty() ? PaintWeaponCustomDataExtensions::DefaultKey(typeid(T)) : Key();
            Engine::Debug::LogError("Paint weapon " + std::string(weaponId) + ": settings \"" +
                                    std::string(key) +
                                    "\" cannot be read, the designer's values stay: " + error);
        }
        return false;
    }

    // The same over a catalog entry's custom data (null when the weapon is not in the catalog).
    bool UpdateSettings(const PaintWeaponCustomData* data, std::string_view weaponId) {
        return UpdateSettings(
            [data](std::string_view key, T& record, std::string* error) {
                return PaintWeaponCustomDataExtensions::TryGetSettings(data, key, record, error);
            },
            weaponId);
    }

protected:
    T settings{}; // designer-set until the catalog's record replaces it
};

} // namespace Vorn::Gameplay::Weapons
