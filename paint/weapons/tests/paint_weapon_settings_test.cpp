// The settings records of a paint weapon's catalog data: the key table, the lookup with its "no record"
// cases, reading a document over the record's own defaults, and a provider's creation step that keeps the
// designer's values when the catalog has nothing usable.

#include "engine/core/Testing.h"
#include "models/CatalogItem.h"
#include "models/SharedCatalog.h"
#include "paint/weapons/AiSettings.h"
#include "paint/weapons/AimAssistSettings.h"
#include "paint/weapons/AimSettings.h"
#include "paint/weapons/BulletSettings.h"
#include "paint/weapons/PaintWeaponCustomDataExtensions.h"
#include "paint/weapons/PaintWeaponSettingsFields.h"
#include "paint/weapons/ProjectilePaintSettings.h"
#include "paint/weapons/ShotgunSettings.h"
#include "paint/weapons/SwimSettings.h"

#include <any>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Vorn::Gameplay::Weapons {
namespace {

using Engine::LogType;
using Engine::Testing::LogCapture;
using Extensions = PaintWeaponCustomDataExtensions;

// A provider's settings part with the designer's values set, as a template would give them.
template <class T>
class DesignerSet : public PaintWeaponSettingsFields<T> {
public:
    // The base class depends on T, so its member is found only through this->; the bare name would
    // not compile.
    explicit DesignerSet(T designer) { this->settings = std::move(designer); }
};

// Each value set here differs from the record's own default: velocity 7 against 100, gravity 0
// against -9.81, maxDuration 9 against 3, and 4, 2 and 5 against 0. A test can thus tell from one
// number whether a result came from the designer, the defaults or the document. Keep them apart
// when a default changes.
BulletSettings DesignerBullet() {
    BulletSettings bullet;
    bullet.velocity = 7;
    bullet.gravity = 0;
    bullet.maxDuration = 9;
    bullet.ricochets.max = 4;
    bullet.penetrations.max = 2;
    bullet.layerMask = 5;
    return bullet;
}

// A record of some feature whose type has no default key.
struct NotInTheTable {
    int value = 1;
    // Self is a template parameter, so the one function can visit a const record as well as one
    // that is being filled.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("value", self.value);
    }
    LUMIO_VISIT_FIELDS
};

// The values are documents still in text form, read only at lookup. That lets a test store
// malformed or empty text just as easily as a good record.
PaintWeaponCustomData WithSettings(std::map<std::string, std::string> settings) {
    PaintWeaponCustomData data;
    data.settings = std::move(settings);
    return data;
}

TEST(PaintWeaponSettingsKeys, TwentyOneTypesEachUnderItsOwnKeyBothWays) {
    const auto& byType = Extensions::TypeToDefaultKey();
    const auto& byKey = Extensions::DefaultKeyToType();
    // Equal sizes together with the loop below prove the mapping one to one. If two types shared a
    // key, the table by key would come out smaller than the table by type.
    ASSERT_EQ(byType.size(), 21u);
    ASSERT_EQ(byKey.size(), 21u);
    for (const auto& [type, key] : byType) {
        // Checked first because at() throws on a missing key, which would end the test without
        // naming the key.
        ASSERT_TRUE(byKey.contains(key)) << key;
        EXPECT_EQ(byKey.at(key), type) << key;
    }
    // The names are spelled out here and not taken from the table, because catalog documents are
    // stored under them. Renaming a key in the table would stop existing entries from being found,
    // and this comparison catches it.
    const std::set<std::string> expected{"ai",
                                         "aim_assist",
                                         "aim",
                                         "assault",
                                         "assault_projectile_damage",
                                         "bazooka_projectile_damage",
                                         "bullet",
                                         "damage_energy",
                                         "dual_uzi",
                                         "ink",
                                         "ko_explosion",
                                         "ko_energy",
                                         "projectile_origin",
                                         "projectile_paint",
                                         "projectile_healer",
                                         "projectile_ground_trail",
                                         "projectile_sfx",
                                         "roller",
                                         "shotgun",
                                         "swim",
                                         "umbrella_canopy"};
    std::set<std::string> keys;
    for (const auto& [key, type] : byKey) {
        keys.insert(key);
    }
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(Extensions::DefaultKey(typeid(BulletSettings)), "bullet");
    EXPECT_EQ(Extensions::DefaultKey(typeid(AimAssistSettings)), "aim_assist");
    // A type without a key gives an empty string, not an error. Passed on to a typed lookup, an
    // empty key has a meaning of its own: use the default key of the requested type.
    EXPECT_EQ(Extensions::DefaultKey(typeid(int)), "");
}

