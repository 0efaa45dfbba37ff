#include "models/Float3.h"
#include "models/JsonExtensions.h"
#include "models/JsonTools.h"
#include "models/MinMaxFloat.h"
#include "models/utility/Hashing.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Lumio::Utility::Json;
using Lumio::Utility::JsonReader;
using Lumio::Utility::JsonReadMode;
using Lumio::Utility::JsonWriter;
using SharedUtility::JsonTools;

enum class Shade { None = 0, Light = 1, Dark = 2 };
enum class Marks { None = 0, A = 2, B = 4 };

struct Inner {
    float weight = 0.5f;
    std::int32_t count = 3;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("weight", self.weight);
        visit("count", self.count);
    }
    LUMIO_VISIT_FIELDS
};

struct Outer {
    std::string name = "outer";
    std::int64_t expire = 0;
    Shade shade = Shade::Light;
    Marks marks = Marks::None;
    Inner inner;
    std::vector<std::int32_t> levels{1, 2, 3};
    std::map<std::string, std::int32_t> costs{{"CO", 1}, {"GE", 2}};
    std::map<Shade, std::int32_t> byShade{{Shade::Light, 1}};
    std::shared_ptr<Inner> optionalInner;
    std::int32_t notDeclared = 7;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("name", self.name);
        visit("expire", self.expire, Lumio::Utility::OmitWhenDefault);
        visit("shade", self.shade);
        visit("marks", self.marks, Lumio::Utility::OmitWhenDefault);
        visit("inner", self.inner);
        visit("levels", self.levels);
        visit("costs", self.costs);
        visit("byShade", self.byShade);
        visit("optionalInner", self.optionalInner);
    }
    LUMIO_VISIT_FIELDS
};

// Tuning over non-trivial defaults: a range, a vector, a nested record and a filled list.
struct Tuned {
    Lumio::Shared::Models::MinMaxFloat duration{7, 15};
    Lumio::Shared::Models::Float3 aim{0, 0, 10};
    Inner inner{0.25f, 8};
    std::vector<Shade> order{Shade::Light};

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("duration", self.duration);
        visit("aim", self.aim);
        visit("inner", self.inner);
        visit("order", self.order);
    }
    LUMIO_VISIT_FIELDS
};

