#include "models/utility/CompositeFormat.h"
#include "models/utility/Logger.h"
#include "utility_log_capture.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace Lumio::Utility {
namespace {

using Testing::LogCapture;
using Line = LogCapture::Line;

struct SwitchCase {
    const char* name;
    std::function<void()> write;
    std::vector<Line> withDefaults;
};

TEST(LoggerTest, DefaultSwitchesGateEachLevel) {
    const std::vector<SwitchCase> cases = {
        {"Debug", [] { Logger::Debug("x"); }, {}},
        {"DebugFormat", [] { Logger::DebugFormat("{0}", 1); }, {}},
        {"Info", [] { Logger::Info("x"); }, {{LogType::Log, "x"}}},
        {"InfoFormat", [] { Logger::InfoFormat("a{0}", 1); }, {{LogType::Log, "a1"}}},
        {"Warning", [] { Logger::Warning("x"); }, {{LogType::Warning, "x"}}},
        {"WarningFormat", [] { Logger::WarningFormat("{0}{1}", "w", 2); }, {{LogType::Warning, "w2"}}},
        {"Error", [] { Logger::Error("x"); }, {{LogType::Error, "x"}}},
        {"ErrorFormat", [] { Logger::ErrorFormat("e{0}", 'c'); }, {{LogType::Error, "ec"}}},
        {"WriteLine", [] { Logger::WriteLine("x"); }, {{LogType::Log, "x"}}},
        {"Exception",
         [] { Logger::Exception(std::runtime_error("boom")); },
         {{LogType::Exception, "std::runtime_error: boom"}}},
    };
    for (const SwitchCase& c : cases) {
        LogCapture log;
        c.write();
        EXPECT_EQ(log.Lines(), c.withDefaults) << c.name;
    }
}

TEST(LoggerTest, ClosedSwitchesSilenceAllButWriteLine) {
    LogCapture log;
    Logger::PushDebug = false;
    Logger::PushInfo = false;
    Logger::PushWarning = false;
    Logger::PushError = false;
    Logger::Info("i");
    Logger::WarningFormat("{0}", 1);
    Logger::Error("e");
    Logger::Exception(std::runtime_error("boom"));
    Logger::Exception(std::make_exception_ptr(42));
    Logger::WriteLine("always");
    Logger::WriteLineFormat("{0} and {1}", "still", 2);
    EXPECT_EQ(log.Lines(), (std::vector<Line>{{LogType::Log, "always"}, {LogType::Log, "still and 2"}}));
}

TEST(LoggerTest, OpenDebugSwitchWritesOrdinaryLines) {
    LogCapture log;
    Logger::PushDebug = true;
    Logger::Debug("d");
    Logger::DebugFormat("type {0}", 7);
    EXPECT_EQ(log.Lines(), (std::vector<Line>{{LogType::Log, "d"}, {LogType::Log, "type 7"}}));
}

struct Counted {
    std::string ToString() const {
        ++calls;
        return "counted";
    }
    static inline int calls = 0;
};

TEST(LoggerTest, ClosedSwitchCostsNoFormatting) {
    LogCapture log;
    Counted::calls = 0;
    Logger::DebugFormat("{0}", Counted{});
    EXPECT_EQ(Counted::calls, 0);
    Logger::InfoFormat("{0}", Counted{});
    EXPECT_EQ(Counted::calls, 1);
    EXPECT_EQ(log.Lines(), (std::vector<Line>{{LogType::Log, "counted"}}));
}

TEST(LoggerTest, BadFormatIsReportedOnceInsteadOfTheMessage) {
    LogCapture log;
    Logger::ErrorFormat("{1}", 5);
    Logger::WriteLineFormat("{");
    Logger::DebugFormat("{9}"); // closed: not even checked
    const std::vector<Line> lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].first, LogType::Exception);
    EXPECT_EQ(lines[0].second.rfind("FormatError: Index (zero based)", 0), 0u) << lines[0].second;
    EXPECT_EQ(lines[1], (Line{LogType::Exception, "FormatError: Input string was not in a correct format."}));
}

struct NotAStandardError {};

TEST(LoggerTest, ExceptionOutsideTheStandardHierarchyIsNamed) {
    LogCapture log;
    Logger::Exception(std::make_exception_ptr(NotAStandardError{}));
    Logger::Exception(std::exception_ptr());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].first, LogType::Exception);
    EXPECT_NE(log.Lines()[0].second.find("NotAStandardError"), std::string::npos);
}

