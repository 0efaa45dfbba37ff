#include "foundation/tools/ToolsWeb.h"

#include <gtest/gtest.h>
#include <string>

namespace SharedUtility {
namespace {

TEST(UrlTest, CombineJoinsWithExactlyOneSlash) {
    struct Case {
        const char* a;
        const char* b;
        const char* joined;
    };
    for (const Case& c :
         {Case{"a/", "/b", "a/b"}, Case{"", "b", "b"}, Case{"a\\", "b", "a/b"}, Case{"a", "", "a"},
          Case{"https://cdn.example//", "\\/img/x.png", "https://cdn.example/img/x.png"},
          Case{"a", "b", "a/b"}}) {
        EXPECT_EQ(Tools::UrlCombine(c.a, c.b), c.joined) << c.a << " + " << c.b;
    }
}

TEST(UrlTest, AbsoluteUrlsMustBeWellFormedWebAddresses) {
    struct Case {
        const char* url;
        bool valid;
    };
    for (const Case& c :
         {Case{"https://example.com", true}, Case{"http://example.com/a/b?x=1&y=2#top", true},
          Case{"https://user:pw@host.example:8080/p%20q", true}, Case{"http://127.0.0.1/", true},
          Case{"http://[::1]:80/", true}, Case{"http://[2001:db8::7]/x", true},
          Case{"ftp://example.com", false}, Case{"example.com", false}, Case{"HTTP://example.com", false},
          Case{"http://", false}, Case{"http://exa mple.com", false}, Case{"http://example.com/a b", false},
          Case{"http://example.com/%zz", false}, Case{"http://example.com:99999", false},
          Case{"http://[::1::2]/", false}, Case{"http://example.com/\xC3\xA9", false},
          Case{"https://example.com/{id}", false}}) {
        EXPECT_EQ(Tools::IsValidUrl(c.url), c.valid) << c.url;
    }
}

TEST(UrlTest, RelativeKindsSkipTheSchemeTest) {
    EXPECT_TRUE(Tools::IsValidUrl("img/x.png", UriKind::Relative));
    EXPECT_TRUE(Tools::IsValidUrl("/img/x.png?v=2", UriKind::Relative));
    EXPECT_FALSE(Tools::IsValidUrl("https://example.com", UriKind::Relative));
    EXPECT_FALSE(Tools::IsValidUrl("a b", UriKind::Relative));
    EXPECT_TRUE(Tools::IsValidUrl("ftp://example.com", UriKind::RelativeOrAbsolute));
    EXPECT_TRUE(Tools::IsValidUrl("img/x.png", UriKind::RelativeOrAbsolute));
    EXPECT_FALSE(Tools::IsValidUrl("img/x .png", UriKind::RelativeOrAbsolute));
    for (UriKind kind : {UriKind::Absolute, UriKind::Relative, UriKind::RelativeOrAbsolute}) {
        EXPECT_FALSE(Tools::IsValidUrl(static_cast<const std::string*>(nullptr), kind));
    }
}

TEST(EmailTest, OnlyOneBareAddressIsValid) {
    struct Case {
        const char* text;
        bool valid;
    };
    for (const Case& c :
         {Case{"player@example.com", true}, Case{"  player@example.com ", true},
          Case{"first.last+tag@mail.example.org", true}, Case{"\"odd name\"@example.com", true},
          Case{"x@[192.168.0.1]", true}, Case{"player@example.com.", false},
          Case{"Player <player@example.com>", false}, Case{"player@", false}, Case{"@example.com", false},
          Case{"player", false}, Case{"a..b@example.com", false}, Case{".a@example.com", false},
          Case{"a b@example.com", false}, Case{"a@b@example.com", false},
          Case{"a(comment)@example.com", false}, Case{"a@example.com, b@example.com", false},
          Case{"", false}}) {
        EXPECT_EQ(Tools::IsValidEmail(c.text), c.valid) << c.text;
    }
    EXPECT_FALSE(Tools::IsValidEmail(static_cast<const std::string*>(nullptr)));
}

} // namespace
} // namespace SharedUtility