TEST(PaintWeaponSettingsKeys, EveryTypeWrittenUnderItsKeyReadsBackAsThatType) {
    PaintWeaponCustomData data;
    for (const auto& [type, key] : Extensions::TypeToDefaultKey()) {
        // A record of each type with its defaults, written back untyped under the key of the type it holds.
        data.settings[key] = "{}";
        std::any record;
        // No type is passed, so the key alone decides which record the std::any will hold.
        ASSERT_TRUE(Extensions::TryGetSettings(&data, key, record)) << key;
        EXPECT_EQ(std::type_index(record.type()), type) << key;
        // The entry is erased so that the next call has to create it again. It gets no key and
        // must find one from the type held inside the std::any.
        data.settings.erase(key);
        ASSERT_TRUE(Extensions::SetSettings(data, record)) << key;
        ASSERT_TRUE(data.settings.contains(key)) << key;
        std::any reread;
        ASSERT_TRUE(Extensions::TryGetSettings(&data, key, reread)) << data.settings.at(key);
        EXPECT_EQ(std::type_index(reread.type()), type) << key;
    }
    const BulletSettings bullet = DesignerBullet();
    ASSERT_TRUE(Extensions::SetSettings(data, bullet));
    BulletSettings read;
    // The empty key stands for BulletSettings' default key, so this reads the "bullet" entry
    // written just above.
    ASSERT_TRUE(Extensions::TryGetSettings(&data, "", read));
    EXPECT_EQ(read.velocity, 7);
    EXPECT_EQ(read.gravity, 0);
    EXPECT_EQ(read.ricochets.max, 4);
    EXPECT_EQ(read.penetrations.max, 2);
    EXPECT_EQ(read.layerMask.value, 5);

    ASSERT_TRUE(Extensions::SetSettings(data, "bullet_slow", BulletSettings{}));
    // The prefix {"velocity":100 is 15 characters long. Comparing only that much pins the first
    // field, its default and the compact form, and leaves the fields after it free to change.
    EXPECT_EQ(data.settings.at("bullet_slow").substr(0, 15), R"({"velocity":100)");
}

TEST(PaintWeaponSettingsKeys, SettingATypeOutsideTheTableWritesNothingAndLogs) {
    LogCapture log;
    PaintWeaponCustomData data;
    // The typed and the untyped overload look up the key separately, so both are called, and each
    // must log one error of its own.
    EXPECT_FALSE(Extensions::SetSettings(data, NotInTheTable{}));
    EXPECT_FALSE(Extensions::SetSettings(data, std::any(NotInTheTable{})));
    EXPECT_TRUE(data.settings.empty());
    EXPECT_EQ(log.Messages(LogType::Error).size(), 2u);
    // With its own key it is an ordinary record.
    EXPECT_TRUE(Extensions::SetSettings(data, "mine", NotInTheTable{}));
    NotInTheTable read;
    // Moved off its default of 1, so the value checked below cannot simply be the one the variable
    // started with.
    read.value = 0;
    EXPECT_TRUE(Extensions::TryGetSettings(&data, "mine", read));
    EXPECT_EQ(read.value, 1);
}

