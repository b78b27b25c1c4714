/*
 * Wraps OpenSSL behind functions that take and return byte strings. The small helpers first adapt
 * those strings to the pointers and `int` lengths that the library expects, and `Require` turns a
 * reported failure into a `CipherError`. Encryption and decryption share one routine, which
 * differs only in a direction flag. No state is kept between calls.
 */
#include "platform/Crypto.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace platform::crypto {
namespace {

enum class Direction { Decrypt, Encrypt };

const unsigned char* In(ByteView bytes) {
    // A null pointer means "no change of key" to some calls, not "empty".
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Out(Bytes& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// The library takes these lengths as `int`, so an input must stay below 2 GiB.
int Length(ByteView bytes) {
    return static_cast<int>(bytes.size());
}

void Require(bool succeeded, const char* problem) {
    if (!succeeded) throw CipherError(problem);
}

// The key's length alone picks the AES variant.
const EVP_CIPHER* AesCbcFor(ByteView key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: throw CipherError("The key is not 16, 24 or 32 bytes long.");
    }
}

Bytes RunAesCbc(Direction direction, ByteView key, ByteView iv, ByteView input) {
    // The library gets only a pointer to the vector and reads 16 bytes from it, so the size must
    // be checked first.
    Require(iv.size() == kAesBlockBytes, "The initialisation vector is not 16 bytes long.");
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    Require(context && EVP_CipherInit_ex(context.get(), AesCbcFor(key), nullptr, In(key), In(iv),
                                         direction == Direction::Encrypt),
            "The cipher could not be set up.");

    // Padding adds 1 to 16 bytes, so one spare block is enough: 5 bytes encrypt to 16, and 16
    // bytes to 32.
    Bytes output(input.size() + kAesBlockBytes, '\0');
    int bodyLength = 0;
    int lastLength = 0;
    // The final call writes behind what the update wrote. Encrypting 20 bytes gives 16 from the
    // update and 16 from the final call. When decrypting, the final call also checks and strips
    // the padding.
    Require(EVP_CipherUpdate(context.get(), Out(output), &bodyLength, In(input), Length(input)) &&
                EVP_CipherFinal_ex(context.get(), Out(output) + bodyLength, &lastLength),
            "The data has a wrong length or bad padding.");
    output.resize(bodyLength + lastLength);
    return output;
}

}  // namespace

std::string ToBase64(ByteView bytes) {
    // Every 3 bytes begun become 4 characters, and the encoder adds a terminating null. For 4
    // bytes that is room for 9, cut to 8 afterwards.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
    return text;
}

Bytes FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The decoder is lenient about where padding stands and what trails the text, so the form is checked here.
    const std::size_t digitCount = std::min(
        digits.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"), digits.size());
    // Everything from the first character outside the alphabet counts as padding, and only "", "="
    // and "==" pass. "QUI=" is accepted, while "QU=I" leaves "=I" and is refused.
    const std::string_view padding = std::string_view(digits).substr(digitCount);
    if (digits.size() % 4 != 0 || !std::string_view("==").starts_with(padding)) {
        throw FormatError("The text is not valid Base64.");
    }

    // The decoder writes 3 bytes for every 4 characters and turns padding into zero bytes, which
    // are cut off again: "QUI=" gives 3 bytes, then the 2 of "AB".
    Bytes bytes(digits.size() / 4 * 3, '\0');
    EVP_DecodeBlock(Out(bytes), In(digits), Length(digits));
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

std::string ToHex(ByteView bytes) {
    return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

Bytes Sha256(ByteView data) {
    Bytes digest(SHA256_DIGEST_LENGTH, '\0');
    Require(SHA256(In(data), data.size(), Out(digest)), "The hash could not be made.");
    return digest;
}

Bytes HmacSha256(ByteView key, ByteView data) {
    Bytes tag(SHA256_DIGEST_LENGTH, '\0');
    Require(HMAC(EVP_sha256(), In(key), Length(key), In(data), data.size(), Out(tag), nullptr),
            "The tag could not be made.");
    return tag;
}

Bytes Pbkdf2HmacSha1(ByteView password, ByteView salt, int iterations, std::size_t length) {
    // The size of this buffer tells the library how many key bytes to derive.
    Bytes key(length, '\0');
    Require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), Length(password), In(salt), Length(salt), iterations, Length(key),
                                   Out(key)),
            "The key could not be derived.");
    return key;
}

Bytes EncryptAesCbc(ByteView key, ByteView iv, ByteView plain) {
    return RunAesCbc(Direction::Encrypt, key, iv, plain);
}

Bytes DecryptAesCbc(ByteView key, ByteView iv, ByteView cipher) {
    return RunAesCbc(Direction::Decrypt, key, iv, cipher);
}

bool EqualInConstantTime(ByteView a, ByteView b) {
    // The comparison reads `a.size()` bytes from both sides, so the sizes must be matched first.
    return a.size() == b.size() && CRYPTO_memcmp(In(a), In(b), a.size()) == 0;
}

Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count, '\0');
    // `RAND_bytes` can also report failure as -1, which would pass as true without the comparison
    // to 1.
    Require(RAND_bytes(Out(bytes), Length(bytes)) == 1, "The system gave no random bytes.");
    return bytes;
}

std::string NewGuid() {
    Bytes bytes = RandomBytes(16);
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // version 4: random
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // the standard variant
    const std::string hex = ToHex(bytes);
    return fmt::format("{}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4),
                       hex.substr(20));
}

}  // namespace platform::crypto
