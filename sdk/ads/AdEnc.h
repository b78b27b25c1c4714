#pragma once

#include <string>
#include <string_view>

/// Password-protected texts: the Base64 of a random salt, a random vector and the AES-256-CBC cipher text. There is no
/// integrity tag, so a wrong password usually throws but may give a wrong text.
namespace Kivra::Advertisement::Max::AdEnc {

/// Throws `std::invalid_argument` for an empty text or password.
std::string Encrypt(std::string_view plainText, std::string_view password);

/// Throws `std::invalid_argument` for a text that is not of this form, and the cipher's error for bad padding.
std::string Decrypt(std::string_view cipherText, std::string_view password);

std::string DeriveKey(std::string_view password, std::string_view salt);
std::string GenerateRandomBytes(std::size_t size);

}  // namespace Kivra::Advertisement::Max::AdEnc
