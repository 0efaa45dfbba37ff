#pragma once
// What the app knows of the device. The unique identifier stands in for the phone's: a random 128-bit
// value made once per install, sealed (AES-256-GCM) in the data folder under a key bound to this machine,
// so a copied data folder does not carry the identity along. The identifier signs the player in: it is
// never written to the log.

#include <string>

namespace Engine {

class SystemInfo {
public:
    /// 32 lower-case hex digits. Made and stored on the first call of an install; later calls read it
    /// back. An unreadable store is kept aside as "device_id.unreadable" and a new identifier made.
    static std::string deviceUniqueIdentifier();

    /// Replaces the identifier for this run (the client's --device-id); nothing is stored. Empty clears.
    static void SetDeviceUniqueIdentifier(std::string id);

    /// The secret the store's key is derived from; by default this machine's id ("/etc/machine-id").
    /// Tests and other platforms set their own. Empty restores the default.
    static void SetSealingSecret(std::string secret);

    /// The sealed store: "device_id" in the persistent data folder.
    static std::string FilePath();
};

} // namespace Engine
