#pragma once
// How designer files (scene presets) spell the bot settings' values that come from below the bots: a
// level range as a record, a shared settings record as an optional one (null for none). RandomValue
// describes itself.

#include "bots/AI_Settings.h"
#include "bots/Difficulty.h"
#include "engine/core/FieldTable.h"
#include "foundation/tools/RandomValue.h"
#include "match/BotDifficulty.h"
#include "match/MatchTypes.h"
#include "models/MinMaxInt.h"

#include <memory>

namespace Lumio::Shared::Models {
const Engine::ValueType& DescribeValue(const MinMaxInt*);
}

namespace Vorn::Gameplay {
const Engine::EnumTable& DescribeEnum(Difficulty);
/// Registered with the match's types.
const Engine::EnumTable& DescribeEnum(GameplayMode);
const Engine::ValueType& DescribeValue(const AILevelRange*);
const Engine::ValueType& DescribeValue(const std::shared_ptr<AI_Settings>*);
} // namespace Vorn::Gameplay
