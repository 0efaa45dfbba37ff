#pragma once

// Short codes for long texts (the friend codes), one table per database name. Codes are drawn from 32
// upper-case letters and digits without the look-alikes I, O, 0 and 1, so a code read aloud or typed in
// lower case still resolves. The same long text asked at the same length keeps its code.

#include "backend/core/Database.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Lumio::Backend::Accounts {

class ShortStrings {
public:
    static constexpr std::string_view kAlphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    static constexpr std::int32_t kMinLength = 3;
    static constexpr std::int32_t kMaxLength = 32;

    // Creates the table when missing.
    explicit ShortStrings(Database& db);

    // The code of `longText` in `table`, made when there is none yet; null when every candidate of that
    // length is taken. The length must lie in [kMinLength, kMaxLength].
    std::optional<std::string> Shorten(std::string_view table, std::string_view longText, std::int32_t length,
                                       std::int64_t nowUtcMs);
    // The long text of a code (case does not matter); null when unknown.
    std::optional<std::string> Unshorten(std::string_view table, std::string_view shortText);

private:
    std::optional<std::string> Existing(std::string_view table, std::string_view longText,
                                        std::int32_t length);
    bool Taken(std::string_view table, std::string_view shortText);

    Database& db_;
};

} // namespace Lumio::Backend::Accounts
