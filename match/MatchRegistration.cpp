/*
 * Describes the match's settings records and enumerations to the engine's readers and registers
 * the match's components. Each DescribeValue overload builds a table that ties a key to a member
 * and passes it through RecordType, while each DescribeEnum overload ties names to numbers. The
 * pointer and enum parameters are unnamed because they serve just to pick the overload by type.
 * The tables are function-local statics: they are built on first use, stay alive until the program
 * ends, and are handed out by reference. RegisterMatchTypes is the entry point and must run before
 * arenas, mode templates or settings are read.
 */
#include "match/MatchRegistration.h"

#include "engine/assets/LeftOutTypes.h"
#include "engine/core/AssetType.h"
#include "engine/core/ComponentType.h"
#include "engine/core/FieldTable.h"
#include "engine/math/Bounds.h"
#include "match/GameplayManager.h"
#include "match/GameplayOptions.h"
#include "match/GameplaySettings.h"
#include "match/MatchBackendManager.h"
#include "match/ModeEventsBase.h"
#include "match/ModeManagerBase.h"
#include "match/PlayerBackendData.h"
#include "match/PlayerData.h"
#include "match/RangeFields.h"
#include "match/SceneData.h"
#include "netplay/ClusterManager.h"
#include "netplay/GSLumioManager.h"

namespace {

// Builds the description of record type R on the first call and returns that same object on later
// ones. The static belongs to one instantiation, so each record needs its own R: a second caller
// with the same R would have its name and fields ignored and get the first description back.
template <class R>
const Engine::ValueType& RecordType(const char* name, const Engine::FieldTable& fields) {
    // The lambda fills the value in before the static becomes const, and runs once even if several
    // threads arrive together.
    static const Engine::ValueType type = [name, &fields] {
        Engine::ValueType t;
        t.kind = Engine::ValueKind::Record;
        t.name = name;
        // Stores the address of the table, not a copy, so the table has to outlive the
        // description.
        t.record = &fields;
        return t;
    }();
    return type;
}

} // namespace

namespace Engine {

// Arena boxes are written as centre and extents.
const ValueType& DescribeValue(const Bounds*) {
    // Static because RecordType keeps a pointer to it; an automatic variable would leave that
    // pointer dangling after the return. The other records in this file follow the same pattern.
    static const auto fields =
        FieldTable().Field("center", &Bounds::center).Field("extents", &Bounds::extents);
    return RecordType<Bounds>("box", fields);
}

// The slow-motion presets name their curves.
const EnumTable& DescribeEnum(Ease) {
    // The numbers are written out by hand and have to agree with Ease: 0 to 31 run without a gap
    // and Custom closes the list at 32. The last argument is false here because a curve is one
    // choice; the tables for flag sets, whose values can be combined, pass true.
    static const EnumTable table{
        {{"Unset", 0},         {"Linear", 1},       {"InSine", 2},     {"OutSine", 3},     {"InOutSine", 4},
         {"InQuad", 5},        {"OutQuad", 6},      {"InOutQuad", 7},  {"InCubic", 8},     {"OutCubic", 9},
         {"InOutCubic", 10},   {"InQuart", 11},     {"OutQuart", 12},  {"InOutQuart", 13}, {"InQuint", 14},
         {"OutQuint", 15},     {"InOutQuint", 16},  {"InExpo", 17},    {"OutExpo", 18},    {"InOutExpo", 19},
         {"InCirc", 20},       {"OutCirc", 21},     {"InOutCirc", 22}, {"InElastic", 23},  {"OutElastic", 24},
         {"InOutElastic", 25}, {"InBack", 26},      {"OutBack", 27},   {"InOutBack", 28},  {"InBounce", 29},
         {"OutBounce", 30},    {"InOutBounce", 31}, {"Custom", 32}},
        false};
    return table;
}

} // namespace Engine

