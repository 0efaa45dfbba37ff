/*
 * Fixes the record codec's behaviour at the byte level: how values are written, what a reader
 * tolerates and which error a refused input gives. Records travel as MessagePack arrays indexed by
 * key, so most tests pair a literal byte sequence with the value it stands for and run Encode,
 * Decode or both. Small local records join the real request types to cover key gaps, unkeyed
 * members, byte blocks and nesting. The last tests go below Decode to the untyped JSON path and
 * the choice of formatter.
 */
#include "lumio/schema/RecordCodec.h"
#include "lumio/schema/tests/RecordBytes.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Lumio::Messaging {
namespace {

using Bytes = std::vector<std::uint8_t>;

using Shared::Queries::LinkCustomIdRequest;
using Shared::Queries::UnlinkCustomIdRequest;

// A retired key between two members, and a member that never travels.
struct GappedRecord {
    std::int32_t first = 0;
    std::int32_t last = 0;
    std::string localOnly = "kept";

    // Self is deduced as const or not, so this one member list can serve a visitor that reads the
    // record and one that fills it.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("first", self.first, Utility::Key(0));
        // Key 2 makes the array three elements long although only two members travel; position 1
        // is written as nil, so 1 and 3 encode as 93 01 C0 03.
        visit("last", self.last, Utility::Key(2));
        // Visited without a key, so it has no array position: it is neither written nor changed by
        // a read.
        visit("localOnly", self.localOnly);
    }
    LUMIO_VISIT_FIELDS
};

struct WithBytes {
    std::vector<std::byte> block;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("block", self.block, Utility::Key(0));
    }
    LUMIO_VISIT_FIELDS
};

enum class Colour : std::int32_t { Red = 0, Blue = 1 };

struct Nested {
    std::optional<LinkCustomIdRequest> link;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("link", self.link, Utility::Key(0));
    }
    LUMIO_VISIT_FIELDS
};

} // namespace

// These specializations must stand in the enclosing namespace, not the unnamed one, which is why
// that one closes here and opens again below. They must also come before the first codec call that
// uses the types, or the primary template would already have been instantiated for them.
template <>
struct IsExtraRecord<GappedRecord> : std::true_type {};
template <>
struct IsExtraRecord<Nested> : std::true_type {};
template <>
struct IsExtraRecord<WithBytes> : std::true_type {};

