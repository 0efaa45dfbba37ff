#pragma once
// The bad-word test and censoring of display names and chat, behind a small interface. The game's filter
// matches our word list; it starts empty (a headless run knows no words) until the list is set.

#include "services/WordListFilter.h"

#include <string>
#include <string_view>

namespace Vorn::Game {

class IProfanityFilter {
public:
    virtual ~IProfanityFilter() = default;
    virtual bool ContainsProfanity(std::string_view text) const = 0;
    virtual std::string Censor(std::string_view text) const = 0;
};

class HeadlessProfanityFilter : public IProfanityFilter {
public:
    bool ContainsProfanity(std::string_view) const override { return false; }
    std::string Censor(std::string_view text) const override { return std::string(text); }
};

class WordListProfanityFilter : public IProfanityFilter {
public:
    Services::WordListFilter& Words() { return words_; }
    bool ContainsProfanity(std::string_view text) const override { return words_.ContainsProfanity(text); }
    std::string Censor(std::string_view text) const override { return words_.Censor(text); }

private:
    Services::WordListFilter words_;
};

} // namespace Vorn::Game
