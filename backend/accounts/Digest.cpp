/*
 * Hashes the input in one OpenSSL call and spells each digest byte as two digits, the high half
 * first.
 */
#include "backend/accounts/Digest.h"

#include <array>
#include <openssl/evp.h>
#include <stdexcept>

namespace Lumio::Backend::Accounts {

std::string Sha256Hex(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    // EVP_Digest returns 1 on success; throwing keeps a failed hash from being stored or looked
    // up.
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("SHA-256 failed");
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(static_cast<std::size_t>(length) * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // Byte 0xAF gives indexes 10 and 15, hence "af".
        hex.push_back(kDigits[digest[i] >> 4]);
        hex.push_back(kDigits[digest[i] & 0xF]);
    }
    return hex;
}

} // namespace Lumio::Backend::Accounts
