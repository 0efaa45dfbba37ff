#pragma once
// A weapon feature component that holds one settings record: the designer's (the record's own values)
// until its weapon's catalog entry has one under the chosen key, which then replaces it whole when the
// component is created. A provider that joins its weapon later calls UpdateSettings again after joining.

#include "engine/core/FieldTable.h"
#include "paint/weapons/PaintWeaponSettingsFields.h"
#include "paint/weapons/Weapon.h"
#include "paint/weapons/WeaponController.h"

#include <string>
#include <string_view>

namespace Vorn::Gameplay::Weapons {

template <class T>
class PaintWeaponSettingsProvider : public WeaponController, public PaintWeaponSettingsFields<T> {
public:
    using Fields = PaintWeaponSettingsFields<T>;

    /// The key choice is designer-set; the record's values come from the catalog entry.
    static const Engine::FieldTable& DesignerFields() {
        static const auto table = Engine::FieldTable()
                                      .Field("useCustomKey", &PaintWeaponSettingsProvider::useCustomKey)
                                      .Field("customKey", &PaintWeaponSettingsProvider::customKey);
        return table;
    }

    /// Reads the record from the weapon (the joined one, else the one above in the hierarchy); true
    /// when replaced. Without a weapon the record stays.
    bool UpdateSettings() {
        const Weapon* owner = weapon ? weapon.Get() : GetComponentInParent<Weapon>();
        if (owner == nullptr) {
            return false;
        }
        return Fields::UpdateSettings(
            [owner](std::string_view key, T& record, std::string* error) {
                return owner->TryGetSettings(key, record, error);
            },
            owner->id);
    }

protected:
    void Awake() override {
        WeaponController::Awake();
        UpdateSettings();
    }
};

} // namespace Vorn::Gameplay::Weapons
