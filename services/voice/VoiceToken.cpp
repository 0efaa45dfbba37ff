/*
 * Turns a set of claims into one signed line of text and back again. Signing packs the five claims
 * into a payload, then joins the encoded payload and its encoded MAC with a dot. Verifying splits
 * at that dot, decodes both halves, computes the MAC again over the decoded payload and reads the
 * claims only once the two match. The fields carry no names, so the order of the Take calls must
 * mirror the order of the Put calls.
 */
#include "services/voice/VoiceToken.h"

#include <array>
#include <charconv>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <string_view>
#include <vector>

namespace Services::Voice {
namespace {

// A character's position is its 6-bit value. The dot is not among them, which is what lets it
// separate the two halves of a token.
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Writes no padding. "T" is 01010100: the first six bits give 21, 'V', and the two left over are
// shifted up to give 0, 'A', so the result is "VA".
std::string Encode(std::string_view bytes) {
    std::string out;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (const char c : bytes) {
        buffer = (buffer << 8) | static_cast<unsigned char>(c);
        bits += 8;
        while (bits >= 6) {
            bits -= 6;
            out.push_back(kAlphabet[(buffer >> bits) & 0x3F]);
        }
    }
    if (bits > 0) {
        out.push_back(kAlphabet[(buffer << (6 - bits)) & 0x3F]);
    }
    return out;
}

std::optional<std::string> Decode(std::string_view text) {
    std::string out;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (const char c : text) {
        const auto index = kAlphabet.find(c);
        if (index == std::string_view::npos) {
            return std::nullopt;
        }
        buffer = (buffer << 6) | static_cast<std::uint32_t>(index);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((buffer >> bits) & 0xFF));
        }
    }
    return out;
}

std::string Mac(const std::string& key, std::string_view payload) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(payload.data()), payload.size(), digest.data(), &length);
    return std::string(reinterpret_cast<const char*>(digest.data()), length);
}

// Each field as its length, a colon and its bytes, so that no field can run into the next.
void Put(std::string& out, std::string_view field) {
    out += std::to_string(field.size());
    out += ':';
    out += field;
}

// From "5:T_abc4:join" this takes "T_abc" and leaves "4:join". The length must be all digits and
// fit in what remains; on failure both arguments stay as they were.
bool Take(std::string_view& in, std::string& field) {
    const auto colon = in.find(':');
    if (colon == std::string_view::npos || colon == 0) {
        return false;
    }
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(in.data(), in.data() + colon, length);
    if (error != std::errc() || end != in.data() + colon || length > in.size() - colon - 1) {
        return false;
    }
    field.assign(in.substr(colon + 1, length));
    in.remove_prefix(colon + 1 + length);
    return true;
}

} // namespace

std::string SignToken(const std::string& key, const TokenClaims& claims) {
    std::string payload;
    Put(payload, claims.action);
    Put(payload, claims.issuer);
    Put(payload, claims.account);
    Put(payload, claims.channel);
    Put(payload, std::to_string(claims.expiresAtMs));
    return Encode(payload) + "." + Encode(Mac(key, payload));
}

std::optional<TokenClaims> VerifyToken(const std::string& key, const std::string& token) {
    const auto dot = token.find('.');
    if (dot == std::string::npos) {
        return std::nullopt;
    }
    const auto payload = Decode(std::string_view(token).substr(0, dot));
    const auto mac = Decode(std::string_view(token).substr(dot + 1));
    if (!payload || !mac) {
        return std::nullopt;
    }
    const std::string expected = Mac(key, *payload);
    // The sizes are compared first because CRYPTO_memcmp reads the same count from both sides; its
    // running time does not tell where the bytes differ.
    if (mac->size() != expected.size() || CRYPTO_memcmp(mac->data(), expected.data(), expected.size()) != 0) {
        return std::nullopt;
    }
    TokenClaims claims;
    std::string expiry;
    std::string_view in(*payload);
    if (!Take(in, claims.action) || !Take(in, claims.issuer) || !Take(in, claims.account) ||
        !Take(in, claims.channel) || !Take(in, expiry) || !in.empty()) {
        return std::nullopt;
    }
    const auto [end, error] =
        std::from_chars(expiry.data(), expiry.data() + expiry.size(), claims.expiresAtMs);
    // from_chars stops at the first character that is no digit, so "42x" parses as 42; the end
    // test is what refuses it.
    if (error != std::errc() || end != expiry.data() + expiry.size()) {
        return std::nullopt;
    }
    return claims;
}

} // namespace Services::Voice
