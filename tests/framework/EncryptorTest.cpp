/*
 * Checks the encrypted token format against the openssl command in both directions, then checks
 * that damaged tokens and bad arguments are refused. A token is Base64 over a 16-byte IV, the
 * AES-256-CBC ciphertext and a 32-byte HMAC-SHA256 of the two. Failures give an empty string plus
 * a log entry, so the tests look at both.
 */
#include <gmock/gmock.h>

#include "framework/utils/Encryptor.h"
#include "platform/Crypto.h"
#include "tests/support/LogWatch.h"
#include "tests/support/OpenSslCommand.h"

namespace Norviks::Runtime::Utils::Encryptor {
namespace {

using namespace testing;
using platform::crypto::FromBase64;
using platform::crypto::ToBase64;

// The ellipsis is three bytes in UTF-8 and ends exactly at byte 16, the first AES block. The whole
// text is 32 bytes, so it also fills its last block.
constexpr const char* kText = "Sixteen bytes…, and a few more";
constexpr const char* kPassword = "pässword";
// Encryptor takes its salt as Base64, whereas the openssl helper gets the raw bytes.
constexpr const char* kSalt = "c2FsdHNhbHQ=";

TEST(Encryptor, AgreesWithTheOpensslCommandBothWays) {
    // One derivation of 64 bytes supplies both keys: the first half encrypts, the second half
    // authenticates.
    const std::string keys = openssl::Pbkdf2HmacSha1(kPassword, "saltsalt", 1000, 64);
    const std::string aesKey = keys.substr(0, 32);
    const std::string hmacKey = keys.substr(32);

    const std::string iv = "0123456789abcdef";
    const std::string theirs = iv + openssl::EncryptAes256Cbc(aesKey, iv, kText);
    EXPECT_EQ(Decrypt(ToBase64(theirs + openssl::HmacSha256(hmacKey, theirs)), kPassword, kSalt), kText);

    const std::string token = FromBase64(Encrypt(kText, kPassword, kSalt));
    const std::string ours = token.substr(0, token.size() - 32);
    EXPECT_EQ(token.substr(ours.size()), openssl::HmacSha256(hmacKey, ours));
    EXPECT_EQ(openssl::DecryptAes256Cbc(aesKey, ours.substr(0, 16), ours.substr(16)), kText);
    // The same input must give a different token each time, because a repeated IV would reveal
    // equal texts.
    EXPECT_NE(FromBase64(Encrypt(kText, kPassword, kSalt)), token);
}

TEST(Encryptor, RefusesATokenWithAnyByteChanged) {
    const std::string token = FromBase64(Encrypt("x", kPassword, kSalt));
    for (std::size_t i = 0; i < token.size(); ++i) {
        std::string damaged = token;
        // Flipping the lowest bit guarantees a changed byte. The loop covers IV, ciphertext and
        // HMAC alike.
        damaged[i] ^= 1;
        EXPECT_EQ(Decrypt(ToBase64(damaged), kPassword, kSalt), "");
    }
    // One character is padded to a block of 16, so the token has 16 + 16 + 32 = 64 bytes and as
    // many refusals.
    EXPECT_EQ(LogWatch::Take("HMAC validation failed"), 64);
}

TEST(Encryptor, LogsEachFailureAndGivesTheEmptyText) {
    const std::string token = Encrypt(kText, kPassword, kSalt);
    // The calls all run while this array is being filled, before any log check. Each message must
    // therefore fit one case alone.
    const std::pair<std::string, const char*> cases[] = {
        {Encrypt(kText, "", kSalt), "Encryption password cannot be empty."},
        {Decrypt(token, kPassword, ""), "Decryption salt cannot be empty."},
        {Encrypt(kText, kPassword, ToBase64("7 bytes")), "Encryption salt is invalid or too short"},
        {Encrypt(kText, kPassword, "?"), "Provided salt is not valid Base64. "},
        {Decrypt("?", kPassword, kSalt), "Input data or salt is not valid Base64. "},
        {Decrypt(ToBase64(std::string(47, 'x')), kPassword, kSalt), "too short to contain IV and HMAC."},
        {Decrypt(token, "another", kSalt), "HMAC validation failed."},
    };
    for (const auto& [result, message] : cases) {
        EXPECT_EQ(result, "") << message;
        EXPECT_EQ(LogWatch::Take(message), 1) << message;
    }
    EXPECT_EQ(Encrypt("", "", "") + Decrypt("", "", ""), "");
}

}  // namespace
}  // namespace Norviks::Runtime::Utils::Encryptor