struct Derived : Outer {
    bool extra = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        Outer::Fields(self, visit);
        visit("extra", self.extra);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace

template <>
struct Lumio::Utility::EnumNames<Shade> {
    static constexpr bool writeAsName = true;
    static std::span<const EnumName<Shade>> Entries() {
        static constexpr EnumName<Shade> entries[] = {
            {Shade::None, "None"}, {Shade::Light, "Light"}, {Shade::Dark, "Dark"}};
        return entries;
    }
};

template <>
struct Lumio::Utility::EnumNames<Marks> {
    static constexpr bool isFlags = true;
    static std::span<const EnumName<Marks>> Entries() {
        static constexpr EnumName<Marks> entries[] = {
            {Marks::None, "None"}, {Marks::A, "A"}, {Marks::B, "B"}};
        return entries;
    }
};

namespace {

TEST(JsonFields, WritesDeclaredMembersInOrderAndOmitsDefaults) {
    Outer outer;
    EXPECT_EQ(JsonTools::ToJson(outer),
              R"({"name":"outer","shade":"Light","inner":{"weight":0.5,"count":3},"levels":[1,2,3],)"
              R"("costs":{"CO":1,"GE":2},"byShade":{"Light":1},"optionalInner":null})");
    outer.expire = 5;
    outer.marks = Marks::B;
    outer.inner.weight = 0.15f;
    const Json written = JsonWriter::Write(outer);
    EXPECT_EQ(written["expire"], 5);
    EXPECT_EQ(written["marks"], 4);
    EXPECT_EQ(JsonWriter::Dump(written["inner"]["weight"]), "0.15");
}

TEST(JsonFields, PopulateKeepsDefaultsFillsNestedReplacesListsMergesMaps) {
    Outer outer;
    const auto result = JsonReader::ParseInto(
        R"({"inner":{"count":9},"levels":[7],"costs":{"GE":5,"KE":1},"byShade":{"dark":2},)"
        R"("shade":2,"marks":"A, B","unknown":{"deep":[1]},"optionalInner":{"count":4}})",
        outer);
    ASSERT_TRUE(result.IsOk()) << result.GetError().message;
    EXPECT_EQ(outer.name, "outer");
    EXPECT_FLOAT_EQ(outer.inner.weight, 0.5f);
    EXPECT_EQ(outer.inner.count, 9);
    EXPECT_EQ(outer.levels, std::vector<std::int32_t>{7});
    EXPECT_EQ(outer.costs, (std::map<std::string, std::int32_t>{{"CO", 1}, {"GE", 5}, {"KE", 1}}));
    EXPECT_EQ(outer.byShade, (std::map<Shade, std::int32_t>{{Shade::Light, 1}, {Shade::Dark, 2}}));
    EXPECT_EQ(outer.shade, Shade::Dark);
    EXPECT_EQ(outer.marks, static_cast<Marks>(6));
    ASSERT_NE(outer.optionalInner, nullptr);
    EXPECT_EQ(outer.optionalInner->count, 4);
    EXPECT_FLOAT_EQ(outer.optionalInner->weight, 0.5f);
}

TEST(JsonFields, MergeAppendsToListsReplacesRangesWholeAndFillsRecordsInPlace) {
    using Lumio::Shared::Models::Float3;
    using Lumio::Shared::Models::MinMaxFloat;
    struct Case {
        const char* json;
        MinMaxFloat duration;
        Float3 aim;
        std::int32_t count;
        std::vector<Shade> order;
    };
    const Case cases[] = {
        {"{}", {7, 15}, {0, 0, 10}, 8, {Shade::Light}},
        {R"({"duration":{"max":20}})", {0, 20}, {0, 0, 10}, 8, {Shade::Light}},
        {R"({"duration":{}, "aim":{"y":2}})", {0, 0}, {0, 2, 0}, 8, {Shade::Light}},
        {R"({"inner":{"count":2}})", {7, 15}, {0, 0, 10}, 2, {Shade::Light}},
        {R"({"order":[2, 0]})", {7, 15}, {0, 0, 10}, 8, {Shade::Light, Shade::Dark, Shade::None}},
        {R"({"order":null})", {7, 15}, {0, 0, 10}, 8, {}},
    };
    for (const auto& c : cases) {
        Tuned tuned;
        const auto result = JsonReader::ParseInto(c.json, tuned, JsonReadMode::Merge);
        ASSERT_TRUE(result.IsOk()) << c.json << ": " << result.GetError().message;
        EXPECT_EQ(tuned.duration, c.duration) << c.json;
        EXPECT_EQ(tuned.aim, c.aim) << c.json;
        EXPECT_EQ(tuned.inner.count, c.count) << c.json;
        EXPECT_FLOAT_EQ(tuned.inner.weight, 0.25f) << c.json << ": a nested record keeps its own defaults";
        EXPECT_EQ(tuned.order, c.order) << c.json;
    }
    // Populate fills the same range in place and replaces the list.
    Tuned populated;
    ASSERT_TRUE(JsonReader::ParseInto(R"({"duration":{"max":20},"order":[2]})", populated));
    EXPECT_EQ(populated.duration, (MinMaxFloat{7, 20}));
    EXPECT_EQ(populated.order, std::vector<Shade>{Shade::Dark});
}

TEST(JsonFields, MergeRefusesEnumerationNamesAndNumbersBeyondTheFloatRange) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"order":["Dark"]})", "order[0]: expected an enumeration number"},
        {R"({"order":["2"]})", "order[0]: expected an enumeration number"},
        {R"({"inner":{"weight":1e39}})", "inner.weight: number out of range"},
        {R"({"duration":{"min":-3.5e38}})", "duration.min: number out of range"},
    };
    for (const auto& c : cases) {
        Tuned tuned;
        const auto result = JsonReader::ParseInto(c.json, tuned, JsonReadMode::Merge);
        ASSERT_FALSE(result.IsOk()) << c.json;
        EXPECT_EQ(result.GetError().message, c.message) << c.json;
    }
    Tuned tuned;
    EXPECT_TRUE(JsonReader::ParseInto(R"({"inner":{"weight":3.4e38}})", tuned, JsonReadMode::Merge));
}

TEST(JsonFields, ReadFailuresNameTheMember) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"({"inner":{"count":1.5}})", "inner.count: expected an integer"},
        {R"({"inner":{"count":null}})", "inner.count: expected an integer"},
        {R"({"levels":[1,"x"]})", "levels[1]: expected an integer"},
        {R"({"expire":true})", "expire: expected an integer"},
        {R"({"shade":"Purple"})", "shade: unknown enumeration name \"Purple\""},
        {R"({"inner":{"count":3000000000}})", "inner.count: integer out of range"},
        {R"({"name":"a",)", "not a valid JSON document"},
        {"", "not a valid JSON document"},
    };
    for (const auto& c : cases) {
        Outer outer;
        const auto result = JsonReader::ParseInto(c.json, outer);
        ASSERT_FALSE(result.IsOk()) << c.json;
        EXPECT_EQ(result.GetError().message, c.message) << c.json;
    }
}

