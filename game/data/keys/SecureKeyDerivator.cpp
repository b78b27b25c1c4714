/*
 * Builds each level's password and salt from the level name, the company name, the seed and the
 * fixed pieces in LevelKeySetting. Both hash a joined text with SHA-256, but the password adds
 * further parts in clear after the hash. The same inputs give the same results, so a change to any
 * piece, separator or order changes the keys of every level.
 */
#include "game/data/keys/SecureKeyDerivator.h"

#include "engine/core/Log.h"
#include "game/data/Configurations.h"
#include "game/data/keys/LevelKeySetting.h"
#include "platform/AppInfo.h"
#include "platform/Crypto.h"

namespace Corvane::Quarrow::Scripts::SecureKeyDerivator {

namespace crypto = platform::crypto;

namespace {

// The last four characters, so "1.2.34" gives "2.34". A shorter version is taken whole, as the min
// keeps the subtraction from wrapping below zero.
std::string_view VersionPart(std::string_view version) {
    constexpr std::size_t kLength = 4;
    return version.substr(version.size() - std::min(version.size(), kLength));
}

}  // namespace

std::optional<std::string> GenerateLevelPassword(std::string_view levelName) {
    if (levelName.empty()) {
        Log::Error("Level name cannot be empty for password generation.");
        return std::nullopt;
    }
    const platform::AppInfo& app = platform::AppInfo::Get();
    const std::string source =
        fmt::format("{}_{}{}", levelName, app.companyName, LevelKeySetting::Instance().passwordConstant);
    // The hash covers only level, company and constant; the version's end stands outside it, after
    // the "@".
    return fmt::format("{}-{}#{}@{}", BytesToHex(crypto::Sha256(source)), ReverseString(GetStoredKeyPiece()),
                       Configurations::GENERATOR_RANDOM_SEED(), VersionPart(app.version));
}

std::optional<std::string> GenerateLevelSalt(std::string_view levelName) {
    if (levelName.empty()) {
        Log::Error("Level name cannot be empty for salt generation.");
        return std::nullopt;
    }
    const LevelKeySetting& pieces = LevelKeySetting::Instance();
    std::string source = fmt::format("{}{}{}::{}", platform::AppInfo::Get().companyName, pieces.saltText, levelName,
                                     Configurations::GENERATOR_RANDOM_SEED());
    // Appended as raw bytes, not as text, so the hashed source need not be printable.
    source.append(pieces.bytePiece.begin(), pieces.bytePiece.end());
    return crypto::ToBase64(crypto::Sha256(source));
}

const std::string& GetStoredKeyPiece() {
    return LevelKeySetting::Instance().storedKeyPiece;
}

std::string BytesToHex(std::string_view bytes) {
    return crypto::ToHex(bytes);
}

std::string ReverseString(std::string_view text) {
    return {text.rbegin(), text.rend()};
}

}  // namespace Corvane::Quarrow::Scripts::SecureKeyDerivator
