/*
 * Checks which words WordListFilter finds and how it masks them, running ContainsProfanity and
 * Censor on the same texts so that the two have to agree.
 */
#include "services/WordListFilter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Services {
namespace {

TEST(WordListFilterTest, MatchesWholeWordsIgnoringCaseAndMasksTheirCharacters) {
    // The literal is split after \xB6 because a hex escape takes in every hex digit that follows
    // it, and d is one.
    const WordListFilter filter({"darn", "Heck",
                                 "bl\xC3\xB6"
                                 "d",
                                 ""});
    struct Case {
        const char* text;
        bool profane;
        const char* censored;
    };
    // C3 B6 is a single character in UTF-8, so the five bytes of that word come out as four
    // asterisks.
    const Case cases[] = {
        {"darn", true, "****"},
        {"DaRn it", true, "**** it"},
        {"oh heck, darn!", true, "oh ****, ****!"},
        {"darned", false, "darned"}, // a longer word is another word
        {"undarn", false, "undarn"},
        {"darn_it", true, "****_it"}, // punctuation splits words
        {"hello 2darn", false, "hello 2darn"},
        {"so bl\xC3\xB6"
         "d",
         true, "so ****"}, // one mask per character, not per byte
        {"", false, ""},
        {"   ", false, "   "},
    };
    for (const Case& c : cases) {
        // The streamed text names the failing row; EXPECT lets the remaining rows still run.
        EXPECT_EQ(filter.ContainsProfanity(c.text), c.profane) << c.text;
        EXPECT_EQ(filter.Censor(c.text), c.censored) << c.text;
    }
}

TEST(WordListFilterTest, AnEmptyListKnowsNoWordsAndSetWordsReplacesTheList) {
    WordListFilter filter;
    EXPECT_FALSE(filter.ContainsProfanity("darn"));
    EXPECT_EQ(filter.Censor("darn"), "darn");
    filter.SetWords({"darn"});
    EXPECT_TRUE(filter.ContainsProfanity("darn"));
    // If the lists were merged, darn would still be found below.
    filter.SetWords({"heck"});
    EXPECT_FALSE(filter.ContainsProfanity("darn"));
    EXPECT_EQ(filter.Censor("heck darn"), "**** darn");
}

} // namespace
} // namespace Services
