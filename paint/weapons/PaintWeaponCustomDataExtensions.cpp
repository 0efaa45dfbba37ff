/*
 * Lets a settings record be read or written when its type is known only at run time, as a
 * std::type_index, a key or the content of a std::any. One static table pairs each type with its
 * key and two functions made from templates for that type. Both public maps are built from that
 * table, so a type gets its key, and a key its type, by adding one row. An untyped call finds its
 * row, and the row's function calls back into the typed templates of the class, which get their
 * text from FindDocument.
 */
#include "paint/weapons/PaintWeaponCustomDataExtensions.h"

#include "engine/core/Log.h"
#include "paint/weapons/AiSettings.h"
#include "paint/weapons/AimAssistSettings.h"
#include "paint/weapons/AimSettings.h"
#include "paint/weapons/AssaultProjectileDamageSettings.h"
#include "paint/weapons/AssaultSettings.h"
#include "paint/weapons/BazookaProjectileDamageSettings.h"
#include "paint/weapons/BulletSettings.h"
#include "paint/weapons/DamageEnergyModifierSettings.h"
#include "paint/weapons/DualUziSettings.h"
#include "paint/weapons/InkSettings.h"
#include "paint/weapons/KnockOutEnergyModifierSettings.h"
#include "paint/weapons/KnockOutExplosionSettings.h"
#include "paint/weapons/ProjectileGroundTrailSettings.h"
#include "paint/weapons/ProjectileHealerSettings.h"
#include "paint/weapons/ProjectileOriginSettings.h"
#include "paint/weapons/ProjectilePaintSettings.h"
#include "paint/weapons/ProjectileSFXSettings.h"
#include "paint/weapons/RollerSettings.h"
#include "paint/weapons/ShotgunSettings.h"
#include "paint/weapons/SwimSettings.h"
#include "paint/weapons/UmbrellaCanopySettings.h"

#include <array>

namespace Vorn::Gameplay::Weapons {

namespace PaintWeaponSettingsTable {

// One row per settings type: its key and how an untyped lookup reads it.
struct SettingsRow {
    std::type_index type;
    const char* key;
    // Plain function pointers, so rows for different types fit in one array; each points to a
    // template instance that knows its T.
    bool (*read)(const PaintWeaponCustomData*, std::string_view, std::any&, std::string*);
    void (*write)(PaintWeaponCustomData&, std::string_view, const std::any&);
};

// Fills the any only after a successful read, so a caller that has reset it keeps it empty on
// failure.
template <class T>
bool ReadAs(const PaintWeaponCustomData* data, std::string_view key, std::any& value, std::string* error) {
    // Needs no initializer: TryGetSettings assigns T{} before anything else.
    T record;
    if (!PaintWeaponCustomDataExtensions::TryGetSettings(data, key, record, error)) {
        return false;
    }
    value = std::move(record);
    return true;
}

// The any must hold exactly T, or any_cast throws std::bad_any_cast; SetSettings ensures this by
// choosing the row from value.type().
template <class T>
void WriteAs(PaintWeaponCustomData& data, std::string_view key, const std::any& value) {
    PaintWeaponCustomDataExtensions::SetSettings(data, key, std::any_cast<const T&>(value));
}

template <class T>
SettingsRow Row(const char* key) {
    return SettingsRow{typeid(T), key, &ReadAs<T>, &WriteAs<T>};
}

// The size must equal the number of rows: one too many does not compile, nor does one too few,
// since std::type_index has no default constructor. Keys must differ too, or the inverse map would
// keep just one of the types sharing a key.
const std::array<SettingsRow, 21>& SettingsRows() {
    static const std::array<SettingsRow, 21> rows{
        Row<AiSettings>("ai"),
        Row<AimAssistSettings>("aim_assist"),
        Row<AimSettings>("aim"),
        Row<AssaultSettings>("assault"),
        Row<AssaultProjectileDamageSettings>("assault_projectile_damage"),
        Row<BazookaProjectileDamageSettings>("bazooka_projectile_damage"),
        Row<BulletSettings>("bullet"),
        Row<DamageEnergyModifierSettings>("damage_energy"),
        Row<DualUziSettings>("dual_uzi"),
        Row<InkSettings>("ink"),
        Row<KnockOutExplosionSettings>("ko_explosion"),
        Row<KnockOutEnergyModifierSettings>("ko_energy"),
        Row<ProjectileOriginSettings>("projectile_origin"),
        Row<ProjectilePaintSettings>("projectile_paint"),
        Row<ProjectileHealerSettings>("projectile_healer"),
        Row<ProjectileGroundTrailSettings>("projectile_ground_trail"),
        Row<ProjectileSFXSettings>("projectile_sfx"),
        Row<RollerSettings>("roller"),
        Row<ShotgunSettings>("shotgun"),
        Row<SwimSettings>("swim"),
        Row<UmbrellaCanopySettings>("umbrella_canopy"),
    };
    return rows;
}

// Returns null for a type without a row. The pointer goes into the static array, so it stays valid
// after the call.
const SettingsRow* FindRow(std::type_index type) {
    for (const auto& row : SettingsRows()) {
        if (row.type == type) {
            return &row;
        }
    }
    return nullptr;
}

// JSON's own white space around a document.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) {
        return {};
    }
    // For "  {} \n" the first kept index is 2 and the last is 3, so the length is 3 - 2 + 1 = 2
    // and "{}" remains. The result is a view into the caller's text, not a copy.
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

} // namespace PaintWeaponSettingsTable

