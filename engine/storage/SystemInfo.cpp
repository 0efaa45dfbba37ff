#include "engine/storage/SystemInfo.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/PrefsFileSystem.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <optional>
#include <sstream>

namespace Engine {

namespace {

constexpr std::string_view kMagic = "VDID1";
constexpr std::size_t kSaltSize = 16;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
constexpr std::size_t kIdBytes = 16;

struct SystemState {
    std::mutex mutex;
    std::string overrideId;
    std::string secret;
};

SystemState& Shared() {
    static SystemState state;
    return state;
}

std::string MachineSecret() {
    std::ifstream file("/etc/machine-id");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

using Key = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

Key DeriveKey(const std::string& secret, std::string_view salt) {
    std::string material = "vorn-device-id\n";
    material += secret;
    material += salt;
    Key key{};
    SHA256(reinterpret_cast<const unsigned char*>(material.data()), material.size(), key.data());
    return key;
}

std::string Hex(const unsigned char* bytes, std::size_t size) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < size; ++i) {
        out.push_back(digits[bytes[i] >> 4]);
        out.push_back(digits[bytes[i] & 0x0F]);
    }
    return out;
}

bool IsId(const std::string& text) {
    if (text.size() != kIdBytes * 2) {
        return false;
    }
    for (const char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

// Layout: magic, salt, nonce, the sealed id's hex, tag.
std::optional<std::string> Seal(const std::string& id, const std::string& secret) {
    std::string salt(kSaltSize, '\0');
    std::string nonce(kNonceSize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), static_cast<int>(salt.size())) != 1 ||
        RAND_bytes(reinterpret_cast<unsigned char*>(nonce.data()), static_cast<int>(nonce.size())) != 1) {
        return std::nullopt;
    }
    const Key key = DeriveKey(secret, salt);
    std::string sealed(id.size(), '\0');
    std::array<unsigned char, kTagSize> tag{};
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int length = 0;
    const bool ok =
        ctx != nullptr &&
        EVP_EncryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, key.data(),
                           reinterpret_cast<const unsigned char*>(nonce.data())) == 1 &&
        EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(sealed.data()), &length,
                          reinterpret_cast<const unsigned char*>(id.data()),
                          static_cast<int>(id.size())) == 1 &&
        EVP_EncryptFinal_ex(ctx, nullptr, &length) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, static_cast<int>(tag.size()), tag.data()) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) {
        return std::nullopt;
    }
    return std::string(kMagic) + salt + nonce + sealed + std::string(tag.begin(), tag.end());
}

std::optional<std::string> Open(const std::string& bytes, const std::string& secret) {
    const std::size_t size = kMagic.size() + kSaltSize + kNonceSize + kIdBytes * 2 + kTagSize;
    if (bytes.size() != size || bytes.compare(0, kMagic.size(), kMagic) != 0) {
        return std::nullopt;
    }
    std::size_t at = kMagic.size();
    const std::string salt = bytes.substr(at, kSaltSize);
    at += kSaltSize;
    const std::string nonce = bytes.substr(at, kNonceSize);
    at += kNonceSize;
    const std::string sealed = bytes.substr(at, kIdBytes * 2);
    at += kIdBytes * 2;
    std::string tag = bytes.substr(at, kTagSize);

    const Key key = DeriveKey(secret, salt);
    std::string id(sealed.size(), '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int length = 0;
    const bool ok =
        ctx != nullptr &&
        EVP_DecryptInit_ex(ctx, EVP_aes_256_gcm(), nullptr, key.data(),
                           reinterpret_cast<const unsigned char*>(nonce.data())) == 1 &&
        EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(id.data()), &length,
                          reinterpret_cast<const unsigned char*>(sealed.data()),
                          static_cast<int>(sealed.size())) == 1 &&
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, static_cast<int>(tag.size()), tag.data()) == 1 &&
        EVP_DecryptFinal_ex(ctx, nullptr, &length) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok || !IsId(id)) {
        return std::nullopt;
    }
    return id;
}

std::optional<std::string> NewId() {
    std::array<unsigned char, kIdBytes> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        return std::nullopt;
    }
    return Hex(bytes.data(), bytes.size());
}

} // namespace

std::string SystemInfo::FilePath() {
    return (std::filesystem::path(Application::persistentDataPath()) / "device_id").string();
}

void SystemInfo::SetDeviceUniqueIdentifier(std::string id) {
    std::lock_guard lock(Shared().mutex);
    Shared().overrideId = std::move(id);
}

void SystemInfo::SetSealingSecret(std::string secret) {
    std::lock_guard lock(Shared().mutex);
    Shared().secret = std::move(secret);
}

std::string SystemInfo::deviceUniqueIdentifier() {
    std::lock_guard lock(Shared().mutex);
    if (!Shared().overrideId.empty()) {
        return Shared().overrideId;
    }
    const std::string secret = Shared().secret.empty() ? MachineSecret() : Shared().secret;
    const std::string path = FilePath();
    const std::shared_ptr<PrefsFileSystem> files = PrefsFileSystem::Default();
    if (const std::optional<std::string> bytes = files->Read(path)) {
        if (std::optional<std::string> id = Open(*bytes, secret)) {
            return *id;
        }
        // Another machine's or a damaged store: kept, not overwritten, in case it can be recovered.
        Debug::LogWarning("Device id store unreadable; kept as device_id.unreadable, a new id is made");
        files->Rename(path, path + ".unreadable");
    }
    std::optional<std::string> id = NewId();
    std::optional<std::string> sealed = id ? Seal(*id, secret) : std::nullopt;
    if (!sealed) {
        Debug::LogError("Device id: no random source or cipher; this run has no device id");
        return {};
    }
    files->CreateDirectories(Application::persistentDataPath());
    const std::string temporary = path + ".tmp";
    if (!files->Write(temporary, *sealed) || !files->Rename(temporary, path)) {
        Debug::LogError("Device id could not be stored; a new one is made on the next start");
    }
    return *id;
}

} // namespace Engine
