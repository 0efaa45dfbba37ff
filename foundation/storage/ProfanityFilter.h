#pragma once
// The bad-word test and censoring of display names and chat, behind a small interface; the word list is
// the platform's. The headless filter knows no words.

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

} // namespace Vorn::Game
