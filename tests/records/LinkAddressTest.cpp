#include <gtest/gtest.h>

#include "VantryCore/records/RelatedFile.h"

namespace vantry {
namespace {

struct Accepted {
    const char* typed;
    const char* text;
    const char* scheme;
    const char* host;
};

void expectAccepted(const Accepted& expected) {
    const auto url = RelatedFile::linkURL(expected.typed);
    ASSERT_TRUE(url) << expected.typed;
    EXPECT_EQ(url->text, expected.text);
    EXPECT_EQ(url->scheme, expected.scheme) << expected.typed;
    EXPECT_EQ(url->host, expected.host) << expected.typed;
}

void expectRefused(std::string_view typed) {
    const auto url = RelatedFile::linkURL(typed);
    EXPECT_FALSE(url) << "\"" << typed << "\" reads as " << (url ? url->text : "");
}

TEST(LinkAddress, GetsHttpsInFrontWhenItHasNoColon) {
    const Accepted cases[] = {
        {"example.com", "https://example.com", "https", "example.com"},
        {"example.com/board", "https://example.com/board", "https", "example.com"},
        {"  example.com\n", "https://example.com", "https", "example.com"},
        {"\u3000www.example.org/a?b#c\u00A0", "https://www.example.org/a?b#c", "https", "www.example.org"},
        {"word", "https://word", "https", "word"},
        {"a@b.com", "https://a@b.com", "https", "b.com"},
        {"javascript", "https://javascript", "https", "javascript"},
        {"1.2.3.4/x", "https://1.2.3.4/x", "https", "1.2.3.4"},
        {"Example.COM", "https://Example.COM", "https", "Example.COM"},
    };
    for (const auto& c : cases)
        expectAccepted(c);
}

TEST(LinkAddress, IsKeptAsTyped) {
    const Accepted cases[] = {
        {"https://example.com", "https://example.com", "https", "example.com"},
        {"https://example.com/", "https://example.com/", "https", "example.com"},
        {"HTTP://Example.COM/Path", "HTTP://Example.COM/Path", "http", "Example.COM"},
        {"https://a.de/a/../b/./c//d", "https://a.de/a/../b/./c//d", "https", "a.de"},
        {"https://a.de/x?q=1&r=a+b;c=%20#part", "https://a.de/x?q=1&r=a+b;c=%20#part", "https", "a.de"},
        {"https://a.de?q", "https://a.de?q", "https", "a.de"},
        {"https://a.de#f", "https://a.de#f", "https", "a.de"},
        {"https://a.de/?", "https://a.de/?", "https", "a.de"},
        {"https://a.de/#", "https://a.de/#", "https", "a.de"},
        {"https://a.de/a?b?c#d?e", "https://a.de/a?b?c#d?e", "https", "a.de"},
        {"https://a.de/:@!$&'()*+,;=-._~", "https://a.de/:@!$&'()*+,;=-._~", "https", "a.de"},
        {"https://a.de/%c3%A9", "https://a.de/%c3%A9", "https", "a.de"},
        {"https://%61.de/", "https://%61.de/", "https", "%61.de"},
        {"\t https://a.de/x \r\n", "https://a.de/x", "https", "a.de"},
    };
    for (const auto& c : cases)
        expectAccepted(c);
}

TEST(LinkAddress, HasItsForeignCharactersPercentEncoded) {
    const Accepted cases[] = {
        {"https://a.de/a b", "https://a.de/a%20b", "https", "a.de"},
        {"https://a.de/雨", "https://a.de/%E9%9B%A8", "https", "a.de"},
        {"https://a.de/a\"<>\\^`{|}", "https://a.de/a%22%3C%3E%5C%5E%60%7B%7C%7D", "https", "a.de"},
        {"https://a.de/[x]", "https://a.de/%5Bx%5D", "https", "a.de"},
        {"https://a.de/?q=雨 夜[]", "https://a.de/?q=%E9%9B%A8%20%E5%A4%9C%5B%5D", "https", "a.de"},
        {"https://a.de/#a#b", "https://a.de/#a%23b", "https", "a.de"},
        {"https://a.de/50%", "https://a.de/50%25", "https", "a.de"},
        {"https://a.de/50%2", "https://a.de/50%252", "https", "a.de"},
        {"https://a.de/50%zz", "https://a.de/50%25zz", "https", "a.de"},
        {"https://a.de/%%41", "https://a.de/%25%41", "https", "a.de"},
        {"https://a.de/a\nb", "https://a.de/a%0Ab", "https", "a.de"},
        {"https://雨.de/", "https://%E9%9B%A8.de/", "https", "%E9%9B%A8.de"},
        {"https://a b.de/", "https://a%20b.de/", "https", "a%20b.de"},
        {"https://a\\b.de/", "https://a%5Cb.de/", "https", "a%5Cb.de"},
        {"mailto:Mei Lin <m@a.de>", "mailto:Mei%20Lin%20%3Cm@a.de%3E", "mailto", ""},
    };
    for (const auto& c : cases)
        expectAccepted(c);
}

TEST(LinkAddress, MayHoldAUserAndAPort) {
    const Accepted cases[] = {
        {"https://mei@a.de/", "https://mei@a.de/", "https", "a.de"},
        {"https://mei:secret@a.de:8443/x", "https://mei:secret@a.de:8443/x", "https", "a.de"},
        {"https://mei:a:b@a.de/", "https://mei:a:b@a.de/", "https", "a.de"},
        {"https://mei@home@a.de/", "https://mei%40home@a.de/", "https", "a.de"},
        {"https://@a.de/", "https://@a.de/", "https", "a.de"},
        {"https://a.de@evil.example/", "https://a.de@evil.example/", "https", "evil.example"},
        {"https://a.de\\@evil.example/", "https://a.de%5C@evil.example/", "https", "evil.example"},
        {"https://a.de#@evil.example/", "https://a.de#@evil.example/", "https", "a.de"},
        {"https://a.de?@evil.example/", "https://a.de?@evil.example/", "https", "a.de"},
        {"https://a.de/@evil.example/", "https://a.de/@evil.example/", "https", "a.de"},
        {"https://a.de:80", "https://a.de:80", "https", "a.de"},
        {"https://a.de:", "https://a.de:", "https", "a.de"},
        {"https://a.de:/x", "https://a.de:/x", "https", "a.de"},
        {"https://a.de:99999/", "https://a.de:99999/", "https", "a.de"},
        {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/", "http", "127.0.0.1"},
        {"http://[::1]/", "http://[::1]/", "http", "[::1]"},
        {"http://[2001:DB8::7]:80/x", "http://[2001:DB8::7]:80/x", "http", "[2001:DB8::7]"},
        {"http://[::ffff:192.0.2.1]", "http://[::ffff:192.0.2.1]", "http", "[::ffff:192.0.2.1]"},
        {"http://[1:2:3:4:5:6:7:8]:/", "http://[1:2:3:4:5:6:7:8]:/", "http", "[1:2:3:4:5:6:7:8]"},
        {"http://u@[::1]:1/", "http://u@[::1]:1/", "http", "[::1]"},
        {"http://[v1f.a:b!c]/", "http://[v1f.a:b!c]/", "http", "[v1f.a:b!c]"},
    };
    for (const auto& c : cases)
        expectAccepted(c);
}

TEST(LinkAddress, MayOpenInAnyOtherApplication) {
    const Accepted cases[] = {
        {"mailto:crew@example.com", "mailto:crew@example.com", "mailto", ""},
        {"tel:+49-30-1", "tel:+49-30-1", "tel", ""},
        {"notes://open/12", "notes://open/12", "notes", "open"},
        {"ftp://example.com/a.zip", "ftp://example.com/a.zip", "ftp", "example.com"},
        {"spotify:track:1x", "spotify:track:1x", "spotify", ""},
        {"x-app+2.0:go", "x-app+2.0:go", "x-app+2.0", ""},
        {"APP:Go", "APP:Go", "app", ""},
        {"app:", "app:", "app", ""},
        {"app:///path", "app:///path", "app", ""},
        {"smb://server/share", "smb://server/share", "smb", "server"},
        {"view-source:https://a.de", "view-source:https://a.de", "view-source", ""},
        {"files:x", "files:x", "files", ""},
        {"database:x", "database:x", "database", ""},
    };
    for (const auto& c : cases)
        expectAccepted(c);
}

TEST(LinkAddress, WithAPortAndNoSchemeReadsItsHostAsTheScheme) {
    expectAccepted({"localhost:3000", "localhost:3000", "localhost", ""});
    expectAccepted({"example.com:8080/x", "example.com:8080/x", "example.com", ""});
    expectRefused("127.0.0.1:8080");
    expectRefused("[::1]:8080");
    expectRefused("雨.de:80");
}

TEST(LinkAddress, IsNoneWhenNothingIsLeftOfTheText) {
    for (const auto* typed : {"", "   ", "\n", "\u3000\u00A0\t"})
        expectRefused(typed);
}

TEST(LinkAddress, RefusesDangerousSchemesInAnyCaseOfLetters) {
    for (const std::string scheme : {"javascript", "data", "file", "about", "blob"}) {
        std::string capital = scheme;
        capital[0] = static_cast<char>(std::toupper(capital[0]));
        std::string capitals = scheme;
        for (char& c : capitals)
            c = static_cast<char>(std::toupper(c));
        for (const auto& spelled : {scheme, capital, capitals})
            for (const auto* rest : {"x", "", "//example.com/", "///etc/passwd", "alert(1)"}) {
                expectRefused(spelled + ":" + rest);
                expectRefused(" \n" + spelled + ":" + rest + " ");
            }
    }
}

TEST(LinkAddress, RefusesAWebAddressWithoutAHost) {
    for (const auto* typed :
         {"https://", "http://", "HTTPS:///", "https:///path", "https://?q=1", "https://#f",
          "http:", "https:example.com", "http:/example.com", "http://:80/", "http://mei@/", "http://@",
          "http:\\\\example.com", "/path", "?q", "#f", "//example.com"})
        expectRefused(typed);
}

TEST(LinkAddress, RefusesWhatIsNoAddressByItsGrammar) {
    for (const auto* typed : {":",
                              "://a.de",
                              ":80",
                              "1a:x",
                              "-a:x",
                              "a b:x",
                              "a_b:x",
                              "é:x",
                              "java\nscript:x",
                              "%61pp:x",
                              "https://a.de:80a/",
                              "https://a.de:-1/",
                              "https://a.de:80:81/",
                              "https://a.de: 80/",
                              "http://[::1",
                              "http://[]/",
                              "http://[::1]80/",
                              "http://[::1]x/",
                              "http://[g::1]/",
                              "http://[1.2.3.4]/",
                              "http://[a.de]/",
                              "http://[::1%25eth0]/",
                              "http://[v.x]/",
                              "http://[v1]/",
                              "http://[v1.]/",
                              "http://[vg.x]/",
                              "http://::1/",
                              "app://[x/"})
        expectRefused(typed);
}

TEST(LinkAddress, RefusesBracketsThatHoldNoIPAddress) {
    for (const auto* inside : {":", ":::", "1:2", "1::2::3", "1:2:3:4:5:6:7:8:9", "12345::", "1:2:3:4:5:6:7",
                               "::256.0.0.1", "::1.2.3", "1.2.3.4::", "fe80::1:"})
        expectRefused("http://[" + std::string(inside) + "]/");
}

TEST(LinkAddress, OfAnAddressIsTheSameAddress) {
    for (const auto* typed : {"example.com", "https://a.de/a b[]#x y", "https://mei@home@a.de:8/%%",
                              "mailto:a b@c", "https://雨.de/雨?夜#车"}) {
        const auto first = RelatedFile::linkURL(typed);
        ASSERT_TRUE(first) << typed;
        const auto second = RelatedFile::linkURL(first->text);
        ASSERT_TRUE(second) << typed;
        EXPECT_EQ(second->text, first->text);
        EXPECT_EQ(second->scheme, first->scheme);
        EXPECT_EQ(second->host, first->host);
    }
}

}  // namespace
}  // namespace vantry
