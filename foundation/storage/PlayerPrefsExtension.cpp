#include "foundation/storage/PlayerPrefsExtension.h"

#include "engine/core/ClassEvent.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/tools/ToolsCollections.h"
#include "foundation/tools/ToolsInvoke.h"

namespace Vorn {

namespace {

using Engine::PlayerPrefs;

bool KeyMissing(std::string_view key) {
    if (key.empty()) {
        Engine::Debug::LogError("TTL Key is null or empty");
        return true;
    }
    return false;
}

} // namespace

Engine::Event<>& PlayerPrefsExtension::OnBeforeDeletePrefs() {
    static Engine::ClassEvent<> event;
    return event;
}

Engine::Event<>& PlayerPrefsExtension::OnAfterDeletePrefs() {
    static Engine::ClassEvent<> event;
    return event;
}

const SharedUtility::PersistentObject<PlayerPrefsExtension::Register>& PlayerPrefsExtension::TTL() {
    static const SharedUtility::PersistentObject<Register> ttl("keys_ttl", Register{});
    return ttl;
}

void PlayerPrefsExtension::Init() {
    RemoveExpiredKeys();
}

std::vector<std::string> PlayerPrefsExtension::RemoveExpiredKeys() {
    Register entries = TTL().Value();
    const std::int64_t now = Engine::Time::UtcNowMilliseconds();
    auto expired = SharedUtility::Tools::RemoveDictKeys(
        entries, [now](const std::string&, std::int64_t expiry) { return expiry < now; });
    if (expired.empty()) {
        return {};
    }
    for (const auto& key : expired) {
        PlayerPrefs::DeleteKey(key);
    }
    TTL().SetValue(entries); // the empty register deletes its key
    return expired;
}

void PlayerPrefsExtension::SetKeyTTL(std::string_view key, std::int64_t expiryUtcMilliseconds) {
    if (KeyMissing(key)) {
        return;
    }
    if (!PlayerPrefs::HasKey(key)) {
        Engine::Debug::LogError("The prefs key " + std::string(key) + " is not found");
        return;
    }
    Register entries = TTL().Value();
    const std::string name(key);
    if (expiryUtcMilliseconds < 1) {
        entries.erase(name);
    } else if (expiryUtcMilliseconds < Engine::Time::UtcNowMilliseconds()) {
        entries.erase(name);
        PlayerPrefs::DeleteKey(key);
    } else {
        entries[name] = expiryUtcMilliseconds;
    }
    TTL().SetValue(entries);
}

void PlayerPrefsExtension::RemoveKeyTTL(std::string_view key) {
    if (KeyMissing(key)) {
        return;
    }
    Register entries = TTL().Value();
    entries.erase(std::string(key));
    TTL().SetValue(entries);
}

void PlayerPrefsExtension::DeleteAll() {
    SharedUtility::Tools::SafeInvoke(OnBeforeDeletePrefs());
    PlayerPrefs::DeleteAll();
    SharedUtility::Tools::SafeInvoke(OnAfterDeletePrefs());
}

} // namespace Vorn
