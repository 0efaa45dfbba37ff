#pragma once
// Keys of the key-value store that expire, and the store wipe with listeners before and after.
//
// The expiry register ("keys_ttl") maps a key to its expiry in UTC Unix milliseconds; it is absent while
// no key expires. Expiry is checked at start (Init) and by SetKeyTTL only: a key whose time passes while
// the app runs stays readable until the next start. "Now" is Engine::Time::UtcNowMilliseconds. Main
// thread.

#include "engine/core/Event.h"
#include "foundation/storage/PersistentObject.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Vorn {

class PlayerPrefsExtension {
public:
    PlayerPrefsExtension() = delete;

    using Register = std::map<std::string, std::int64_t>;

    static Engine::Event<>& OnBeforeDeletePrefs();
    static Engine::Event<>& OnAfterDeletePrefs();
    static const SharedUtility::PersistentObject<Register>& TTL();

    /// Once per start, after the first scene has loaded: deletes the expired keys.
    static void Init();
    /// Deletes every key whose expiry has passed (strictly earlier than now), with its entry; the deleted
    /// keys in register order.
    static std::vector<std::string> RemoveExpiredKeys();
    /// Gives an existing key an expiry; below 1 removes its expiry; in the past deletes the key now.
    static void SetKeyTTL(std::string_view key, std::int64_t expiryUtcMilliseconds);
    /// The key no longer expires; the key itself stays.
    static void RemoveKeyTTL(std::string_view key);
    /// Raises the before-event, deletes every key of the store, raises the after-event.
    static void DeleteAll();
};

} // namespace Vorn