TEST(PaintWeaponSettingsLookup, NoRecordCasesGiveFalseAndAnEmptyValue) {
    struct Case {
        const char* name;
        bool hasData;
        std::map<std::string, std::string> settings;
        const char* key;
    };
    // An empty key asks for the type's default key, "bullet". The last case shows that an explicit
    // key has no fallback: "bullet" holds a velocity of 50, yet asking for "bullet_fast" finds
    // nothing.
    const Case cases[] = {
        {"no custom data", false, {}, ""},
        {"no entry", true, {{"aim", "{}"}}, ""},
        {"empty entry", true, {{"bullet", ""}}, ""},
        {"null text", true, {{"bullet", "null"}}, ""},
        {"null with white space", true, {{"bullet", " null\n"}}, ""},
        {"white space only", true, {{"bullet", " \t"}}, ""},
        {"other key asked", true, {{"bullet", R"({"velocity":50})"}}, "bullet_fast"},
    };
    for (const auto& c : cases) {
        const PaintWeaponCustomData data = WithSettings(c.settings);
        // Starts with the velocity 7, so that reading 100 afterwards proves a failed lookup resets
        // the result. A caller that wants to keep its old values must look up into a separate
        // record.
        BulletSettings value = DesignerBullet();
        std::string error;
        EXPECT_FALSE(Extensions::TryGetSettings(c.hasData ? &data : nullptr, c.key, value, &error)) << c.name;
        EXPECT_EQ(value.velocity, 100) << c.name << ": the result is an empty record";
        // Having no record is an ordinary outcome, so the error text stays empty. This is how a
        // caller tells it from a document that could not be read, since both return false.
        EXPECT_TRUE(error.empty()) << c.name;
    }
}

TEST(PaintWeaponSettingsLookup, UntypedLookupByKeyAndByType) {
    const PaintWeaponCustomData data =
        WithSettings({{"shotgun", R"({"projectilesPerShot":5})"}, {"custom", R"({"spreadRadius":1})"}});
    // Filled with an int beforehand, so the check for an empty value proves that the lookup
    // cleared it and did not just leave it alone.
    std::any value = 3;
    EXPECT_FALSE(Extensions::TryGetSettings(&data, "custom", value)) << "a key outside the table";
    EXPECT_FALSE(value.has_value());

    ASSERT_TRUE(Extensions::TryGetSettings(&data, "shotgun", value));
    ASSERT_EQ(value.type(), typeid(ShotgunSettings));
    EXPECT_EQ(std::any_cast<ShotgunSettings>(value).projectilesPerShot, 5);
    EXPECT_FLOAT_EQ(std::any_cast<ShotgunSettings>(value).spreadRadius, 2.5f);

    // Naming the type makes a key outside the table usable. The document sets only spreadRadius,
    // so the radius becomes 1 while projectilesPerShot takes its default of 12; the 5 read a
    // moment ago does not linger in the std::any.
    ASSERT_TRUE(Extensions::TryGetSettings(&data, "custom", value, typeid(ShotgunSettings)));
    EXPECT_FLOAT_EQ(std::any_cast<ShotgunSettings>(value).spreadRadius, 1);
    EXPECT_EQ(std::any_cast<ShotgunSettings>(value).projectilesPerShot, 12);

    // The entry exists and was readable above, but the requested type wins over the key. Since int
    // is not in the table the lookup fails, and the ShotgunSettings left from the previous call
    // are cleared.
    EXPECT_FALSE(Extensions::TryGetSettings(&data, "shotgun", value, typeid(int)))
        << "a type outside the table";
    EXPECT_FALSE(value.has_value());
}

TEST(PaintWeaponSettingsProvider, ACatalogRecordReplacesTheDesignersWhole) {
    const PaintWeaponCustomData data = WithSettings({{"bullet", R"({"velocity": 50})"}});
    DesignerSet<BulletSettings> provider(DesignerBullet());
    EXPECT_TRUE(provider.UpdateSettings(&data, "pw_assault"));
    const BulletSettings& bullet = provider.Settings();
    EXPECT_FLOAT_EQ(bullet.velocity, 50);
    // The document sets only the velocity, and everything else goes to the record's defaults, not
    // to the designer's values: gravity moves from 0 to -9.81 and ricochets.max from 4 to 0. A
    // catalog document therefore has to spell out each value that should differ from the defaults.
    EXPECT_FLOAT_EQ(bullet.gravity, -9.81f);
    EXPECT_FLOAT_EQ(bullet.maxDuration, 3);
    EXPECT_EQ(bullet.ricochets.max, 0);
    EXPECT_EQ(bullet.penetrations.max, 0);
    EXPECT_FLOAT_EQ(bullet.ricochets.velocityMultiplier, 1);
    EXPECT_EQ(bullet.layerMask.value, 0);
    EXPECT_EQ(bullet.queryTrigger, Engine::QueryTriggerInteraction::Collide);
}

