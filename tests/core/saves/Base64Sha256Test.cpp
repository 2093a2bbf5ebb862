/*
 * Checks Base64 text in both directions and SHA-256 digests as hex. Decoding gives an empty
 * optional for text that is not in the exact padded form, so callers must test the result before
 * using it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/saves/Base64.h"
#include "core/saves/Sha256.h"

namespace zorez::saves {
namespace {

TEST(Base64Test, EncodesWithPaddingAndDecodesBack) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    // The string starting with a zero byte needs its explicit length, or it would end at once.
    const Case cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
        {std::string("\0\xff\x10", 3), "AP8Q"}, {"any carnal pleas", "YW55IGNhcm5hbCBwbGVhcw=="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Base64::Encode(c.bytes), c.text);
        EXPECT_EQ(Base64::Decode(c.text), c.bytes) << c.text;
    }
}

TEST(Base64Test, RejectsEverythingButStrictPaddedText) {
    // The last rows include "Zh==" and "Zm9=", which have valid characters and length but leave
    // non-zero bits under the padding. Accepting them would give one byte string several
    // spellings.
    for (const char* text : {"Zg", "Zg=", "Zm9", "Z===", "Zg==Zg==", "Zm 9v", "Zm9v\n", "Zm-v", "Zm_v", "=Zm9",
                             "Zh==", "Zm9=", "\xc3\xa9xyz"})
        EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
}

TEST(Sha256Test, GivesLowercaseHexOfTheDigest) {
    EXPECT_EQ(Sha256::HexDigest(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256::HexDigest("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace zorez::saves
