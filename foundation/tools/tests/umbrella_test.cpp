#include "foundation/tools/Tools.h"

#include <gtest/gtest.h>

namespace SharedUtility {
namespace {

TEST(ToolsHeaderTest, TheUmbrellaHeaderBringsEveryTopic) {
    const std::vector<int> values{7};
    EXPECT_EQ(Tools::RandomElement(values), 7);
    EXPECT_EQ(Tools::ConvertToRomanNumber(4), "IV");
    EXPECT_EQ(Convert::LongToHex(255), "FF");
}

} // namespace
} // namespace SharedUtility