namespace Lumio::Shared::Models {

// Uses the keys "min" and "max", unlike FloatRange below with "from" and "to", so an entry written
// for one of these types does not fit the other.
const Engine::ValueType& DescribeValue(const MinMaxFloat*) {
    static const auto fields =
        Engine::FieldTable().Field("min", &MinMaxFloat::min).Field("max", &MinMaxFloat::max);
    return RecordType<MinMaxFloat>("range", fields);
}

// Kept apart from MinMaxFloat although both describe a pair of bounds, because the member names
// and the keys differ.
const Engine::ValueType& DescribeValue(const FloatRange*) {
    static const auto fields = Engine::FieldTable().Field("from", &FloatRange::from).Field("to", &FloatRange::to);
    return RecordType<FloatRange>("float range", fields);
}

// Has the same keys as MinMaxFloat but is a type of its own, so RecordType gives it a separate
// description with its own name.
const Engine::ValueType& DescribeValue(const MinMaxInt*) {
    static const auto fields =
        Engine::FieldTable().Field("min", &MinMaxInt::min).Field("max", &MinMaxInt::max);
    return RecordType<MinMaxInt>("integer range", fields);
}

// None is -1 and Common is 0, so a zero value means a common rarity and not a missing one. The
// function is static, which keeps this overload private to this source file.
static const Engine::EnumTable& DescribeEnum(Rarity) {
    static const Engine::EnumTable table{
        {{"None", -1}, {"Common", 0}, {"Rare", 1}, {"Epic", 2}, {"Legendary", 3}}, false};
    return table;
}

} // namespace Lumio::Shared::Models

namespace Lumio::Utility {

// A weighted table is written as its two parallel lists.
static const Engine::ValueType& DescribeValue(const RandomDrop<Shared::Models::Rarity>*) {
    using T = RandomDrop<Shared::Models::Rarity>;
    // Entries pair up by index: drops[1] goes with weights[1]. Inserting or removing an entry in
    // one list shifts every later pair unless the other list gets the same change.
    static const auto fields = Engine::FieldTable().Field("drops", &T::drops).Field("weights", &T::weights);
    return RecordType<T>("rarity table", fields);
}

} // namespace Lumio::Utility

