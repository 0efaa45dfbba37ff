/*
 * Scans text for runs of word bytes and looks each run up in a hash set of lowercased words.
 * ContainsProfanity and Censor share that scan and differ in what their visitor does with a word.
 * Lower is applied both when SetWords stores and when IsListed asks, and the two must stay alike
 * or listed words stop matching.
 */
#include "services/WordListFilter.h"

#include <cstddef>

namespace Services {

namespace {

bool IsWordByte(unsigned char c) {
    // The unsigned parameter matters: as a negative signed char, a UTF-8 byte would fail the 0x80
    // comparison and split the word.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0x80;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

// Calls visit(start, length) for every word of the text, in order.
template <typename Visit>
void ForEachWord(std::string_view text, Visit&& visit) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (!IsWordByte(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && IsWordByte(static_cast<unsigned char>(text[i]))) {
            ++i;
        }
        // True ends the scan early: ContainsProfanity stops at its first hit, while Censor returns
        // false to reach every word.
        if (visit(start, i - start)) {
            return;
        }
    }
}

} // namespace

void WordListFilter::SetWords(const std::vector<std::string>& words) {
    words_.clear();
    for (const std::string& word : words) {
        if (!word.empty()) {
            words_.insert(Lower(word));
        }
    }
}

bool WordListFilter::IsListed(std::string_view word) const {
    return words_.contains(Lower(word));
}

bool WordListFilter::ContainsProfanity(std::string_view text) const {
    if (words_.empty()) {
        return false;
    }
    bool found = false;
    ForEachWord(text, [&](std::size_t start, std::size_t length) {
        found = IsListed(text.substr(start, length));
        return found;
    });
    return found;
}

std::string WordListFilter::Censor(std::string_view text) const {
    if (words_.empty()) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size());
    // End of the input already handled. With "bad" listed, "a bad b" appends "a ", then "***",
    // sets this to 5, and the last append adds " b".
    std::size_t copied = 0;
    ForEachWord(text, [&](std::size_t start, std::size_t length) {
        const std::string_view word = text.substr(start, length);
        if (!IsListed(word)) {
            return false;
        }
        out.append(text.substr(copied, start - copied));
        for (const char c : word) {
            // One mask per character: continuation bytes of UTF-8 add none.
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
                out.push_back('*');
            }
        }
        copied = start + length;
        return false;
    });
    out.append(text.substr(copied));
    return out;
}

} // namespace Services
