#pragma once
// Our profanity filter: a word list matched against whole words, ignoring ASCII case. A word is a run of
// letters and digits (bytes of multi-byte UTF-8 characters count as letters); censoring masks every
// character of a listed word with "*". An empty list knows no words, as on a headless run.

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Services {

class WordListFilter {
public:
    WordListFilter() = default;
    explicit WordListFilter(const std::vector<std::string>& words) { SetWords(words); }

    /// Replaces the list; empty entries are ignored.
    void SetWords(const std::vector<std::string>& words);

    /// True when any whole word of the text is listed.
    bool ContainsProfanity(std::string_view text) const;
    /// The text with each listed word's characters replaced by "*", one per character.
    std::string Censor(std::string_view text) const;

private:
    bool IsListed(std::string_view word) const;

    std::unordered_set<std::string> words_;
};

} // namespace Services
