// The flag test of the match's flag sets and the sprite tags of modes and currencies.

#include "match/EnumExtensions.h"
#include "match/GameplayConst.h"

#include <gtest/gtest.h>

namespace Vorn::Gameplay {
namespace {

using EnumExtensions::IsFlagSet;

// Checks two small lookups with fixed values: the bit test shared by the match's flag enums, and
// the text tags that put a sprite beside a mode or currency. The flag cases cover single values,
// combined sets and None; the tag cases cover known names, unknown ones and the odd currency
// values. Nothing is set up, since the functions work on their arguments alone.
TEST(FlagsTest, NoneIsNeverSetAndSharedBitsAre) {
    // Even a value with its eight low bits set does not contain None. A check written as (value &
    // flag) == flag would say yes for a None of zero.
    for (MatchStatus status :
         {MatchStatus::None, MatchStatus::Idle, MatchStatus::Active, static_cast<MatchStatus>(0xFF)}) {
        EXPECT_FALSE(IsFlagSet(status, MatchStatus::None));
    }
    EXPECT_FALSE(IsFlagSet(DisableScene::Everywhere, DisableScene::None));
    EXPECT_TRUE(IsFlagSet(DisableScene::Everywhere, DisableScene::Online));
    EXPECT_TRUE(IsFlagSet(DisableScene::Online | DisableScene::Rooms, DisableScene::Rooms));
    EXPECT_FALSE(IsFlagSet(DisableScene::Offline, DisableScene::Online));

    // The usual use: several allowed statuses are combined into a set, and the current one is
    // tested against it.
    const MatchStatus spawnSet =
        MatchStatus::WaitingForPlayers | MatchStatus::Preparation | MatchStatus::Active;
    EXPECT_TRUE(IsFlagSet(spawnSet, MatchStatus::Active));
    EXPECT_FALSE(IsFlagSet(spawnSet, MatchStatus::Finished));
    EXPECT_TRUE(IsFlagSet(GameFinishCause::MaxDuration | GameFinishCause::TeamReachedMaxScore,
                          GameFinishCause::TeamReachedMaxScore));
    EXPECT_FALSE(IsFlagSet(TargetScoreOptions::MultiplyByTeamMemberCount,
                           TargetScoreOptions::CountdownWhenTargetScoreIsReached));
}

TEST(FlagsTest, SpriteTagsOfModesAndCurrencies) {
    struct Case {
        const char* mode;
        const char* tag;
    };
    // Mode names match exactly, case included, so Brawl gets no tag although brawl does. An
    // unknown mode gives an empty text, not an error.
    for (const Case& row : {Case{"brawl", "<sprite name=glove>"}, Case{"race", "<sprite name=flag>"},
                            Case{"paint", "<sprite name=paint>"}, Case{"Brawl", ""}, Case{"practice", ""}}) {
        SCOPED_TRACE(row.mode);
        EXPECT_EQ(GameplayConst::Modes::GetModeSpriteTag(row.mode), row.tag);
    }
    using Lumio::Shared::Models::StoreCurrency;
    EXPECT_EQ(SpriteConst::GetCurrencySpriteTag(StoreCurrency::CO), "<sprite name=coin>");
    EXPECT_EQ(SpriteConst::GetCurrencySpriteTag(StoreCurrency::GE), "<sprite name=gem>");
    // The value cast from 2 is shown as a plain dollar sign, while AD and None give no text at
    // all.
    EXPECT_EQ(SpriteConst::GetCurrencySpriteTag(static_cast<StoreCurrency>(2)), "$");
    EXPECT_EQ(SpriteConst::GetCurrencySpriteTag(StoreCurrency::AD), "");
    EXPECT_EQ(SpriteConst::GetCurrencySpriteTag(StoreCurrency::None), "");
}

} // namespace
} // namespace Vorn::Gameplay