TEST(PaintWeaponSettingsProvider, ACustomKeyReadsItsOwnDocumentAsTheProvidersType) {
    const PaintWeaponCustomData data = WithSettings(
        {{"bullet", R"({"velocity": 50})"}, {"bullet_sniper", R"({"velocity": 300, "drag": 0.5})"}});
    DesignerSet<BulletSettings> provider(DesignerBullet());
    // Both members are needed: the flag turns the custom key on and customKey names the entry. The
    // provider still reads the entry as its own type, although "bullet_sniper" is not in the key
    // table.
    provider.useCustomKey = true;
    provider.customKey = "bullet_sniper";
    EXPECT_TRUE(provider.UpdateSettings(&data, "pw_sniper"));
    EXPECT_FLOAT_EQ(provider.Settings().velocity, 300);
    EXPECT_FLOAT_EQ(provider.Settings().drag, 0.5f);

    DesignerSet<BulletSettings> unset(DesignerBullet());
    unset.customKey = "bullet_sniper"; // ignored without useCustomKey
    EXPECT_TRUE(unset.UpdateSettings(&data, "pw_sniper"));
    EXPECT_FLOAT_EQ(unset.Settings().velocity, 50);
}

TEST(PaintWeaponSettingsProvider, NothingUsableKeepsTheDesignersValuesSilently) {
    const char* entries[] = {"null", "", "  null  "};
    for (const char* entry : entries) {
        // The capture lives for one entry only, so a message logged for one text cannot be counted
        // against another.
        LogCapture log;
        const PaintWeaponCustomData data = WithSettings({{"bullet", entry}});
        DesignerSet<BulletSettings> provider(DesignerBullet());
        EXPECT_FALSE(provider.UpdateSettings(&data, "pw_assault")) << '"' << entry << '"';
        EXPECT_FLOAT_EQ(provider.Settings().velocity, 7) << '"' << entry << '"';
        EXPECT_EQ(provider.Settings().ricochets.max, 4) << '"' << entry << '"';
        EXPECT_TRUE(log.Entries().empty()) << '"' << entry << '"';
    }
    LogCapture log;
    DesignerSet<BulletSettings> notInCatalog(DesignerBullet());
    // A null pointer stands for a weapon with no catalog entry. It is treated like an empty entry:
    // false, the values kept and nothing logged.
    EXPECT_FALSE(notInCatalog.UpdateSettings(nullptr, "pw_missing"));
    EXPECT_FLOAT_EQ(notInCatalog.Settings().velocity, 7);
    EXPECT_TRUE(log.Entries().empty());
}

