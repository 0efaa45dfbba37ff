#pragma once

// A one-way digest for values that must be recognised again but never kept in the clear: used sign-in
// proofs, identity values in the lookup table, outside tokens.

#include <string>
#include <string_view>

namespace Lumio::Backend::Accounts {

// SHA-256 of the bytes, as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

} // namespace Lumio::Backend::Accounts
