/*
 * Encrypts a text under a password and adds a tag that proves it unchanged. Both directions derive
 * the same two keys from password and salt, so a token opens only with the pair that sealed it.
 * Opening checks the tag before it decrypts. Helpers log or throw, and the two public functions
 * turn either outcome into the empty text.
 */
#include "framework/utils/Encryptor.h"

#include <optional>

#include "engine/core/Log.h"
#include "framework/Prelude.h"
#include "platform/Crypto.h"

namespace Norviks::Runtime::Utils::Encryptor {
namespace {

namespace crypto = platform::crypto;

// The key sizes and the iteration count shape the derived keys, so changing one makes existing
// tokens unreadable.
constexpr std::size_t KeysizeAes = 256;
constexpr std::size_t KeysizeHmac = 256;
constexpr int Iterations = 1000;
constexpr std::size_t AesKeyBytes = KeysizeAes / 8;
constexpr std::size_t HmacKeyBytes = KeysizeHmac / 8;
constexpr std::size_t IvBytes = 16;
constexpr std::size_t HmacSizeBytes = 32;
constexpr std::size_t kMinSaltBytes = 8;

struct Keys {
    crypto::Bytes aes;
    crypto::Bytes hmac;
};

/// None, after an error line, for a password or salt that cannot be used.
std::optional<Keys> DeriveKeys(std::string_view operation, std::string_view password, std::string_view base64Salt) {
    // With both empty, the error names the password.
    if (password.empty() || base64Salt.empty()) {
        Log::Error("{} {} cannot be empty.", operation, password.empty() ? "password" : "salt");
        return std::nullopt;
    }
    // Text that is not Base64 leaves by a FormatError, which the public functions catch.
    const crypto::Bytes salt = crypto::FromBase64(base64Salt);
    if (salt.size() < kMinSaltBytes) {
        Log::Error("{} salt is invalid or too short after Base64 decoding (min 8 bytes required).", operation);
        return std::nullopt;
    }
    // One derivation gives 64 bytes: the first 32 become the cipher key, the other 32 the tag key.
    const crypto::Bytes both = crypto::Pbkdf2HmacSha1(password, salt, Iterations, AesKeyBytes + HmacKeyBytes);
    return Keys{both.substr(0, AesKeyBytes), both.substr(AesKeyBytes)};
}

std::string Seal(std::string_view text, const Keys& keys) {
    // A fresh vector for each call makes equal texts give different tokens.
    const crypto::Bytes iv = crypto::RandomBytes(IvBytes);
    const crypto::Bytes data = iv + crypto::EncryptAesCbc(keys.aes, iv, text);
    // The tag covers the vector too, so a change to either part shows on opening.
    return crypto::ToBase64(data + crypto::HmacSha256(keys.hmac, data));
}

std::string Open(crypto::ByteView token, const Keys& keys) {
    // The least length is 16 + 32 = 48 bytes. The check also keeps the subtraction below from
    // wrapping around.
    if (token.size() < IvBytes + HmacSizeBytes) {
        Log::Error("Decryption error: Input data is too short to contain IV and HMAC.");
        return {};
    }
    const crypto::ByteView data = token.substr(0, token.size() - HmacSizeBytes);
    if (!crypto::EqualInConstantTime(crypto::HmacSha256(keys.hmac, data), token.substr(data.size()))) {
        Log::Error(
            "Decryption error: HMAC validation failed. Data may be tampered or corrupted, or password/salt is "
            "incorrect.");
        return {};
    }
    return crypto::DecryptAesCbc(keys.aes, data.substr(0, IvBytes), data.substr(IvBytes));
}

}  // namespace

std::string Encrypt(std::string_view input, std::string_view password, std::string_view base64Salt) {
    if (input.empty()) return {};
    try {
        // Without keys control falls to the empty return at the end; DeriveKeys has already logged
        // why.
        if (const std::optional<Keys> keys = DeriveKeys("Encryption", password, base64Salt)) return Seal(input, *keys);
    } catch (const crypto::FormatError& error) {
        Log::Error("Encryption error: Provided salt is not valid Base64. {}", error.what());
    } catch (const std::exception& error) {
        Log::Error("Encryption error: {}", error.what());
    }
    return {};
}

std::string Decrypt(std::string_view input, std::string_view password, std::string_view base64Salt) {
    if (input.empty()) return {};
    try {
        const std::optional<Keys> keys = DeriveKeys("Decryption", password, base64Salt);
        if (keys) return Open(crypto::FromBase64(input), *keys);
    } catch (const crypto::FormatError& error) {
        // The first matching handler wins, so the general one must stay last.
        Log::Error("Decryption error: Input data or salt is not valid Base64. {}", error.what());
    } catch (const crypto::CipherError& error) {
        Log::Error(
            "Decryption error: Cryptographic operation failed (check password/salt/iterations or data "
            "integrity). {}",
            error.what());
    } catch (const std::exception& error) {
        Log::Error("Decryption error: {}", error.what());
    }
    return {};
}

}  // namespace Norviks::Runtime::Utils::Encryptor