TEST(JsonFields, DeeplyNestedDocumentsAreRefused) {
    Outer outer;
    const std::string deep = R"({"unknown":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    const auto result = JsonReader::ParseInto(deep, outer);
    ASSERT_FALSE(result.IsOk());
    EXPECT_EQ(result.GetError().message, "JSON document nested too deeply");
    const std::string fine = R"({"unknown":)" + std::string(100, '[') + std::string(100, ']') + "}";
    EXPECT_TRUE(JsonReader::ParseInto(fine, outer));
}

TEST(JsonFields, NullTextsListsAndRecordsReadAsEmpty) {
    Outer outer;
    outer.optionalInner = std::make_shared<Inner>();
    ASSERT_TRUE(
        JsonReader::ParseInto(R"({"name":null,"levels":null,"inner":null,"optionalInner":null})", outer));
    EXPECT_EQ(outer.name, "");
    EXPECT_TRUE(outer.levels.empty());
    EXPECT_EQ(outer.inner.count, 3);
    EXPECT_EQ(outer.optionalInner, nullptr);
}

TEST(JsonTools, StrictReadingFailsOnMissingUnknownOrNullMembers) {
    const std::string full = R"({"weight":1,"count":2})";
    Inner inner;
    ASSERT_TRUE(JsonTools::TryDeserializeStrict(full, inner));
    EXPECT_EQ(inner.count, 2);
    for (const char* json : {R"({"weight":1})", R"({"weight":1,"count":2,"other":0})",
                             R"({"weight":1,"count":null})", "[1]", "nonsense"}) {
        Inner target;
        target.count = 99;
        EXPECT_FALSE(JsonTools::TryDeserializeStrict(json, target)) << json;
        EXPECT_EQ(target.count, 3) << json;
        EXPECT_TRUE(JsonTools::TryDeserialize(R"({"weight":1,"other":0})", target));
    }
    // Strictness holds at every level.
    Derived derived;
    auto text = JsonTools::ToJson(derived);
    Derived back;
    EXPECT_FALSE(JsonTools::TryDeserializeStrict(text, back)) << "expire and marks are omitted when zero";
    derived.expire = 1;
    derived.marks = Marks::A;
    derived.optionalInner = std::make_shared<Inner>();
    text = JsonTools::ToJson(derived);
    EXPECT_TRUE(JsonTools::TryDeserializeStrict(text, back)) << text;
    text.replace(text.find("\"count\""), 7, "\"Count\"");
    EXPECT_FALSE(JsonTools::TryDeserializeStrict(text, back));
}

