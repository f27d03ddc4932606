#pragma once
// The cipher of the stage data files: the UTF-8 bytes of a text, encrypted with DES in CBC mode
// and PKCS #7 padding, written as standard Base64 (with "=" padding).
//
// Key and initialisation vector (8 bytes each) come from the settings SF_STAGE_KEY and SF_STAGE_IV
// (environment), read once on first use; each defaults to the ASCII text "k4z9w2qm", the key every
// stage file so far was written with, used for both. DES with a known key hides nothing from a
// determined reader: the files are obscured, not secret. SetKeys overrides the settings (the
// command-line tool's --key and --iv).
//
// A setting that is not exactly 8 bytes long is an error: it is logged once and every Encrypt and
// Decrypt fails until SetKeys gives a usable pair, so no file is written or read with a key other
// than the one asked for.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class myCrypt {
 public:
  static constexpr std::string_view kDefaultKey = "k4z9w2qm";
  static constexpr const char* kKeySetting = "SF_STAGE_KEY";
  static constexpr const char* kIvSetting = "SF_STAGE_IV";
  static constexpr std::size_t kKeySize = 8;  // bytes of a DES key, and of its block and IV

  myCrypt() = delete;

  // The DES key in use, and the initialisation vector ("" while the settings are unusable).
  static std::string_view Skey();
  static std::string_view Siv();

  // Uses `key` and `iv` from now on. False (and nothing changes) unless each is 8 bytes.
  static bool SetKeys(std::string_view key, std::string_view iv, std::string* why = nullptr);
  // Forgets SetKeys and the settings read so far: the next use reads the settings again.
  static void ResetKeys();

  // UTF-8 bytes of `p_data` → DES-CBC-PKCS #7 → Base64. Nullopt (with `why`) only while the key
  // settings are unusable.
  static std::optional<std::string> Encrypt(std::string_view p_data, std::string* why = nullptr);
  // Base64 → DES-CBC decrypt → PKCS #7 unpadding → UTF-8 text. ASCII whitespace in `p_data` is
  // skipped, as the platform's Base64 reader does. Nullopt with `why` (one short phrase) for text
  // that is not Base64, not a whole number of DES blocks, wrongly padded (a different key or a
  // damaged file) or not UTF-8.
  static std::optional<std::string> Decrypt(std::string_view p_data, std::string* why = nullptr);
};