namespace Vorn::Gameplay {

// Being a flag set lets one field name several statuses at once: Preparation with Active is 8 + 16
// = 24. The lowest bit, 1, belongs to no status.
const Engine::EnumTable& DescribeEnum(MatchStatus) {
    static const Engine::EnumTable table{{{"None", 0},
                                          {"Idle", 2},
                                          {"WaitingForPlayers", 4},
                                          {"Preparation", 8},
                                          {"Active", 16},
                                          {"Finished", 32}},
                                         true};
    return table;
}
// The values jump from 4 to 16, so bit 8 has no name here. A mode that ends on time or on a team's
// score combines MaxDuration and TeamReachedMaxScore into 2 + 16 = 18.
const Engine::EnumTable& DescribeEnum(GameFinishCause) {
    static const Engine::EnumTable table{
        {{"None", 0}, {"MaxDuration", 2}, {"PlayerReachedMaxScore", 4}, {"TeamReachedMaxScore", 16}}, true};
    return table;
}
// The two options are independent bits, so a mode can use both at once, which gives 2 + 4 = 6.
const Engine::EnumTable& DescribeEnum(TargetScoreOptions) {
    static const Engine::EnumTable table{
        {{"None", 0}, {"MultiplyByTeamMemberCount", 2}, {"CountdownWhenTargetScoreIsReached", 4}}, true};
    return table;
}
// Everywhere is -1, which has every bit set, so it overlaps each of the other places. Naming
// Online, Offline and Rooms together gives 2 + 4 + 8 = 14, which covers the same three places but
// is not equal to Everywhere; a test should look at bits and not compare whole values.
const Engine::EnumTable& DescribeEnum(DisableScene) {
    static const Engine::EnumTable table{
        {{"None", 0}, {"Online", 2}, {"Offline", 4}, {"Rooms", 8}, {"Everywhere", -1}}, true};
    return table;
}
// There is no None entry, and zero is KillServer, so a field holding zero already selects an
// action.
const Engine::EnumTable& DescribeEnum(InvalidMatchAction) {
    static const Engine::EnumTable table{{{"KillServer", 0}, {"SpawnAIsAndStartTheMatch", 1}}, false};
    return table;
}
// These are plain numbers and not bits, hence the false: combining Chicken (1) and Crown (2) would
// give 3, which is Race. Practice sits apart at 99, still within the enum's 8-bit storage.
const Engine::EnumTable& DescribeEnum(GameplayMode) {
    static const Engine::EnumTable table{{{"Brawl", 0},
                                          {"Chicken", 1},
                                          {"Crown", 2},
                                          {"Race", 3},
                                          {"Football", 4},
                                          {"Paint", 5},
                                          {"Practice", 99}},
                                         false};
    return table;
}
// One bit for each kind of notification, so a mode can show any mix; knock-outs and kills together
// are 2 + 4 = 6, and None shows nothing.
const Engine::EnumTable& DescribeEnum(GameplayNotification) {
    static const Engine::EnumTable table{{{"None", 0},
                                          {"PlayerKnockOut", 2},
                                          {"PlayerKilled", 4},
                                          {"CrownTaken", 8},
                                          {"ChickenDelivered", 16},
                                          {"FootballScored", 32},
                                          {"FootballSave", 64}},
                                         true};
    return table;
}
// A separate set from GameplayNotification, although the numbers overlap: 2 means TimerSecondsLeft
// here and PlayerKnockOut there, so values must not be carried from one set to the other.
const Engine::EnumTable& DescribeEnum(GameplayTextNotification) {
    static const Engine::EnumTable table{{{"None", 0}, {"TimerSecondsLeft", 2}, {"LeadingTeamChanged", 4}},
                                         true};
    return table;
}
// The styles exclude each other: adding Number (1) and CornerSlider (2) would land on Slider (3),
// so a mode names exactly one.
const Engine::EnumTable& DescribeEnum(HUDScoreStyle) {
    static const Engine::EnumTable table{{{"None", 0}, {"Number", 1}, {"CornerSlider", 2}, {"Slider", 3}},
                                         false};
    return table;
}
// Three exclusive choices, where zero hides the timer.
const Engine::EnumTable& DescribeEnum(DisplayTimerSettings) {
    static const Engine::EnumTable table{
        {{"Hide", 0}, {"Always", 1}, {"OnlyAfterSecondsLeftNotification", 2}}, false};
    return table;
}
// Zero is Coins and there is no None, so a reward without a currency has to be expressed through
// its amount.
const Engine::EnumTable& DescribeEnum(RewardType) {
    static const Engine::EnumTable table{{{"Coins", 0}, {"Gems", 1}, {"Keys", 2}}, false};
    return table;
}
// The numbers are spaced at -1, 10 and 20, so zero names no method. A field meant to pick nothing
// needs -1, not a cleared value.
const Engine::EnumTable& DescribeEnum(PickMethod) {
    static const Engine::EnumTable table{{{"None", -1}, {"First", 10}, {"Random", 20}}, false};
    return table;
}
// The single action has the value zero, so this table offers no name for doing nothing.
const Engine::EnumTable& DescribeEnum(MatchServerAction) {
    static const Engine::EnumTable table{{{"KickOutPlayers", 0}}, false};
    return table;
}

// The currency and its amount are separate keys, so one reward entry carries one kind of currency.
const Engine::ValueType& DescribeValue(const GameplayReward*) {
    static const auto fields =
        Engine::FieldTable().Field("type", &GameplayReward::type).Field("amount", &GameplayReward::amount);
    return RecordType<GameplayReward>("reward", fields);
}

// Winning, losing and drawing each have their own key, and the MVP bonus is a fourth one beside
// them, not a part of the other three.
const Engine::ValueType& DescribeValue(const GameplayRewardCollection*) {
    static const auto fields = Engine::FieldTable()
                                   .Field("winnerReward", &GameplayRewardCollection::winnerReward)
                                   .Field("loserReward", &GameplayRewardCollection::loserReward)
                                   .Field("drawReward", &GameplayRewardCollection::drawReward)
                                   .Field("mvpBonus", &GameplayRewardCollection::mvpBonus);
    return RecordType<GameplayRewardCollection>("reward collection", fields);
}

// TrophyValueRange is nested in GameModeSettings; the pair attaches a value to a trophies entry,
// so the value can vary with trophies.
const Engine::ValueType& DescribeValue(const GameModeSettings::TrophyValueRange*) {
    using R = GameModeSettings::TrophyValueRange;
    static const auto fields = Engine::FieldTable().Field("trophies", &R::trophies).Field("value", &R::value);
    return RecordType<R>("trophy range", fields);
}

// The attack and the decay each have their own easing and time, while the sustain has just a time
// because nothing is eased there. The enabled key stands apart from the numbers, so a preset can
// be switched off with its curves and times left in the file.
const Engine::ValueType& DescribeValue(const GameModeSettings::GameplaySlowMotionSettings*) {
    using P = GameModeSettings::GameplaySlowMotionSettings;
    static const auto fields = Engine::FieldTable()
                                   .Field("attackEasing", &P::attackEasing)
                                   .Field("attackTime", &P::attackTime)
                                   .Field("sustainTime", &P::sustainTime)
                                   .Field("decayEasing", &P::decayEasing)
                                   .Field("decayTime", &P::decayTime)
                                   .Field("slowedTimeScale", &P::slowedTimeScale)
                                   .Field("enabled", &P::enabled);
    return RecordType<P>("slow-motion preset", fields);
}

// Lists the members by hand, so a new member of GameModeSettings stays unknown to the readers
// until it gets an entry here.
const Engine::ValueType& DescribeValue(const GameModeSettings*) {
    using S = GameModeSettings;
    // The string is what files hold and the member pointer is what the code uses, and the two are
    // linked just here. Keys such as "maxPreperationDuration", "persistantCharacterEnergy",
    // "reviveTeammatesFreaquency" and "dsiplayHealthDamagePop" therefore have to keep this exact
    // spelling for as long as files contain it, even if the member is renamed. Capitals differ
    // too: "MaxDuration" and "MaxTeamScore" start with one, "maxWaitDuration" does not.
    static const auto fields =
        Engine::FieldTable()
            .Field("mode", &S::mode)
            .Field("modeName", &S::modeName)
            .Field("tagline", &S::tagline)
            .Field("disableLocalGame", &S::disableLocalGame)
            .Field("maxWaitDuration", &S::maxWaitDuration)
            .Field("maxWaitTimeElapsedAction", &S::maxWaitTimeElapsedAction)
            .Field("maxPreperationDuration", &S::maxPreperationDuration)
            .Field("initialPlayerScore", &S::initialPlayerScore)
            .Field("minRequiredTeams", &S::minRequiredTeams)
            .Field("maxPossibleTeams", &S::maxPossibleTeams)
            .Field("minRequiredPlayersPerTeam", &S::minRequiredPlayersPerTeam)
            .Field("maxPossiblePlayersPerTeam", &S::maxPossiblePlayersPerTeam)
            .Field("minRequiredPlayers", &S::minRequiredPlayers)
            .Field("maxPossiblePlayers", &S::maxPossiblePlayers)
            .Field("MaxPossibleAIPlayers", &S::MaxPossibleAIPlayers)
            .Field("targetDifficultyCoefficients", &S::targetDifficultyCoefficients)
            .Field("targetWinRates", &S::targetWinRates)
            .Field("onHitpointsLost", &S::onHitpointsLost)
            .Field("whenCharactersCanBeControlled", &S::whenCharactersCanBeControlled)
            .Field("whenToSpawnCharacters", &S::whenToSpawnCharacters)
            .Field("whenToRespawnCharacters", &S::whenToRespawnCharacters)
            .Field("whenCollectSuperEnergy", &S::whenCollectSuperEnergy)
            .Field("respawnDelay", &S::respawnDelay)
            .Field("persistantCharacterEnergy", &S::persistantCharacterEnergy)
            .Field("aiRarityForCommonPlayer", &S::aiRarityForCommonPlayer)
            .Field("aiRarityForRarePlayer", &S::aiRarityForRarePlayer)
            .Field("aiRarityForEpicPlayer", &S::aiRarityForEpicPlayer)
            .Field("aiRarityForLegendaryPlayer", &S::aiRarityForLegendaryPlayer)
            .Field("selfRevivePerTap", &S::selfRevivePerTap)
            .Field("selfReviveDuration", &S::selfReviveDuration)
            .Field("reviveTeammatesFreaquency", &S::reviveTeammatesFreaquency)
            .Field("reviveTeammatesDuration", &S::reviveTeammatesDuration)
            .Field("causesToFinish", &S::causesToFinish)
            .Field("targetScoreOptions", &S::targetScoreOptions)
            .Field("MaxDuration", &S::MaxDuration)
            .Field("MaxPlayerScore", &S::MaxPlayerScore)
            .Field("MaxTeamScore", &S::MaxTeamScore)
            .Field("TargetScoreCountdown", &S::TargetScoreCountdown)
            .Field("rewards", &S::rewards)
            .Field("friendlyRewards", &S::friendlyRewards)
            .Field("showNotifications", &S::showNotifications)
            .Field("showTextNotifications", &S::showTextNotifications)
            .Field("hudScoreStyle", &S::hudScoreStyle)
            .Field("displayTimer", &S::displayTimer)
            .Field("dsiplayHealthDamagePop", &S::dsiplayHealthDamagePop)
            .Field("notifyOnSecondsLeft", &S::notifyOnSecondsLeft)
            .Field("minIntervalBetweenChatMessage", &S::minIntervalBetweenChatMessage)
            .Field("modeIntroDuration", &S::modeIntroDuration)
            .Field("teamIntroDuration", &S::teamIntroDuration)
            .Field("slowMoTookDamage", &S::slowMoTookDamage)
            .Field("slowMoTookPowerDamage", &S::slowMoTookPowerDamage)
            .Field("slowMoDamageReceived", &S::slowMoDamageReceived)
            .Field("slowMoKnockedOut", &S::slowMoKnockedOut)
            .Field("slowMoKnockedSomeoneOutLocalPlayer", &S::slowMoKnockedSomeoneOutLocalPlayer)
            .Field("slowMoKnockedSomeoneOutRemotePlayer", &S::slowMoKnockedSomeoneOutRemotePlayer)
            .Field("slowMoKillLocalPlayer", &S::slowMoKillLocalPlayer)
            .Field("slowMoKillRemotePlayer", &S::slowMoKillRemotePlayer)
            .Field("slowMoDie", &S::slowMoDie);
    return RecordType<GameModeSettings>("mode settings", fields);
}

// Ties a mode's settings to the three templates spawned for it. RegisterMatchSpawnables reads
// these same members and builds the network ids from the settings' id and the templates' names, so
// changing either one also changes those ids.
const Engine::ValueType& DescribeValue(const GameMode*) {
    static const auto fields = Engine::FieldTable()
                                   .Field("m_Settings", &GameMode::m_Settings)
                                   .Field("modeManagerPrefab", &GameMode::modeManagerPrefab)
                                   .Field("playerDataPrefab", &GameMode::playerDataPrefab)
                                   .Field("aiDataPrefab", &GameMode::aiDataPrefab);
    return RecordType<GameMode>("mode", fields);
}

// Pairs a gameplay with one number, so a list of these can hold a different value for each mode.
const Engine::ValueType& DescribeValue(const GameModeFloatPair*) {
    static const auto fields = Engine::FieldTable()
                                   .Field("gameplay", &GameModeFloatPair::gameplay)
                                   .Field("value", &GameModeFloatPair::value);
    return RecordType<GameModeFloatPair>("mode value", fields);
}

// The finish of a match and a kill have separate delays for destroying characters, and the finish
// action has a third delay of its own, so tuning one leaves the others as they are.
const Engine::ValueType& DescribeValue(const SceneSettings*) {
    using S = SceneSettings;
    static const auto fields =
        Engine::FieldTable()
            .Field("id", &S::id)
            .Field("disabled", &S::disabled)
            .Field("onStartPickMode", &S::onStartPickMode)
            .Field("supportedModes", &S::supportedModes)
            .Field("preferredTotalPlayerCount", &S::preferredTotalPlayerCount)
            .Field("bounds", &S::bounds)
            .Field("walkable", &S::walkable)
            .Field("overrideTeamMaxScore", &S::overrideTeamMaxScore)
            .Field("onFinishedAction", &S::onFinishedAction)
            .Field("onFinishedActionDelay", &S::onFinishedActionDelay)
            .Field("onFinishedDestroyCharactersDelay", &S::onFinishedDestroyCharactersDelay)
            .Field("onKilledDestroyCharactersDelay", &S::onKilledDestroyCharactersDelay)
            .Field("gravity", &S::gravity);
    return RecordType<SceneSettings>("arena settings", fields);
}

// Returns the bare field table and not a ValueType, because GameplaySettings is registered as an
// asset type and stands at the top, while the records above are described as values. The modes and
// arenas hang below it through allModes and allScenes.
const Engine::FieldTable& GameplaySettings::DesignerFields() {
    static const auto table = Engine::FieldTable()
                                  .Field("gameplayPrefab", &GameplaySettings::gameplayPrefab)
                                  .Field("allModes", &GameplaySettings::allModes)
                                  .Field("allScenes", &GameplaySettings::allScenes);
    return table;
}

// The work sits in the initialiser of a static, so the first call registers everything and later
// calls return at once. Several start-up paths can therefore call it without registering twice.
void RegisterMatchTypes() {
    static const bool done = [] {
        // The Of calls are made for their effect of making the type known; except for SceneData
        // below, the results are dropped.
        Engine::AssetType::Of<GameplaySettings>();
        // Static so that the table outlives this lambda, whatever AttachFields keeps of it.
        // SceneData gets its fields attached here; the components that follow are named without a
        // table.
        static const auto scene =
            Engine::FieldTable().Field("gameplaySettings", &SceneData::gameplaySettings);
        Engine::ComponentType::AttachFields(Engine::ComponentType::Of<SceneData>(), scene);
        Engine::ComponentType::Of<ModeManagerBase>();
        Engine::ComponentType::Of<ModeEventsBase>();
        Engine::ComponentType::Of<PlayerData>();
        Engine::ComponentType::Of<PlayerBackendData>();
        Engine::ComponentType::Of<GameplayManager>();
        Engine::ComponentType::Of<MatchBackendManager>();
        Engine::ComponentType::Of<GameplayOptions>();
        // Every arena carries the dedicated-server services; on phones and in tests they remove themselves.
        Engine::ComponentType::Of<Networking::ClusterManager>();
        Engine::ComponentType::Of<Networking::GSLumioManager>();
        // Every arena carries the developer tools too, which only the game's developer builds link: the
        // programs without them read the arenas without them.
        for (const char* name : {"Vorn.Testing.GameplayTestTool", "Vorn.Testing.TestRuntimeDisableAIs"}) {
            Engine::LeftOutTypes::Add(name);
        }
        // The value carries no meaning; it just gives the static something to hold, and the cast
        // to void below keeps the compiler from warning about an unused variable.
        return true;
    }();
    (void)done;
}

} // namespace Vorn::Gameplay
