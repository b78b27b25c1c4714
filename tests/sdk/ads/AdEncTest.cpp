/*
 * Checks the encryption of ad data against the openssl command in both directions, so that a
 * mistake shared by Encrypt and Decrypt cannot hide. It then checks which inputs are refused, and
 * with what message.
 */
#include <gmock/gmock.h>

#include "platform/Crypto.h"
#include "sdk/ads/AdEnc.h"
#include "tests/support/OpenSslCommand.h"

namespace Kivra::Advertisement::Max::AdEnc {
namespace {

using namespace testing;
using namespace platform::crypto;

TEST(AdEnc, AgreesWithTheOpensslCommandBothWays) {
    // Takes 19 bytes for 17 characters, so it is not a whole number of 16-byte blocks.
    const std::string text = R"({"unit": "größe"})";
    const auto keyOf = [](std::string_view salt) { return openssl::Pbkdf2HmacSha1("secret", salt, 10000, 32); };

    const std::string salt = "sixteen of salt.";
    const std::string iv = "0123456789abcdef";
    // The form is Base64 over 16 bytes of salt, 16 of IV, then the ciphertext.
    EXPECT_EQ(Decrypt(ToBase64(salt + iv + openssl::EncryptAes256Cbc(keyOf(salt), iv, text)), "secret"), text);

    const std::string ours = FromBase64(Encrypt(text, "secret"));
    EXPECT_EQ(openssl::DecryptAes256Cbc(keyOf(ours.substr(0, 16)), ours.substr(16, 16), ours.substr(32)), text);
    // Encrypting the same text twice must give different output.
    EXPECT_NE(FromBase64(Encrypt(text, "secret")), ours);
}

TEST(AdEnc, RefusesWhatIsNotOfItsForm) {
    const auto refuses = [](const char* message) { return ThrowsMessage<std::invalid_argument>(StrEq(message)); };
    EXPECT_THAT([] { Encrypt("", "secret"); }, refuses("Plain text cannot be null or empty"));
    EXPECT_THAT([] { Decrypt("AAAA", ""); }, refuses("Password cannot be null or empty"));
    EXPECT_THAT([] { Decrypt("?", "secret"); }, refuses("Invalid cipher text format"));
    // One byte short of salt and IV together. With 32 bytes the length check passes, but no
    // ciphertext is left and decryption itself fails.
    EXPECT_THAT([] { Decrypt(ToBase64(std::string(31, 'x')), "secret"); }, refuses("Invalid cipher text length"));
    EXPECT_THROW(Decrypt(ToBase64(std::string(32, 'x')), "secret"), CipherError);
}

}  // namespace
}  // namespace Kivra::Advertisement::Max::AdEnc
