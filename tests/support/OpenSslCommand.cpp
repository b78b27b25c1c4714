/*
 * Runs the system's `openssl` program through the shell and hands back the bytes it wrote. The
 * public functions only build an argument string; Run puts the input into a fresh temporary
 * folder, redirects both streams to files there, and reads the result before the folder goes.
 */
#include "tests/support/OpenSslCommand.h"

#include <cstdlib>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/Crypto.h"
#include "tests/support/TempFolder.h"

namespace testing::openssl {
namespace {

using platform::crypto::ToHex;

std::string Run(const std::string& arguments, std::string_view input = {}) {
    const TempFolder folder;
    folder.Write("in", input);
    // The shell parses this line, so keys, salts and passwords go into it as hex digits, while raw
    // input travels only through the file `in`.
    const std::string command = fmt::format("cd '{}' && openssl {} <in >out", folder.Path().string(), arguments);
    // A failing command fails the test without stopping it; the caller still gets whatever `out`
    // holds.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;  // NOLINT(cert-env33-c)
    return folder.Read("out");
}

}  // namespace

std::string Pbkdf2HmacSha1(std::string_view password, std::string_view salt, int iterations, int length) {
    return Run(
        fmt::format("kdf -binary -keylen {} -kdfopt digest:SHA1 -kdfopt hexpass:{} -kdfopt hexsalt:{} "
                    "-kdfopt iter:{} PBKDF2",
                    length, ToHex(password), ToHex(salt), iterations));
}

std::string EncryptAes256Cbc(std::string_view key, std::string_view iv, std::string_view plain) {
    return Run(fmt::format("enc -aes-256-cbc -K {} -iv {}", ToHex(key), ToHex(iv)), plain);
}

std::string DecryptAes256Cbc(std::string_view key, std::string_view iv, std::string_view cipher) {
    return Run(fmt::format("enc -d -aes-256-cbc -K {} -iv {}", ToHex(key), ToHex(iv)), cipher);
}

std::string HmacSha256(std::string_view key, std::string_view data) {
    return Run(fmt::format("dgst -binary -sha256 -mac HMAC -macopt hexkey:{}", ToHex(key)), data);
}

}  // namespace testing::openssl