TEST(PaintWeaponSettingsProvider, AnUnreadableDocumentIsLoggedWithKeyAndWeaponAndChangesNothing) {
    struct Case {
        const char* document;
        const char* reason;
    };
    // The reason starts with the path of the field at fault, with nested fields joined by a dot as
    // in "ricochets.max". A null inside the document is an error, whereas a document that is null
    // as a whole counts as no record. 4294967296 is 2^32, the first number that no longer fits
    // into 32 bits.
    const Case cases[] = {
        {R"({"velocity": "fast"})", "velocity: expected a number"},
        {R"({"velocity": 50)", "not a valid JSON document"},
        {"[1, 2]", "expected an object"},
        {"12", "expected an object"},
        {R"({"queryTrigger": "Ignore"})", "queryTrigger: expected an enumeration number"},
        {R"({"layerMask": "Default"})", "layerMask: expected an integer"},
        {R"({"layerMask": 4294967296})", "layerMask: layer mask out of 32 bits"},
        {R"({"ricochets": {"max": 1.5}})", "ricochets.max: expected an integer"},
        {R"({"gravity": null})", "gravity: expected a number"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        const PaintWeaponCustomData data = WithSettings({{"bullet", c.document}});
        DesignerSet<BulletSettings> provider(DesignerBullet());
        EXPECT_FALSE(provider.UpdateSettings(&data, "pw_bazooka")) << c.document;
        // A document that fails part of the way must leave no trace, so the provider may take over
        // a record only after all of it has been read.
        EXPECT_FLOAT_EQ(provider.Settings().velocity, 7) << c.document;
        EXPECT_EQ(provider.Settings().ricochets.max, 4) << c.document;
        const auto errors = log.Messages(LogType::Error);
        // Exactly one message is expected per document, and the ASSERT also guards the indexing
        // below.
        ASSERT_EQ(errors.size(), 1u) << c.document;
        EXPECT_EQ(errors[0],
                  std::string("Paint weapon pw_bazooka: settings \"bullet\" cannot be read, the designer's "
                              "values stay: ") +
                      c.reason)
            << c.document;
    }
}

TEST(PaintWeaponSettingsRecords, LayerMasksAreThirtyTwoBitNumbersSignedOrUnsigned) {
    struct Case {
        const char* document;
        std::int32_t mask;
    };
    // Numbers from 2^31 up to 2^32 - 1 keep their bit pattern and come out negative: 4294967295
    // has all 32 bits set and reads as -1, and 2147483648 has only the top bit and reads as the
    // smallest int32. The same mask can so be written signed or unsigned.
    const Case cases[] = {
        {R"({"layerMask": 0})", 0},
        {R"({"layerMask": 513})", 513},
        {R"({"layerMask": -1})", -1},
        {R"({"layerMask": 4294967295})", -1},
        {R"({"layerMask": 2147483648})", std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& c : cases) {
        const PaintWeaponCustomData data = WithSettings({{"aim", c.document}});
        AimSettings aim;
        ASSERT_TRUE(Extensions::TryGetSettings(&data, "", aim)) << c.document;
        EXPECT_EQ(aim.layerMask.value, c.mask) << c.document;
        EXPECT_FLOAT_EQ(aim.maxRaycastDistance, 20) << c.document;
        PaintWeaponCustomData written;
        // The mask is written out and read again, so whichever of the two forms the writer picks
        // has to lead back to the same bits.
        Extensions::SetSettings(written, aim);
        AimSettings again;
        ASSERT_TRUE(Extensions::TryGetSettings(&written, "", again)) << written.settings.at("aim");
        EXPECT_EQ(again.layerMask.value, c.mask) << written.settings.at("aim");
    }
}

TEST(PaintWeaponSettingsRecords, FocusTargetsShareABitWithTheFlagAsked) {
    using Focus = AimSettings::FocusTargets;
    struct Case {
        int focusTargets;
        bool opponents;
        bool teammates;
    };
    // Opponents is bit 1 and Teammates is bit 2, so 3 answers yes to both: 3 & 1 and 3 & 2 are
    // each non-zero.
    const Case cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}};
    for (const auto& c : cases) {
        const PaintWeaponCustomData data =
            WithSettings({{"aim", R"({"focusTargets": )" + std::to_string(c.focusTargets) + "}"}});
        AimSettings aim;
        ASSERT_TRUE(Extensions::TryGetSettings(&data, "", aim));
        EXPECT_EQ(aim.IsFocusTargetSet(Focus::Opponents), c.opponents) << c.focusTargets;
        EXPECT_EQ(aim.IsFocusTargetSet(Focus::Teammates), c.teammates) << c.focusTargets;
        // None has no bit that could be shared, so asking for it gives false even when the value
        // is 0. It cannot be used to test for "no targets".
        EXPECT_FALSE(aim.IsFocusTargetSet(Focus::None)) << c.focusTargets;
    }
}

