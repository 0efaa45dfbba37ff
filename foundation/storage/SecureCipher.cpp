#include "foundation/storage/SecureCipher.h"

#include "engine/core/Log.h"
#include "foundation/storage/Base64.h"
#include "foundation/storage/Utf16.h"

#include <array>
#include <memory>
#include <mutex>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>

namespace SharedUtility {

namespace {

using Block = std::array<unsigned char, 16>;

struct Keys {
    Block key{};
    Block iv{};
};

std::mutex& KeysMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<Keys>& ConfiguredKeys() {
    static std::optional<Keys> keys;
    return keys;
}

std::optional<Keys> CurrentKeys() {
    std::lock_guard lock(KeysMutex());
    return ConfiguredKeys();
}

bool ToBlock(std::string_view text, Block& block) {
    if (text.size() != block.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c > 0x7E) {
            return false;
        }
        block[i] = c;
    }
    return true;
}

void SetError(std::string* error, std::string_view message) {
    if (error != nullptr) {
        *error = message;
    }
}

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// Runs the whole input through a fresh context: encipher (with padding) or decipher (padding checked).
std::optional<std::string> RunCipherOnce(const Keys& keys, std::string_view input, bool encrypt) {
    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, keys.key.data(),
                                      keys.iv.data(), encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    std::string output(input.size() + 16, '\0');
    int written = 0;
    int finalWritten = 0;
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    if (EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) != 1) {
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return output;
}

std::optional<std::string> RunCipher(const Keys& keys, std::string_view input, bool encrypt) {
    auto output = RunCipherOnce(keys, input, encrypt);
    ERR_clear_error();
    if (!Engine::Debug::IsMainThread()) {
        // Worker threads end after the library's exit cleanup, which would strand their per-thread state.
        OPENSSL_thread_stop();
    }
    return output;
}

} // namespace

bool SecureCipher::Configure(std::string_view keyText, std::string_view ivText) {
    Keys keys;
    if (!ToBlock(keyText, keys.key) || !ToBlock(ivText, keys.iv)) {
        return false;
    }
    // The library starts here, on the configuring thread, not on whichever worker enciphers first.
    OPENSSL_init_crypto(OPENSSL_INIT_LOAD_CONFIG, nullptr);
    std::lock_guard lock(KeysMutex());
    ConfiguredKeys() = keys;
    return true;
}

void SecureCipher::Clear() {
    std::lock_guard lock(KeysMutex());
    ConfiguredKeys().reset();
}

bool SecureCipher::IsConfigured() {
    return CurrentKeys().has_value();
}

std::optional<std::string> SecureCipher::TryEncrypt(std::string_view text, std::string* error) {
    if (text.empty()) {
        return std::string();
    }
    const auto keys = CurrentKeys();
    if (!keys) {
        SetError(error, "the secure store has no key configured");
        return std::nullopt;
    }
    const auto plain = Utf16::ToLittleEndianBytes(text);
    if (!plain) {
        SetError(error, "the text to encipher is not valid UTF-8");
        return std::nullopt;
    }
    const auto cipher = RunCipher(*keys, *plain, true);
    if (!cipher) {
        SetError(error, "enciphering failed");
        return std::nullopt;
    }
    return Base64::Encode(*cipher);
}

std::optional<std::string> SecureCipher::TryDecrypt(std::string_view text, std::string* error) {
    if (text.empty()) {
        return std::string();
    }
    const auto keys = CurrentKeys();
    if (!keys) {
        SetError(error, "the secure store has no key configured");
        return std::nullopt;
    }
    const auto cipher = Base64::Decode(text);
    if (!cipher || cipher->empty() || cipher->size() % 16 != 0) {
        SetError(error, "the input is not Base64 of whole cipher blocks");
        return std::nullopt;
    }
    const auto plain = RunCipher(*keys, *cipher, false);
    if (!plain) {
        SetError(error, "deciphering failed: bad padding");
        return std::nullopt;
    }
    auto result = Utf16::FromLittleEndianBytes(*plain);
    if (!result) {
        SetError(error, "the deciphered bytes are not UTF-16 text");
    }
    return result;
}

} // namespace SharedUtility