TEST(JsonTools, TryDeserializeOfAnIntegerFromNonNumberGivesFalseAndZero) {
    std::int32_t value = 5;
    EXPECT_FALSE(JsonTools::TryDeserialize("\"abc\"", value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(JsonTools::TryDeserialize("abc", value));
    EXPECT_TRUE(JsonTools::TryDeserialize("42", value));
    EXPECT_EQ(value, 42);
}

TEST(JsonTools, ToJsonOfNoObjectGivesNoText) {
    const Inner* none = nullptr;
    EXPECT_FALSE(JsonTools::ToJson(none).has_value());
    Inner inner;
    Inner* some = &inner;
    EXPECT_EQ(JsonTools::ToJson(some), R"({"weight":0.5,"count":3})");
    EXPECT_FALSE(JsonTools::ToJson(std::shared_ptr<Inner>()).has_value());
    EXPECT_EQ(JsonTools::ToJson(std::make_shared<Inner>()), R"({"weight":0.5,"count":3})");
}

TEST(JsonTools, DeepCloneCopiesDeclaredMembersOnly) {
    Derived original;
    original.name = "copy me";
    original.extra = true;
    original.inner.count = 11;
    original.levels = {4, 5};
    original.optionalInner = std::make_shared<Inner>();
    original.optionalInner->weight = 2;
    original.notDeclared = 99;

    const Derived copy = JsonTools::DeepJsonClone(original);
    EXPECT_EQ(copy.name, "copy me");
    EXPECT_TRUE(copy.extra);
    EXPECT_EQ(copy.inner.count, 11);
    EXPECT_EQ(copy.levels, (std::vector<std::int32_t>{4, 5}));
    ASSERT_NE(copy.optionalInner, nullptr);
    EXPECT_NE(copy.optionalInner, original.optionalInner) << "a deep copy shares nothing";
    EXPECT_FLOAT_EQ(copy.optionalInner->weight, 2);
    EXPECT_EQ(copy.notDeclared, 7) << "undeclared state keeps the constructor's value";

    EXPECT_TRUE(JsonTools::DeepJsonCompare(original, copy));
    Derived other = copy;
    other.notDeclared = 1;
    EXPECT_TRUE(JsonTools::DeepJsonCompare(original, other));
    other.levels.push_back(6);
    EXPECT_FALSE(JsonTools::DeepJsonCompare(original, other));
    EXPECT_EQ(JsonTools::DeepJsonClone(std::shared_ptr<Derived>()), nullptr);
}

TEST(JsonFields, HashingReadsTheSameDeclaration) {
    using Lumio::Utility::Hashing;
    Derived a;
    Derived b;
    b.notDeclared = 1;
    EXPECT_EQ(Hashing::GetRecursiveHashCode(a, Hashing::RecursiveHashSeed),
              Hashing::GetRecursiveHashCode(b, Hashing::RecursiveHashSeed));
    b.expire = 1;
    EXPECT_NE(Hashing::GetRecursiveHashCode(a, Hashing::RecursiveHashSeed),
              Hashing::GetRecursiveHashCode(b, Hashing::RecursiveHashSeed));
}

// A converter that wraps the ordinary form, as a polymorphic writer does with its "Type" member.
struct Tagged {
    std::int32_t count = 1;
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("count", self.count);
    }
    LUMIO_VISIT_FIELDS
};

} // namespace

template <>
struct Lumio::Utility::JsonConverter<Tagged> {
    static Json Write(const Tagged& value) {
        Json object = Json::object();
        object["Type"] = "Tagged";
        const Json ordinary = JsonExtensions::DefaultFromObject(value);
        for (const auto& [key, item] : ordinary.items()) {
            object[key] = item;
        }
        return object;
    }
    static bool Read(const Json& token, Tagged& target, JsonReader& reader) {
        if (!token.is_object() || token.value("Type", "") != "Tagged") {
            return reader.Fail("not a Tagged");
        }
        return reader.ReadOrdinary(token, target);
    }
};

namespace {

TEST(JsonExtensions, ConverterFallsBackToTheOrdinaryFormWithoutRecursion) {
    using Lumio::Utility::JsonExtensions;
    Tagged tagged;
    tagged.count = 4;
    EXPECT_EQ(JsonWriter::Dump(JsonWriter::Write(tagged)), R"({"Type":"Tagged","count":4})");
    EXPECT_EQ(JsonWriter::Dump(JsonExtensions::DefaultFromObject(tagged)), R"({"count":4})");
    EXPECT_TRUE(JsonExtensions::DefaultFromObject(static_cast<const Tagged*>(nullptr)).is_null());

    std::vector<Tagged> list(1);
    ASSERT_TRUE(JsonReader::ParseInto(R"([{"Type":"Tagged","count":8}])", list));
    EXPECT_EQ(list[0].count, 8);
    EXPECT_FALSE(JsonReader::ParseInto(R"([{"count":8}])", list));

    const auto plain = JsonExtensions::DefaultToObject<Tagged>(Json::parse(R"({"count":6})"));
    ASSERT_TRUE(plain.IsOk());
    EXPECT_EQ(plain.Value().count, 6);
}

TEST(JsonExtensions, RemoveFromLowestPossibleParentDetachesTheToken) {
    using Lumio::Utility::JsonExtensions;
    Json object = Json::parse(R"({"a":{"b":1},"c":2})");
    const Json taken = JsonExtensions::RemoveFromLowestPossibleParent(object, "a");
    EXPECT_EQ(JsonWriter::Dump(taken), R"({"b":1})");
    EXPECT_EQ(JsonWriter::Dump(object), R"({"c":2})");
    EXPECT_TRUE(JsonExtensions::RemoveFromLowestPossibleParent(object, "missing").is_null());
    Json array = Json::parse("[1,2,3]");
    EXPECT_EQ(JsonExtensions::RemoveFromLowestPossibleParent(array, 1), 2);
    EXPECT_EQ(JsonWriter::Dump(array), "[1,3]");
    EXPECT_TRUE(JsonExtensions::RemoveFromLowestPossibleParent(array, 5).is_null());
}

} // namespace
