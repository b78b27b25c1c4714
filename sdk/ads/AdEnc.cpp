/*
 * Encrypts a text under a key derived from a password, and packs the salt and vector in front of
 * the cipher text so that `Decrypt` needs only the password.
 */
#include "sdk/ads/AdEnc.h"

#include "platform/Crypto.h"

namespace Kivra::Advertisement::Max::AdEnc {
namespace {

namespace crypto = platform::crypto;

// In bits, unlike the two sizes below, hence the division by 8 that gives a 32-byte key.
constexpr std::size_t KeySize = 256;
constexpr std::size_t IvSize = 16;
constexpr std::size_t SaltSize = 16;
// Changing this count, or a size above, makes texts encrypted earlier unreadable, since none of
// them is stored with the text.
constexpr int Iterations = 10000;

void RequireText(std::string_view text, const std::string& what) {
    if (text.empty()) throw std::invalid_argument(what + " cannot be null or empty");
}

crypto::Bytes Decode(std::string_view cipherText) {
    try {
        return crypto::FromBase64(cipherText);
    } catch (const crypto::FormatError&) {
        // Bad Base64 is reported with the same exception type as the other malformed input.
        throw std::invalid_argument("Invalid cipher text format");
    }
}

}  // namespace

std::string Encrypt(std::string_view plainText, std::string_view password) {
    RequireText(plainText, "Plain text");
    RequireText(password, "Password");
    // A new salt and vector for each call make equal texts encrypt differently.
    const crypto::Bytes salt = GenerateRandomBytes(SaltSize);
    const crypto::Bytes iv = GenerateRandomBytes(IvSize);
    return crypto::ToBase64(salt + iv + crypto::EncryptAesCbc(DeriveKey(password, salt), iv, plainText));
}

std::string Decrypt(std::string_view cipherText, std::string_view password) {
    RequireText(cipherText, "Cipher text");
    RequireText(password, "Password");
    const crypto::Bytes bytes = Decode(cipherText);
    // Bytes 0 to 15 are the salt, 16 to 31 the vector and the rest the cipher text, so fewer than
    // 32 cannot be split.
    if (bytes.size() < SaltSize + IvSize) throw std::invalid_argument("Invalid cipher text length");
    const crypto::Bytes key = DeriveKey(password, bytes.substr(0, SaltSize));
    return crypto::DecryptAesCbc(key, bytes.substr(SaltSize, IvSize), bytes.substr(SaltSize + IvSize));
}

std::string DeriveKey(std::string_view password, std::string_view salt) {
    return crypto::Pbkdf2HmacSha1(password, salt, Iterations, KeySize / 8);
}

std::string GenerateRandomBytes(std::size_t size) {
    return crypto::RandomBytes(size);
}

}  // namespace Kivra::Advertisement::Max::AdEnc
