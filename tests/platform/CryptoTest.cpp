/*
 * Holds the hashes, Base64 and AES-CBC to fixed expected values, and the GUIDs, which change from
 * call to call, to their shape. Malformed Base64 has to end in FormatError, and unusable keys,
 * vectors or cipher texts in CipherError.
 */
#include <gmock/gmock.h>

#include "platform/Crypto.h"

namespace platform::crypto {
namespace {

TEST(Crypto, MatchesThePublishedVectors) {
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(ToHex(Pbkdf2HmacSha1("password", "salt", 2, 20)), "ea600e44311f192490414fa62d3027f05da0c066");
    // The fixed 4 is the version of a random GUID, and 8, 9, a or b its variant.
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST(Crypto, Base64IsStrictAboutPaddingAndAlphabet) {
    // The texts end in no, two and one padding signs, and the 0xFF byte brings in a sign from
    // outside the letters and digits.
    for (auto [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xFF", "Zm9v/w=="}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // White space may stand before, between and after the groups.
    EXPECT_EQ(FromBase64(" Zm9v\r\nZg==\n"), "foof");
    for (const char* text : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Z=g=", "Zm9-", "Zm9v!!!!"}) {
        EXPECT_THROW(FromBase64(text), FormatError) << text;
    }
}

TEST(Crypto, AesPadsAndRefusesWhatItCannotDecipher) {
    const Bytes key = "0123456789abcdef01234567";
    const Bytes iv = "fedcba9876543210";
    // Sixteen bytes fill one block exactly, so the padding takes a second one and the cipher text
    // has 32 bytes.
    const Bytes cipher = EncryptAesCbc(key, iv, "sixteen bytes...");
    EXPECT_EQ(ToBase64(cipher), "xoCygruHgh7woXflWam7eBEN3ug0iLUXBVHgWMQLR+U=");  // from `openssl enc -aes-192-cbc`
    EXPECT_EQ(DecryptAesCbc(key, iv, cipher), "sixteen bytes...");
    EXPECT_EQ(DecryptAesCbc(key, iv, EncryptAesCbc(key, iv, {})), "");

    // The first block alone deciphers to text whose last byte is a full stop, 46, which is no
    // valid padding length for blocks of 16.
    EXPECT_THROW(DecryptAesCbc(key, iv, cipher.substr(0, 16)), CipherError);
    // The 31 bytes left are no whole number of blocks.
    EXPECT_THROW(DecryptAesCbc(key, iv, cipher.substr(1)), CipherError);
    EXPECT_THROW(EncryptAesCbc("short", iv, "x"), CipherError);
    EXPECT_THROW(EncryptAesCbc(key, "short", "x"), CipherError);
}

}  // namespace
}  // namespace platform::crypto