namespace {

using RecordBytes::Encoded;

UnlinkCustomIdRequest Unlink(std::uint16_t queryId) {
    UnlinkCustomIdRequest request;
    request.QueryId = queryId;
    return request;
}

TEST(RecordCodec, QueryIdTakesTheShortestForm) {
    EXPECT_EQ(Encoded(Unlink(5)), (Bytes{0x91, 0x05}));
    // 300 exceeds the single-byte range and 255, so it takes the uint 16 form CD with the high
    // byte first: 0x012C.
    EXPECT_EQ(Encoded(Unlink(300)), (Bytes{0x91, 0xCD, 0x01, 0x2C}));
    EXPECT_EQ(Decode<UnlinkCustomIdRequest>(Bytes{0x91, 0xCD, 0x01, 0x2C}).Value().QueryId, 300);
    EXPECT_EQ(Encoded(Shared::Messages::GameServerLogOutMessage{}), (Bytes{0x90}));
}

TEST(RecordCodec, AbsentValuesAreNil) {
    // An absent value stays distinct from an empty one: an empty string would be A0 and an empty
    // array 90.
    EXPECT_EQ(Encoded(std::optional<LinkCustomIdRequest>{}), (Bytes{0xC0}));
    EXPECT_EQ(Encoded(std::optional<std::string>{}), (Bytes{0xC0}));
    EXPECT_EQ(Encoded(std::optional<std::vector<std::int32_t>>{}), (Bytes{0xC0}));
    EXPECT_EQ(Encoded(std::shared_ptr<GappedRecord>{}), (Bytes{0xC0}));
}

TEST(RecordCodec, PrimitiveForms) {
    EXPECT_EQ(Encoded(std::int32_t{-1}), (Bytes{0xFF}));
    // The value picks the form, not the declared type: a signed 200 goes out in the unsigned form
    // CC, and the 64-bit 5 below takes one byte.
    EXPECT_EQ(Encoded(std::int32_t{200}), (Bytes{0xCC, 0xC8}));
    EXPECT_EQ(Encoded(std::int64_t{5}), (Bytes{0x05}));
    EXPECT_EQ(Encoded(std::int8_t{-33}), (Bytes{0xD0, 0xDF}));
    // -40000 is below the int 16 minimum of -32768, so four bytes follow D2; 0xFFFF63C0 is its
    // two's complement.
    EXPECT_EQ(Encoded(std::int64_t{-40000}), (Bytes{0xD2, 0xFF, 0xFF, 0x63, 0xC0}));
    EXPECT_EQ(Encoded(1.0f), (Bytes{0xCA, 0x3F, 0x80, 0x00, 0x00}));
    EXPECT_EQ(Encoded(1.0), (Bytes{0xCB, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Encoded(std::string(40, 'a')).size(), 42U); // str 8
    EXPECT_EQ(Encoded(std::string(40, 'a'))[0], 0xD9);
    EXPECT_EQ(Encoded(Colour{7}), (Bytes{0x07}));
}

TEST(RecordCodec, IntegersReadFromAnyFormIntoTheDeclaredWidth) {
    struct Case {
        Bytes bytes;
        bool fitsInt8;
        bool fitsUint16;
    };
    // The value must fit the declared width, whatever form carried it. The D3 row holds -1, which
    // fits int8 but no unsigned type; CC C8 is 200, above 127; CE holds 65536, one more than
    // uint16 can take; D0 80 is -128, the lowest int8.
    const Case cases[] = {
        {{0x7F}, true, true},
        {{0xCF, 0, 0, 0, 0, 0, 0, 0, 0x05}, true, true}, // uint 64 holding 5
        {{0xCF, 0, 0, 0, 0x05}, false, false},           // uint 64 cut off
        {{0xD3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, true, false},
        {{0xCC, 0xC8}, false, true},
        {{0xCE, 0x00, 0x01, 0x00, 0x00}, false, false},
        {{0xD0, 0x80}, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Decode<std::int8_t>(c.bytes).IsOk(), c.fitsInt8);
        EXPECT_EQ(Decode<std::uint16_t>(c.bytes).IsOk(), c.fitsUint16);
    }
    const auto outOfRange = Decode<std::int8_t>(Bytes{0xCC, 0xC8});
    ASSERT_FALSE(outOfRange.IsOk());
    EXPECT_EQ(outOfRange.GetError().message, "integer out of range");
    EXPECT_EQ(Decode<std::int64_t>(Encoded(std::numeric_limits<std::int64_t>::min())).Value(),
              std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Decode<std::uint64_t>(Encoded(std::numeric_limits<std::uint64_t>::max())).Value(),
              std::numeric_limits<std::uint64_t>::max());
}

TEST(RecordCodec, ReaderSkipsSurplusAndKeepsDefaultsForMissing) {
    // Five elements: the last two nested arrays and maps are skipped.
    const Bytes surplus{0x95, 0x07, 0xA1, 'x', 0xC3, 0x91, 0x80, 0x81, 0xA1, 'k', 0x93, 1, 2, 3};
    // The two surplus elements are an array around an empty map and a map from k to three numbers.
    // The skip has to walk both to their real end, as bytes left over after the outer array would
    // fail the read.
    const auto read = Decode<LinkCustomIdRequest>(surplus);
    ASSERT_TRUE(read.IsOk()) << read.GetError().message;
    EXPECT_EQ(read.Value().QueryId, 7);
    EXPECT_EQ(read.Value().customId, "x");
    EXPECT_EQ(read.Value().forceLink, true);

    const auto shortRead = Decode<LinkCustomIdRequest>(Bytes{0x91, 0x09});
    ASSERT_TRUE(shortRead.IsOk());
    EXPECT_EQ(shortRead.Value().QueryId, 9);
    EXPECT_FALSE(shortRead.Value().customId.has_value());
    EXPECT_FALSE(shortRead.Value().forceLink.has_value());
}

TEST(RecordCodec, GapsAreNilAndSkippedWhateverTheyHold) {
    GappedRecord record;
    record.first = 1;
    record.last = 3;
    record.localOnly = "local";
    EXPECT_EQ(Encoded(record), (Bytes{0x93, 0x01, 0xC0, 0x03}));
    // The gap holds a map of two pairs, a to an empty array and 1 to nil. The reader must pass
    // over four values before the final 03 reaches last; stopping sooner would put the wrong value
    // there.
    const auto read = Decode<GappedRecord>(Bytes{0x93, 0x01, 0x82, 0xA1, 'a', 0x90, 0x01, 0xC0, 0x03});
    ASSERT_TRUE(read.IsOk());
    EXPECT_EQ(read.Value().first, 1);
    EXPECT_EQ(read.Value().last, 3);
    EXPECT_EQ(read.Value().localOnly, "kept");
}

TEST(RecordCodec, UnnamedEnumerationNumbersSurvive) {
    const auto read = Decode<Colour>(Bytes{0x2A});
    ASSERT_TRUE(read.IsOk());
    // Colour names only 0 and 1, but its fixed underlying type can hold 42, so a number without a
    // name is kept and written back unchanged.
    EXPECT_EQ(static_cast<int>(read.Value()), 42);
    EXPECT_EQ(Encoded(read.Value()), (Bytes{0x2A}));
}

TEST(RecordCodec, NilGivesAnAbsentClassRecordAndFailsAValueRecord) {
    const auto absent = Decode<Nested>(Bytes{0x91, 0xC0});
    ASSERT_TRUE(absent.IsOk());
    EXPECT_FALSE(absent.Value().link.has_value());
    // MinMaxInt is read as a plain value with no absent state to fall back on, so nil is an error
    // here.
    const auto value = Decode<Shared::Models::MinMaxInt>(Bytes{0xC0});
    ASSERT_FALSE(value.IsOk());
    EXPECT_EQ(value.GetError().message, "typecode is null, struct not supported");
}

TEST(RecordCodec, WrongKindsFailTheWholeRead) {
    struct Case {
        Bytes bytes;
        const char* message;
    };
    // Each row breaks the read at a different point. In the fourth, nil is a valid customId, and
    // the failure comes from the number 1 where forceLink needs a boolean. The fifth announces
    // three elements and holds one, which is an error, unlike an array that announces fewer. The
    // sixth claims 4294967295 elements with no data behind them.
    const Case cases[] = {
        {{0xA1, 'x'}, "expected an array"},
        {{0x91, 0xA1, 'x'}, "expected an integer"},
        {{0x92, 0x01, 0x05}, "expected a string"},
        {{0x93, 0x01, 0xC0, 0x01}, "expected a boolean"},
        {{0x93, 0x01}, "unexpected end of data"},
        {{0xDD, 0xFF, 0xFF, 0xFF, 0xFF}, "unexpected end of data"},
        {{0x91, 0x01, 0x00}, "unexpected data after the value"},
    };
    for (const auto& c : cases) {
        const auto read = Decode<LinkCustomIdRequest>(c.bytes);
        ASSERT_FALSE(read.IsOk()) << c.message;
        EXPECT_EQ(read.GetError().message, c.message);
    }
}

TEST(RecordCodec, HostileNestingIsRefusedCleanly) {
    // Arrays nested far deeper than any record, as a skipped surplus element and as records.
    Bytes deepSkip{0x92, 0x01};
    // The surplus element is 100,000 one-element arrays around a nil, and the read must still
    // succeed, so skipping may not be limited by depth.
    deepSkip.insert(deepSkip.end(), 100000, 0x91);
    deepSkip.push_back(0xC0);
    EXPECT_TRUE(Decode<UnlinkCustomIdRequest>(deepSkip).IsOk());

    Bytes deepRecords;
    for (int i = 0; i < 200; ++i) {
        deepRecords.push_back(0x91);
    }
    deepRecords.push_back(0xC0);
    using Deep = std::vector<std::vector<std::vector<std::vector<std::vector<std::vector<std::int32_t>>>>>>;
    // Six vector levels use up six arrays, so the seventh stands where an integer is wanted. For
    // Nested below, the third array meets the integer QueryId of the link.
    EXPECT_FALSE(Decode<Deep>(deepRecords).IsOk());
    const auto tooDeep = Decode<Nested>(deepRecords);
    EXPECT_FALSE(tooDeep.IsOk());
}

TEST(RecordCodec, ContainersAndTimestampsRoundTrip) {
    using Map = std::map<std::string, std::vector<std::int64_t>>;
    const Map map{{"a", {1, -2, 1LL << 40}}, {"b", {}}};
    EXPECT_EQ(Decode<Map>(Encoded(map)).Value(), map);

    using Clock = std::chrono::system_clock;
    const Clock::time_point instants[] = {
        Clock::time_point(std::chrono::seconds(1700000000)),
        Clock::time_point(std::chrono::seconds(1700000000) + std::chrono::milliseconds(5)),
        Clock::time_point(std::chrono::seconds(-5)),
        Clock::time_point(std::chrono::seconds(-5) + std::chrono::nanoseconds(7)),
    };
    // Whole seconds take 4 data bytes after a 2-byte header, and the added milliseconds need the
    // 8-byte form. Negative seconds need the 12-byte form with a 3-byte header, 15 in all. The
    // last instant is stored as second -5 plus 7 ns, since the nanoseconds cannot be negative.
    const std::size_t sizes[] = {6, 10, 15, 15};
    for (std::size_t i = 0; i < std::size(instants); ++i) {
        const Bytes bytes = Encoded(instants[i]);
        EXPECT_EQ(bytes.size(), sizes[i]);
        EXPECT_EQ(Decode<Clock::time_point>(bytes).Value(), instants[i]);
    }
}

TEST(RecordCodec, EmptyAndAbsentByteBlocks) {
    // An empty block has no storage behind it; the writer must not copy from it.
    EXPECT_EQ(Encoded(WithBytes{}), (Bytes{0x91, 0xC4, 0x00}));
    EXPECT_TRUE(Decode<WithBytes>(Bytes{0x91, 0xC4, 0x00}).Value().block.empty());
    // A plain vector has no absent state, so nil reads as an empty block.
    EXPECT_TRUE(Decode<WithBytes>(Bytes{0x91, 0xC0}).Value().block.empty());
    const auto read = Decode<WithBytes>(Bytes{0x91, 0xC4, 0x02, 0x07, 0x08});
    EXPECT_EQ(read.Value().block, (std::vector<std::byte>{std::byte{7}, std::byte{8}}));
}

TEST(RecordCodec, EveryInstantOfTheClockRoundTrips) {
    using Clock = std::chrono::system_clock;
    // The earliest instant is second -9,223,372,037 plus 145,224,192 ns. Those seconds alone,
    // turned into nanoseconds, fall below the 64-bit minimum, so a reader that multiplies first
    // and adds afterwards would overflow on a valid value. One tick before 1970 is second -1 plus
    // 999,999,999 ns.
    const Clock::time_point instants[] = {
        Clock::time_point::min(),
        Clock::time_point::min() + Clock::duration(1),
        Clock::time_point::max(),
        Clock::time_point::max() - std::chrono::seconds(1),
        Clock::time_point(Clock::duration(-1)),
        Clock::time_point(std::chrono::seconds(1LL << 33)), // top half of the 34-bit seconds form
    };
    for (const auto instant : instants) {
        const auto bytes = Encode(instant);
        ASSERT_TRUE(bytes.IsOk());
        const auto back = Decode<Clock::time_point>(bytes.Value());
        ASSERT_TRUE(back.IsOk()) << back.GetError().message;
        EXPECT_EQ(back.Value(), instant);
    }
}

TEST(RecordCodec, TimestampsBeyondTheClockAreRefused) {
    // 96-bit form: nanoseconds, then signed seconds.
    const auto timestamp96 = [](std::uint32_t nanoseconds, std::int64_t seconds) {
        // C7 is followed by the data length 12 and the type -1, the timestamp type; both numbers
        // then go out high byte first.
        Bytes bytes{0xC7, 12, 0xFF};
        for (int i = 3; i >= 0; --i) {
            bytes.push_back(static_cast<std::uint8_t>(nanoseconds >> (8 * i)));
        }
        for (int i = 7; i >= 0; --i) {
            bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(seconds) >> (8 * i)));
        }
        return bytes;
    };
    struct Case {
        std::uint32_t nanoseconds;
        std::int64_t seconds;
        bool fits;
    };
    // The limits are those of a signed 64-bit count of nanoseconds. The last row is near 1970 and
    // still refused: a nanosecond part must stay below one billion, with no carry into the
    // seconds.
    const Case cases[] = {
        {854'775'807, 9'223'372'036, true},  // the latest instant
        {854'775'808, 9'223'372'036, false}, // one nanosecond later
        {0, 9'223'372'037, false},
        {145'224'192, -9'223'372'037, true},  // the earliest instant
        {145'224'191, -9'223'372'037, false}, // one nanosecond earlier
        {0, std::numeric_limits<std::int64_t>::min(), false},
        {1'000'000'000, 0, false},
    };
    for (const auto& c : cases) {
        const auto read =
            Decode<std::chrono::system_clock::time_point>(timestamp96(c.nanoseconds, c.seconds));
        EXPECT_EQ(read.IsOk(), c.fits) << c.seconds << " s " << c.nanoseconds << " ns";
        if (!c.fits && !read.IsOk()) {
            EXPECT_EQ(read.GetError().message, "timestamp out of range");
        }
    }
}

TEST(RecordCodec, InvalidUtf8PassesUnlessRefused) {
    const auto fixText = [](Bytes text) {
        text.insert(text.begin(), static_cast<std::uint8_t>(0xA0 | text.size()));
        return text;
    };
    const auto longText = [](Bytes text) { // str 8 after 40 ASCII letters, read by the long path
        text.insert(text.begin(), 40, 'a');
        // The length byte is taken after the 40 letters went in and before the header does, so it
        // counts the text alone. More than 31 bytes rule out the one-byte header that fixText
        // builds.
        text.insert(text.begin(), {0xD9, static_cast<std::uint8_t>(text.size())});
        return text;
    };
    struct Case {
        Bytes text;
        bool valid;
    };
    const Case cases[] = {
        {{'o', 'k'}, true},
        {{0xC3, 0xA9}, true},             // é
        {{0xF0, 0x9F, 0x98, 0x80}, true}, // U+1F600
        {{0xC0, 0x80}, false},            // overlong nul
        {{0xED, 0xA0, 0x80}, false},      // lone surrogate
        {{0xE2, 0x82}, false},            // cut off
        {{0xFF}, false},
    };
    for (const auto& c : cases) {
        for (const Bytes& text : {fixText(c.text), longText(c.text)}) {
            // A text member inside a real request, and a map key of an untyped value.
            Bytes request{0x92, 0x01};
            request.insert(request.end(), text.begin(), text.end());
            Bytes anyMap{0x81};
            anyMap.insert(anyMap.end(), text.begin(), text.end());
            anyMap.push_back(0xC0);

            const auto lenient = Decode<LinkCustomIdRequest>(request);
            ASSERT_TRUE(lenient.IsOk()) << lenient.GetError().message;
            // A lenient read keeps every byte, valid or not: only the header is taken off, two
            // bytes for str 8 and one for the short form.
            EXPECT_EQ(lenient.Value().customId->size(), text.size() - (text[0] == 0xD9 ? 2 : 1));
            EXPECT_TRUE(Decode<Utility::JsonValue>(anyMap).IsOk());

            const auto strict = Decode<LinkCustomIdRequest>(request, TextCheck::RefuseInvalidUtf8);
            EXPECT_EQ(strict.IsOk(), c.valid);
            EXPECT_EQ(Decode<Utility::JsonValue>(anyMap, TextCheck::RefuseInvalidUtf8).IsOk(), c.valid);
            if (!c.valid && !strict.IsOk()) {
                EXPECT_EQ(strict.GetError().message, "text is not valid UTF-8");
            }
        }
    }
}

TEST(AnyValue, ByteBlocksAreAKindOfTheirOwn) {
    const Bytes block{0xC4, 0x03, 0x01, 0x02, 0xFF};
    MessagePackReader reader(block);
    Utility::Json value;
    ASSERT_TRUE(ReadAny(reader, value)) << reader.Error();
    ASSERT_TRUE(value.is_binary());
    EXPECT_EQ(static_cast<const std::vector<std::uint8_t>&>(value.get_binary()),
              (std::vector<std::uint8_t>{0x01, 0x02, 0xFF}));
    MessagePackWriter writer;
    WriteAny(writer, value);
    EXPECT_EQ(writer.Take(), block);

    // As a member: an event parameter sent as bytes no longer fails the whole event.
    const Bytes event{0x96, 0xC0, 0xA1, 'e', 0xC0, 0xC0, 0x00, 0x81, 0xA1, 'b', 0xC4, 0x01, 0x2A};
    EXPECT_TRUE(Decode<Shared::Models::UserEvent>(event).IsOk());
}

TEST(GeneratedResolver, AnswersRegisteredRecordsAndFallsThroughOtherwise) {
    const auto& resolver = GeneratedResolver::Instance();
    EXPECT_NE(resolver.GetFormatter<Shared::Models::UserDataModel>(), nullptr);
    EXPECT_EQ(resolver.GetFormatter<Shared::Models::UserDataModel>(),
              resolver.GetFormatter<Shared::Models::UserDataModel>());
    // A null answer means another source handles the type. The assertions below show that a vector
    // counts as standard even when its elements are generated records.
    EXPECT_EQ(resolver.GetFormatter<std::int32_t>(), nullptr);
    EXPECT_EQ(resolver.GetFormatter<std::string>(), nullptr);
    static_assert(SourceOf<Shared::Models::InventoryItem>() == FormatterSource::Generated);
    static_assert(SourceOf<std::vector<Shared::Models::InventoryItem>>() == FormatterSource::Standard);
    static_assert(SourceOf<float>() == FormatterSource::Standard);
}

} // namespace
} // namespace Lumio::Messaging