TEST(PaintWeaponSettingsRecords, AiWeightedTablesKeepTheirDefaultsAndTakeTheDocumentsAfter) {
    using Attack = AiSettings::Attack;
    using Paint = AiSettings::Paint;
    const PaintWeaponCustomData data =
        WithSettings({{"ai", R"({"attack": {"movement": {"drops": [1], "weights": [5]},
        "duration": {"max": 20}, "targeting": {"idleAimPoint": {"x": 1}}}, "paint": {"movement": {"drops": [25],
        "weights": [1]}, "targeting": {"distance": {"drops": [{"max": 3}], "weights": [2]}}}})"}});
    AiSettings ai;
    ASSERT_TRUE(Extensions::TryGetSettings(&data, "", ai));
    // Lists are appended to, not replaced. The three default movements stay and the document's 1,
    // which is ChaseTarget, becomes the fourth. Duplicates are not merged, so ChaseTarget now
    // stands twice, with the weights 10 and 5. A document can add to a table this way but cannot
    // take a default out of it.
    EXPECT_EQ(ai.attack.movement.drops, (std::vector<Attack::Movement>{
                                            Attack::Movement::StandIdle, Attack::Movement::ChaseTarget,
                                            Attack::Movement::ToRandomPoint, Attack::Movement::ChaseTarget}));
    // Drops and weights belong together by index, so a document has to add as many of one as of
    // the other: the 5 at the end is the weight of the added ChaseTarget.
    EXPECT_EQ(ai.attack.movement.weights, (std::vector<float>{2, 10, 10, 5}));
    EXPECT_EQ(ai.attack.duration, (MinMaxFloat{0, 20})) << "a range with only max has min 0";
    EXPECT_EQ(ai.attack.targeting.idleAimPoint, (Float3{1, 0, 0})) << "a vector is replaced whole";
    EXPECT_EQ(ai.attack.targeting.distance, (MinMaxFloat{0, 10})) << "a range the document leaves out";
    EXPECT_EQ(ai.attack.targeting.organs.Count(), 2);
    EXPECT_FLOAT_EQ(ai.attack.startChance, 60);
    EXPECT_EQ(ai.paint.movement.drops,
              (std::vector<Paint::Movement>{Paint::Movement::ToRandomPoint,
                                            Paint::Movement::ToUnpaintedAreaRandom5}));
    // Elements of a list follow the same rule as single ranges: {"max": 3} gives 0 to 3 and takes
    // nothing from the 0 to 8 that stands before it.
    EXPECT_EQ(ai.paint.targeting.distance.drops, (std::vector<MinMaxFloat>{{0, 8}, {0, 3}}));
    EXPECT_EQ(ai.paint.targeting.distance.weights, (std::vector<float>{10, 2}));
    EXPECT_EQ(ai.paint.duration, (MinMaxFloat{7, 15}));
}

TEST(PaintWeaponSettingsRecords, NestedRecordsFillInPlaceOverTheirOwnDefaults) {
    // ally's own default speed is 5, the territory type's 1: a nested record keeps the member's defaults.
    const PaintWeaponCustomData data = WithSettings(
        {{"swim", R"({"ally": {"maxDuration": 3}, "jump": {"maxCount": 0}})"},
         {"aim_assist",
          R"({"autoAim": {"angleY": {"min": 4}}, "props": {"targetVelocityMultiplier": {"value": {"to": 2}}}})"}});
    SwimSettings swim;
    ASSERT_TRUE(Extensions::TryGetSettings(&data, "", swim));
    EXPECT_FLOAT_EQ(swim.ally.speed, 5);
    EXPECT_FLOAT_EQ(swim.ally.maxDuration, 3);
    EXPECT_FLOAT_EQ(swim.unpainted.speed, 1);
    // A zero in the document is a value like any other and is taken over, while height, which the
    // document leaves out, stays at 2.5.
    EXPECT_EQ(swim.jump.maxCount, 0);
    EXPECT_FLOAT_EQ(swim.jump.height, 2.5f);
    EXPECT_EQ(swim.jump.territories, std::vector<InkTerritory>{InkTerritory::Ally});

    AimAssistSettings assist;
    ASSERT_TRUE(Extensions::TryGetSettings(&data, "", assist));
    // Ranges are the exception to filling in place: giving only min makes the result {4, 0}, with
    // max at zero and not at its earlier default. A document that touches a range should give both
    // ends. angleX is not mentioned and keeps 2 to 18.
    EXPECT_EQ(assist.autoAim.angleY, (MinMaxFloat{4, 0}));
    EXPECT_EQ(assist.autoAim.angleX, (MinMaxFloat{2, 18}));
    // Two levels down the same split holds: value is given and becomes 0 to 2, while its neighbour
    // distance keeps 0 to 50.
    EXPECT_EQ(assist.props.targetVelocityMultiplier.value, (FloatRange{0, 2}));
    EXPECT_EQ(assist.props.targetVelocityMultiplier.distance, (MinMaxFloat{0, 50}));
    EXPECT_EQ(assist.props.targetOrgan, PhysicsUtility::SingleBodyOrgan::Head);
}

