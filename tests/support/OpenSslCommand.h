#pragma once

#include <string>
#include <string_view>

/// The `openssl` command, as a second opinion on the formats of our ciphers. Bytes travel in strings.
namespace testing::openssl {

std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations, int length);
std::string EncryptAes256Cbc(std::string_view key, std::string_view iv, std::string_view plain);
std::string DecryptAes256Cbc(std::string_view key, std::string_view iv, std::string_view cipher);
std::string HmacSha256(std::string_view key, std::string_view data);

}  // namespace testing::openssl
