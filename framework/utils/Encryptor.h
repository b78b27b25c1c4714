#pragma once

#include <string>
#include <string_view>

/// Password-protected texts. A token is the Base64 of a random vector, the AES-256-CBC cipher text and an HMAC-SHA256
/// tag over both. Nothing throws: a failure is logged and gives the empty text, as an empty input does.
namespace Norviks::Runtime::Utils::Encryptor {

std::string Encrypt(std::string_view input, std::string_view password, std::string_view base64Salt);
std::string Decrypt(std::string_view input, std::string_view password, std::string_view base64Salt);

}  // namespace Norviks::Runtime::Utils::Encryptor