const std::unordered_map<std::type_index, std::string>& PaintWeaponCustomDataExtensions::TypeToDefaultKey() {
    static const auto map = [] {
        std::unordered_map<std::type_index, std::string> built;
        for (const auto& row : PaintWeaponSettingsTable::SettingsRows()) {
            built.emplace(row.type, row.key);
        }
        return built;
    }();
    return map;
}

const std::unordered_map<std::string, std::type_index>& PaintWeaponCustomDataExtensions::DefaultKeyToType() {
    // The first call builds the type map too if it does not exist yet.
    static const auto map = [] {
        std::unordered_map<std::string, std::type_index> built;
        for (const auto& [type, key] : TypeToDefaultKey()) {
            built.emplace(key, type);
        }
        return built;
    }();
    return map;
}

std::string_view PaintWeaponCustomDataExtensions::DefaultKey(std::type_index type) {
    const auto& map = TypeToDefaultKey();
    const auto found = map.find(type);
    // The view points into a string of the static map, which is never changed, so callers may keep
    // it.
    return found == map.end() ? std::string_view{} : std::string_view(found->second);
}

bool PaintWeaponCustomDataExtensions::TryGetSettings(const PaintWeaponCustomData* data, std::string_view key,
                                                     std::any& value, std::type_index type,
                                                     std::string* error) {
    // Cleared before the row is looked up, so an older record does not survive an unknown type. In
    // that case `error` stays untouched.
    value.reset();
    const auto* row = PaintWeaponSettingsTable::FindRow(type);
    return row != nullptr && row->read(data, key, value, error);
}

bool PaintWeaponCustomDataExtensions::TryGetSettings(const PaintWeaponCustomData* data, std::string_view key,
                                                     std::any& value, std::string* error) {
    value.reset();
    const auto& map = DefaultKeyToType();
    // Here the key has to name the type, so an empty key finds nothing instead of standing for a
    // default. With "roller" the type found is RollerSettings.
    const auto found = map.find(std::string(key));
    if (found == map.end()) {
        return false;
    }
    return TryGetSettings(data, key, value, found->second, error);
}

// An empty any reports the type void, which has no row, so it is logged and refused like any
// unknown type.
bool PaintWeaponCustomDataExtensions::SetSettings(PaintWeaponCustomData& data, const std::any& value) {
    const auto* row = PaintWeaponSettingsTable::FindRow(value.type());
    if (row == nullptr) {
        LogNoDefaultKey(value.type());
        return false;
    }
    row->write(data, row->key, value);
    return true;
}

// The returned view points into the entry inside `data` and is good only while that entry is
// unchanged. A key given by the caller is used as it is: if it has no entry, the default key is
// not tried.
std::string_view PaintWeaponCustomDataExtensions::FindDocument(const PaintWeaponCustomData* data,
                                                               std::string_view key, std::type_index type) {
    if (key.empty()) {
        key = DefaultKey(type);
    }
    // Tested after the default key is filled in, because a type outside the table still leaves the
    // key empty.
    if (data == nullptr || key.empty()) {
        return {};
    }
    const auto found = data->settings.find(std::string(key));
    if (found == data->settings.end()) {
        return {};
    }
    const std::string_view document = PaintWeaponSettingsTable::Trimmed(found->second);
    // Compared after trimming, so " null " counts as no record, while a quoted "null" is a JSON
    // string and goes on to the parser.
    return document == "null" ? std::string_view{} : document;
}

void PaintWeaponCustomDataExtensions::LogNoDefaultKey(std::type_index type) {
    Engine::Debug::LogError(std::string("PaintWeaponCustomData: no settings key for the type ") +
                            type.name());
}

} // namespace Vorn::Gameplay::Weapons
