/*
 * Builds the tables through which designer files are read into the bot settings, pairing file keys
 * with struct members and enum names with numbers. Each function hands back a reference to a
 * function-local static, so a table is built on first use and then stays at one address. That
 * matters because value types keep plain pointers to the field tables and to their element types.
 * The unnamed parameters only select the overload; their values are not read.
 */
#include "bots/BotDesignerValues.h"

#include "bots/AI_ModeSettings.h"
#include "bots/AI_ModeSettingsPreset.h"

namespace {

/// The value type of a record read through `fields`, once per record type.
template <class R>
const Engine::ValueType& RecordType(const char* name, const Engine::FieldTable& fields,
                                    void (*afterRead)(void*) = nullptr) {
    // The static belongs to this instantiation of R: the first call's name, fields and hook are
    // kept, and later arguments for the same R are ignored. Two different records therefore must
    // not share an R.
    static const Engine::ValueType type = [name, &fields, afterRead] {
        Engine::ValueType t;
        t.kind = Engine::ValueKind::Record;
        t.name = name;
        // Only the address is kept, so the table must outlive the type; the callers pass
        // function-local statics.
        t.record = &fields;
        t.afterRead = afterRead;
        return t;
    }();
    return type;
}

} // namespace

namespace Lumio::Shared::Models {

const Engine::ValueType& DescribeValue(const MinMaxInt*) {
    static const Engine::FieldTable fields =
        Engine::FieldTable().Field("min", &MinMaxInt::min).Field("max", &MinMaxInt::max);
    return RecordType<MinMaxInt>("integer range", fields);
}

} // namespace Lumio::Shared::Models

namespace Vorn::Gameplay {

const Engine::EnumTable& DescribeEnum(Difficulty) {
    // The numbers repeat the values of Difficulty by hand, so a new or renumbered enumerator has
    // to be entered here as well.
    static const Engine::EnumTable table{{{"Easy", 0}, {"Medium", 1}, {"Hard", 2}}};
    return table;
}

const Engine::ValueType& DescribeValue(const AILevelRange*) {
    static const Engine::FieldTable fields =
        Engine::FieldTable().Field("trophies", &AILevelRange::trophies).Field("level", &AILevelRange::level);
    return RecordType<AILevelRange>("level range", fields);
}

const Engine::ValueType& DescribeValue(const std::shared_ptr<AI_Settings>*) {
    static const Engine::ValueType type = [] {
        Engine::ValueType t;
        t.kind = Engine::ValueKind::Optional;
        t.name = "optional";
        t.element = &Engine::ValueTypeOf<AI_Settings>();
        // Gives up this slot's share only; the record lives on while another shared_ptr holds it.
        t.reset = [](void* slot) { static_cast<std::shared_ptr<AI_Settings>*>(slot)->reset(); };
        t.emplace = [](void* slot) -> void* {
            auto& held = *static_cast<std::shared_ptr<AI_Settings>*>(slot);
            // A new record replaces the held one instead of being overwritten in place, so other
            // holders of the old record do not see the values written next. The returned address
            // is good only while something still holds the new record.
            held = std::make_shared<AI_Settings>();
            return held.get();
        };
        return t;
    }();
    return type;
}

// The strings are the keys as the files spell them and are tied to the members only by these
// pairs. A renamed member can keep its key, but a changed key no longer matches files already
// written.
const Engine::FieldTable& AI_Settings::DesignerFields() {
    static const auto table =
        Engine::FieldTable()
            .Field("difficulty", &AI_Settings::difficulty)
            .Field("agentTypeId", &AI_Settings::agentTypeId)
            .Field("agentSpeed", &AI_Settings::agentSpeed)
            .Field("agentAcceleration", &AI_Settings::agentAcceleration)
            .Field("attackFrequency", &AI_Settings::attackFrequency)
            .Field("attackChaseMaxTime", &AI_Settings::attackChaseMaxTime)
            .Field("relocateTimeLimit", &AI_Settings::relocateTimeLimit)
            .Field("relocateLiftUpRetries", &AI_Settings::relocateLiftUpRetries)
            .Field("lowHealthPercentage", &AI_Settings::lowHealthPercentage)
            .Field("runWhenLowOnHealthChance", &AI_Settings::runWhenLowOnHealthChance)
            .Field("highHealthPercentage", &AI_Settings::highHealthPercentage)
            .Field("slefReviveSpeed", &AI_Settings::slefReviveSpeed)
            .Field("reviveTeammateChance", &AI_Settings::reviveTeammateChance)
            .Field("pickAgressorAsAttackTargetChance", &AI_Settings::pickAgressorAsAttackTargetChance)
            .Field("pickPlayerAsAttackTargetChance", &AI_Settings::pickPlayerAsAttackTargetChance)
            .Field("randomActionChance", &AI_Settings::randomActionChance)
            .Field("rubberBandingDistance", &AI_Settings::rubberBandingDistance)
            .Field("rubberBandingTeleportDistance", &AI_Settings::rubberBandingTeleportDistance)
            .Field("emoteDelay", &AI_Settings::emoteDelay)
            .Field("positiveActionEmoteChance", &AI_Settings::positiveActionEmoteChance);
    return table;
}

// The difficulty number is the index into these settings, so their order counts: entry 0 serves
// Easy, entry 2 Hard.
const Engine::FieldTable& AI_DifficultySettingsBucket::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("settings", &AI_DifficultySettingsBucket::settings);
    return table;
}

const Engine::FieldTable& AI_ModeSettings::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("Mode", &AI_ModeSettings::Mode)
                                  .Field("defaultBucketIndex", &AI_ModeSettings::defaultBucketIndex)
                                  .Field("difficultyBuckets", &AI_ModeSettings::difficultyBuckets)
                                  .Field("levelSettings", &AI_ModeSettings::levelSettings);
    return table;
}

const Engine::FieldTable& AI_ModeSettingsPreset::DesignerFields() {
    static const auto table = Engine::FieldTable().Field("settings", &AI_ModeSettingsPreset::settings);
    return table;
}

} // namespace Vorn::Gameplay