TEST(LoggerTest, ResetRestoresTheSwitches) {
    Logger::PushDebug = true;
    Logger::PushError = false;
    Logger::Reset();
    EXPECT_FALSE(Logger::PushDebug);
    EXPECT_TRUE(Logger::PushInfo);
    EXPECT_TRUE(Logger::PushWarning);
    EXPECT_TRUE(Logger::PushError);
}

enum class Color { Red = 2 };

struct FormatCase {
    const char* format;
    std::function<Result<std::string>(const char*)> fill;
    const char* expected;
};

template <class... Args>
std::function<Result<std::string>(const char*)> With(Args... args) {
    return [=](const char* format) { return CompositeFormat::Format(format, args...); };
}

TEST(CompositeFormatTest, FillsItemsLikeTheComposite) {
    const std::vector<FormatCase> cases = {
        {"Message with type ID {0} is : {1}", With(12, "Ping"), "Message with type ID 12 is : Ping"},
        {"{1}{0}{1}", With("a", "b"), "bab"},
        {"{{{0}}}", With(5), "{5}"},
        {"[{0,5}]", With(42), "[   42]"},
        {"[{0,-5}]", With("ab"), "[ab   ]"},
        {"[{0 , 3 }]", With(1), "[  1]"},
        {"{0:D4}", With(-42), "-0042"},
        {"{0:X}", With(255), "FF"},
        {"{0:x8}", With(255), "000000ff"},
        {"{0:X}", With(-1), "FFFFFFFF"},
        {"{0:X}", With(std::int64_t{-1}), "FFFFFFFFFFFFFFFF"},
        {"{0:F2}", With(0.125), "0.12"},
        {"{0:F2}", With(2.675), "2.67"},
        {"{0:F0}", With(2.5), "2"},
        {"{0:F0}", With(3.5), "4"},
        {"{0:E0}", With(1500), "2E+003"},
        {"{0:F}", With(3), "3.00"},
        {"{0:F2}", With(-0.001), "-0.00"},
        {"{0:N1}", With(1234567.25), "1,234,567.2"},
        {"{0:N1}", With(1234567.2501), "1,234,567.3"},
        {"{0:E}", With(1500), "1.500000E+003"},
        {"{0:e2}", With(-0.000123), "-1.23e-004"},
        {"{0:P1}", With(0.1234), "12.3 %"},
        {"{0:G3}", With(123456), "1.23E+05"},
        {"{0:G15}", With(12.35), "12.35"},
        {"{0}", With(0.1), "0.1"},
        {"{0}", With(1e15), "1E+15"},
        {"{0}", With(123456789012345.0), "123456789012345"},
        {"{0}", With(0.0001), "0.0001"},
        {"{0}", With(0.00001), "1E-05"},
        {"{0}", With(1e7f), "1E+07"},
        {"{0}", With(0.1f), "0.1"},
        {"{0}", With(-0.0), "-0"},
        {"{0}", With(std::numeric_limits<double>::infinity()), "Infinity"},
        {"{0}", With(true, false), "True"},
        {"{0}{1}", With(nullptr, static_cast<const char*>(nullptr)), ""},
        {"{0}", With(Color::Red), "2"},
        {"{0}", With(std::uint64_t{18446744073709551615u}), "18446744073709551615"},
        {"{0}", With(INT64_MIN), "-9223372036854775808"},
        {"{0:000}", With(7), "7"},
        {"{0:F2}", With("text"), "text"},
    };
    for (const FormatCase& c : cases) {
        const Result<std::string> text = c.fill(c.format);
        ASSERT_TRUE(text) << c.format << ": " << text.GetError().message;
        EXPECT_EQ(text.Value(), c.expected) << c.format;
    }
}

TEST(CompositeFormatTest, RefusesBrokenItems) {
    const std::vector<FormatCase> cases = {
        {"{1}", With(1), "index"},
        {"{0}", With(), "index"},
        {"{", With(1), "open"},
        {"}", With(1), "close"},
        {"{a}", With(1), "not a number"},
        {"{0,}", With(1), "no alignment"},
        {"{0:F2", With(1), "unterminated"},
        {"{0,1000000}", With(1), "huge alignment"},
        {"{0:D}", With(1.5), "D on a float"},
        {"{0:Q}", With(1), "unknown specifier"},
        {"{0:F100}", With(1), "precision"},
    };
    for (const FormatCase& c : cases) {
        const Result<std::string> text = c.fill(c.format);
        ASSERT_FALSE(text) << c.expected;
        EXPECT_EQ(text.GetError().kind, ErrorKind::Argument) << c.expected;
    }
}

} // namespace
} // namespace Lumio::Utility
