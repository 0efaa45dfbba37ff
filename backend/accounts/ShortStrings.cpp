/*
 * Gives a text a short code within a named table and finds the text again from the code. Shorten
 * first returns a code already stored for the same table, text and length; otherwise it tries
 * hash-derived candidates until one is free and inserts it. The table is the only state, and its
 * two unique keys mirror the two lookups made before the insert.
 */
#include "backend/accounts/ShortStrings.h"

#include "backend/accounts/Digest.h"

#include <cctype>

namespace Lumio::Backend::Accounts {

namespace {

// Candidates tried before a length counts as full.
constexpr int kAttempts = 64;

// Works only for the lower-case digits Sha256Hex writes: 'c' gives 12, while 'C' would give -20.
int HexValue(char digit) {
    return digit <= '9' ? digit - '0' : digit - 'a' + 10;
}

// A candidate derived from the text, so the same text tends to get the same code in every run; each
// character takes one digest byte, and 32 divides 256, so every character is equally likely.
std::string Candidate(std::string_view table, std::string_view longText, std::int32_t length, int attempt) {
    std::string seed(table);
    // The line breaks keep the numbers apart: without them, length 1 with attempt 12 and length 11
    // with attempt 2 would both put "112" into the seed.
    seed += '\n';
    seed += std::to_string(length);
    seed += '\n';
    seed += std::to_string(attempt);
    seed += '\n';
    seed += longText;
    const std::string digest = Sha256Hex(seed);
    std::string code;
    for (std::int32_t i = 0; i < length; ++i) {
        // Character i uses digits 2i and 2i + 1 of the 64, so a length of 32 uses them all and is
        // the most this can serve.
        const auto at = static_cast<std::size_t>(i) * 2;
        // Digits "a7" give 10 * 16 + 7 = 167, and 167 % 32 = 7 picks the character at index 7.
        const int byte = HexValue(digest[at]) * 16 + HexValue(digest[at + 1]);
        code.push_back(
            ShortStrings::kAlphabet[static_cast<std::size_t>(byte) % ShortStrings::kAlphabet.size()]);
    }
    return code;
}

} // namespace

ShortStrings::ShortStrings(Database& db) : db_(db) {
    db_.Execute("CREATE TABLE IF NOT EXISTS short_strings ("
                " table_name TEXT NOT NULL, short_text TEXT NOT NULL, long_text TEXT NOT NULL,"
                " length INTEGER NOT NULL, created_utc INTEGER NOT NULL,"
                " PRIMARY KEY (table_name, short_text));"
                "CREATE UNIQUE INDEX IF NOT EXISTS short_strings_by_long"
                " ON short_strings (table_name, long_text, length);");
}

std::optional<std::string> ShortStrings::Shorten(std::string_view table, std::string_view longText,
                                                 std::int32_t length, std::int64_t nowUtcMs) {
    // Besides giving a repeated request its old code, this keeps the insert below from breaking
    // the unique index on table, text and length.
    if (auto existing = Existing(table, longText, length)) {
        return existing;
    }
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::string code = Candidate(table, longText, length, attempt);
        // The code belongs to another text here, since this text has none of this length yet. The
        // next attempt number changes the seed and so the whole code.
        if (Taken(table, code)) {
            continue;
        }
        db_.Prepare("INSERT INTO short_strings (table_name, short_text, long_text, length, created_utc)"
                    " VALUES (?1, ?2, ?3, ?4, ?5)")
            .Bind(1, table)
            .Bind(2, code)
            .Bind(3, longText)
            .Bind(4, length)
            .Bind(5, nowUtcMs)
            .Run();
        return code;
    }
    return std::nullopt;
}

std::optional<std::string> ShortStrings::Unshorten(std::string_view table, std::string_view shortText) {
    std::string code(shortText);
    // Lets a code typed in lower case be found. Stored codes are compared as written, so kAlphabet
    // must hold no lower-case letters. The cast is needed because toupper is undefined for
    // negative values.
    for (char& c : code) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    Statement& select =
        db_.Prepare("SELECT long_text FROM short_strings WHERE table_name = ?1 AND short_text = ?2");
    select.Bind(1, table).Bind(2, code);
    std::optional<std::string> found;
    if (select.Step()) {
        found = select.Text(0);
    }
    select.Reset();
    return found;
}

// The length is part of the key, so one text can have a separate code for each length.
std::optional<std::string> ShortStrings::Existing(std::string_view table, std::string_view longText,
                                                  std::int32_t length) {
    Statement& select = db_.Prepare(
        "SELECT short_text FROM short_strings WHERE table_name = ?1 AND long_text = ?2 AND length = ?3");
    select.Bind(1, table).Bind(2, longText).Bind(3, length);
    std::optional<std::string> found;
    if (select.Step()) {
        found = select.Text(0);
    }
    select.Reset();
    return found;
}

bool ShortStrings::Taken(std::string_view table, std::string_view shortText) {
    Statement& select = db_.Prepare("SELECT 1 FROM short_strings WHERE table_name = ?1 AND short_text = ?2");
    select.Bind(1, table).Bind(2, shortText);
    const bool taken = select.Step();
    select.Reset();
    return taken;
}

} // namespace Lumio::Backend::Accounts