TEST(PaintWeaponSettingsRecords, ProjectilePaintAndShotgunDefaults) {
    // An empty object counts as a record, unlike an empty text or "null". The lookup succeeds, so
    // a provider given "{}" would drop the designer's values for these defaults.
    const PaintWeaponCustomData data = WithSettings({{"projectile_paint", "{}"}, {"shotgun", "{}"}});
    ProjectilePaintSettings paint;
    ShotgunSettings shotgun;
    ASSERT_TRUE(Extensions::TryGetSettings(&data, "", paint));
    ASSERT_TRUE(Extensions::TryGetSettings(&data, "", shotgun));
    EXPECT_FLOAT_EQ(paint.gridSize, 0.65f);
    EXPECT_FLOAT_EQ(paint.paintSize, 1);
    EXPECT_FLOAT_EQ(paint.normalMaxAngle, 90);
    EXPECT_FLOAT_EQ(shotgun.spreadRadius, 2.5f);
    EXPECT_EQ(shotgun.projectilesPerShot, 12);
}

// The road a weapon takes: its catalog entry's custom data, as the backend delivers it, read by id.
class PaintWeaponSettingsCatalog : public ::testing::Test {
protected:
    // The catalog is static and outlives a test, so it is reset on both sides: before, against
    // entries left by others, and after, so that this entry does not reach them.
    void SetUp() override { Lumio::Shared::Models::SharedCatalog::Reset(); }
    void TearDown() override { Lumio::Shared::Models::SharedCatalog::Reset(); }
};

TEST_F(PaintWeaponSettingsCatalog, AnEntrysSettingsTextsReachTheProviderByWeaponId) {
    using namespace Lumio::Shared::Models;
    CatalogItem entry;
    entry.id = "pw_assault";
    entry.itemClass = "paint_weapon";
    // The settings are texts inside a JSON text, hence the escaped quotes: the outer document is
    // parsed when the catalog is updated, the inner ones at lookup. The three entries cover a
    // readable document, the text "null" and a real JSON null.
    entry.customData = R"({"rarity": "Rare", "localizedDescriptionKey": "#assault",
        "settings": {"bullet": "{\"velocity\": 50}", "aim": "null", "ink": null}})";
    ASSERT_TRUE(SharedCatalog::Update({entry}));
    const auto weapon = CatalogTables::Find(SharedCatalog::Current()->PaintWeapons, "pw_assault");
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->description, "#assault");
    // A real null arrives as an empty text under its key, and the lookup treats that as no record.
    EXPECT_EQ(weapon->customData.settings.at("ink"), "");

    DesignerSet<BulletSettings> bullet(DesignerBullet());
    EXPECT_TRUE(bullet.UpdateSettings(&weapon->customData, weapon->id));
    EXPECT_FLOAT_EQ(bullet.Settings().velocity, 50);
    AimSettings designerAim;
    // 35 differs from the default of 20, so the check below shows that the designer's distance was
    // kept and not reset.
    designerAim.maxRaycastDistance = 35;
    DesignerSet<AimSettings> aim(designerAim);
    EXPECT_FALSE(aim.UpdateSettings(&weapon->customData, weapon->id));
    EXPECT_FLOAT_EQ(aim.Settings().maxRaycastDistance, 35);

    const auto missing = CatalogTables::Find(SharedCatalog::Current()->PaintWeapons, "pw_roller");
    EXPECT_FALSE(bullet.UpdateSettings(missing ? &missing->customData : nullptr, "pw_roller"));
    // The provider was already updated above, so what it keeps is the 50 from the catalog, not the
    // designer's 7. A failed update leaves the current values and does not go back to the original
    // ones.
    EXPECT_FLOAT_EQ(bullet.Settings().velocity, 50);
}

} // namespace
} // namespace Vorn::Gameplay::Weapons
