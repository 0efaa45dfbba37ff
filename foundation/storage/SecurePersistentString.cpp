#include "foundation/storage/SecurePersistentString.h"

#include "engine/storage/PlayerPrefs.h"
#include "foundation/storage/SecurePlayerPrefs.h"

namespace SharedUtility {

SecurePersistentString::SecurePersistentString(std::string key, std::string defaultValue,
                                               std::string plainKeyOfEarlierBuilds)
    : Key(std::move(key)), DefaultValue(std::move(defaultValue)),
      PlainKey(std::move(plainKeyOfEarlierBuilds)) {}

void SecurePersistentString::MovePlainValue() const {
    // Checked on every use, not once per run: the store may be reloaded or wiped meanwhile.
    if (PlainKey.empty() || !Engine::PlayerPrefs::HasKey(PlainKey)) {
        return;
    }
    const std::string plain = Engine::PlayerPrefs::GetString(PlainKey);
    if (!SecurePlayerPrefs::HasKey(Key) && !SecurePlayerPrefs::SetString(Key, plain)) {
        return;
    }
    Engine::PlayerPrefs::DeleteKey(PlainKey);
}

std::string SecurePersistentString::Value() const {
    MovePlainValue();
    return SecurePlayerPrefs::GetString(Key, DefaultValue);
}

void SecurePersistentString::SetValue(std::string_view value) const {
    MovePlainValue();
    SecurePlayerPrefs::SetString(Key, value);
}

} // namespace SharedUtility
