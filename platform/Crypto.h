#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

/// Cryptographic primitives. Bytes travel in strings, so a text is its own UTF-8 bytes.
namespace platform::crypto {

using Bytes = std::string;
using ByteView = std::string_view;

inline constexpr std::size_t kAesBlockBytes = 16;

/// A text that is not Base64.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A key, vector or cipher text that cannot be used.
struct CipherError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string ToBase64(ByteView bytes);

/// Standard alphabet with padding; white space is skipped. Throws `FormatError`.
Bytes FromBase64(std::string_view text);

/// Two lower-case digits a byte.
std::string ToHex(ByteView bytes);

Bytes Sha256(ByteView data);
Bytes HmacSha256(ByteView key, ByteView data);
Bytes Pbkdf2HmacSha1(ByteView password, ByteView salt, int iterations, std::size_t length);

/// AES in CBC mode with PKCS7 padding and a key of 16, 24 or 32 bytes. Both throw `CipherError`.
Bytes EncryptAesCbc(ByteView key, ByteView iv, ByteView plain);
Bytes DecryptAesCbc(ByteView key, ByteView iv, ByteView cipher);

/// Takes the same time wherever the first difference lies.
bool EqualInConstantTime(ByteView a, ByteView b);

/// From the system's secure source, not the game's seeded generator.
Bytes RandomBytes(std::size_t count);

/// A random identifier in the 8-4-4-4-12 form, lower case.
std::string NewGuid();

}  // namespace platform::crypto
