/*
 * Encrypts texts with AES in CBC mode, under the key and IV from GameServerSetting, and keeps them
 * in the preference store as Base64. SetString writes through Encrypt and GetString reads back
 * through Decrypt, so a stored text can be read only while both settings stay the same.
 */
#include "sdk/gameserver/transport/SecurePrefs.h"

#include "engine/core/Log.h"
#include "platform/Crypto.h"
#include "platform/Prefs.h"
#include "sdk/gameserver/GameServerSetting.h"

namespace Kivra::GameServer::SecurePrefs {

namespace crypto = platform::crypto;
using platform::Prefs;

namespace {

std::string Encrypt(std::string_view plainText) {
    const GameServerSetting& setting = *GameServerSetting::Instance();
    return crypto::ToBase64(crypto::EncryptAesCbc(setting.tokenStoreKey, setting.tokenStoreIv, plainText));
}

std::string Decrypt(std::string_view cipherText) {
    const GameServerSetting& setting = *GameServerSetting::Instance();
    return crypto::DecryptAesCbc(setting.tokenStoreKey, setting.tokenStoreIv, crypto::FromBase64(cipherText));
}

}  // namespace

// A missing key and a caught exception both fall through to the last line.
std::string GetString(std::string_view key, std::string_view defaultValue) {
    try {
        if (Prefs::Get().HasKey(key)) return Decrypt(Prefs::Get().GetString(key));
    } catch (const std::exception& error) {
        Log::Error("Error decrypting player pref {}: {}. Returning default value.", key, error.what());
    }
    return std::string(defaultValue);
}

void SetString(std::string_view key, std::string_view value) {
    try {
        // Encrypt runs before the store is touched, so if it throws, the value stored earlier
        // stays.
        Prefs::Get().SetString(key, Encrypt(value));
    } catch (const std::exception& error) {
        Log::Error("Error encrypting player pref {}: {}", key, error.what());
    }
}

void Save() {
    Prefs::Get().Save();
}

}  // namespace Kivra::GameServer::SecurePrefs
