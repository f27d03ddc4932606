/*
 * Encrypts and decrypts stage text with one process-wide key pair. The public calls reach the pair
 * through Loaded(), which reads the environment on first use, while SetKeys and ResetKeys change
 * it directly through Current(). Encrypt pads, encrypts and encodes; Decrypt undoes these steps in
 * reverse and checks the result after each, since a wrong key shows itself only in the padding or
 * the text.
 */
#include "game/save/myCrypt.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"
#include "game/save/Base64.h"

namespace {

struct Keys {
  bool read = false;  // the settings were consulted
  // True only after SetKeys has stored a key and a vector of kKeySize bytes each.
  bool usable = false;
  std::string key, iv;
};

Keys& Current() {
  static Keys keys;
  return keys;
}

std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  // An empty variable counts as unset and gives the default, so only a non-empty value of the
  // wrong length is an error.
  return value && *value ? std::string(value) : std::string(myCrypt::kDefaultKey);
}

const Keys& Loaded() {
  Keys& k = Current();
  if (!k.read) {
    // Set before the attempt, so that broken settings are logged once and not on each later call.
    k.read = true;
    std::string why;
    if (!myCrypt::SetKeys(Setting(myCrypt::kKeySetting), Setting(myCrypt::kIvSetting), &why))
      eng::Log::Error("stage data key settings {} / {}: {}", myCrypt::kKeySetting, myCrypt::kIvSetting, why);
  }
  return k;
}

// Checks one sequence per turn: the lead byte gives the number of continuation bytes and the top
// bits of the code point. For C3 A9, extra is 1 and cp goes from 3 to (3 << 6) | 0x29 = 0xE9.
// Empty text passes.
bool IsUtf8(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t extra = 0;
    std::uint32_t cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      cp = c & 0x07;
    } else {
      // A continuation byte with no lead before it, or a byte from 0xF8 up.
      return false;
    }
    // The last continuation byte sits at i + extra, so a sequence cut off by the end of the text
    // is refused before it is read.
    if (i + extra >= s.size()) return false;
    for (std::size_t j = 1; j <= extra; ++j) {
      const auto d = static_cast<unsigned char>(s[i + j]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
    static constexpr std::uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // C0 80, for instance, decodes to 0, below the minimum of 0x80 for two bytes.
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

// Nettle's CBC takes the block cipher as a generic function over an untyped context.
void DesEncryptBlocks(const void* ctx, std::size_t length, std::uint8_t* dst, const std::uint8_t* src) {
  des_encrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}
void DesDecryptBlocks(const void* ctx, std::size_t length, std::uint8_t* dst, const std::uint8_t* src) {
  des_decrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

bool Fail(std::string* why, const char* text) {
  if (why) *why = text;
  return false;
}

}  // namespace

// The view points into the stored pair, so do not hold it across SetKeys or ResetKeys.
std::string_view myCrypt::Skey() { return Loaded().usable ? std::string_view(Loaded().key) : std::string_view(); }
std::string_view myCrypt::Siv() { return Loaded().usable ? std::string_view(Loaded().iv) : std::string_view(); }

bool myCrypt::SetKeys(std::string_view key, std::string_view iv, std::string* why) {
  Keys& k = Current();
  if (key.size() != kKeySize || iv.size() != kKeySize) {
    // A first read of broken settings leaves the pair unusable; a later bad override keeps the
    // pair in use.
    if (!k.usable) k.read = true;
    return Fail(why, "the key and the initialisation vector must be 8 bytes each");
  }
  // The new strings are built before the old pair is replaced, so `key` may be a view from Skey(),
  // as the command passes for a lone --iv.
  k = {true, true, std::string(key), std::string(iv)};
  return true;
}

void myCrypt::ResetKeys() { Current() = {}; }

std::optional<std::string> myCrypt::Encrypt(std::string_view p_data, std::string* why) {
  const Keys& k = Loaded();
  if (!k.usable) {
    Fail(why, "the stage data key settings are unusable");
    return std::nullopt;
  }
  // PKCS #7: 1 to 8 bytes of padding, each holding the padding's length.
  const std::size_t pad = DES_BLOCK_SIZE - p_data.size() % DES_BLOCK_SIZE;
  std::vector<std::uint8_t> plain(p_data.begin(), p_data.end());
  // Two bytes of text get six bytes of value 6; eight bytes get a whole extra block of value 8, so
  // there is always padding to remove.
  plain.insert(plain.end(), pad, static_cast<std::uint8_t>(pad));
  des_ctx ctx;
  des_set_key(&ctx, reinterpret_cast<const std::uint8_t*>(k.key.data()));
  std::array<std::uint8_t, DES_BLOCK_SIZE> iv;
  // Nettle writes the chaining state back into the vector it is given, so it gets a copy and the
  // stored one stays fit for the next call.
  std::copy(k.iv.begin(), k.iv.end(), iv.begin());
  std::vector<std::uint8_t> cipher(plain.size());
  cbc_encrypt(&ctx, DesEncryptBlocks, DES_BLOCK_SIZE, iv.data(), plain.size(), cipher.data(), plain.data());
  return Base64::Encode(cipher);
}

std::optional<std::string> myCrypt::Decrypt(std::string_view p_data, std::string* why) {
  const Keys& k = Loaded();
  if (!k.usable) {
    Fail(why, "the stage data key settings are unusable");
    return std::nullopt;
  }
  std::string compact;
  compact.reserve(p_data.size());
  for (char c : p_data)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') compact.push_back(c);
  const auto cipher = Base64::Decode(compact);
  if (!cipher) {
    Fail(why, "not Base64 text");
    return std::nullopt;
  }
  // The empty case must stop here, because the padding length is read from the last byte below.
  if (cipher->empty() || cipher->size() % DES_BLOCK_SIZE != 0) {
    Fail(why, "not a whole number of DES blocks");
    return std::nullopt;
  }
  des_ctx ctx;
  des_set_key(&ctx, reinterpret_cast<const std::uint8_t*>(k.key.data()));
  std::array<std::uint8_t, DES_BLOCK_SIZE> iv;
  std::copy(k.iv.begin(), k.iv.end(), iv.begin());
  std::vector<std::uint8_t> plain(cipher->size());
  cbc_decrypt(&ctx, DesDecryptBlocks, DES_BLOCK_SIZE, iv.data(), cipher->size(), plain.data(), cipher->data());
  const std::size_t pad = plain.back();
  bool padded = pad >= 1 && pad <= DES_BLOCK_SIZE;
  // A last byte of 6 requires the last six bytes all to be 6. The range check before it keeps the
  // index inside the buffer, which holds at least one block.
  for (std::size_t i = 0; padded && i < pad; ++i) padded = plain[plain.size() - 1 - i] == pad;
  if (!padded) {
    Fail(why, "wrong padding (another key, or a damaged file)");
    return std::nullopt;
  }
  std::string text(plain.begin(), plain.end() - static_cast<std::ptrdiff_t>(pad));
  // Another key can leave valid padding by chance, so the text itself is checked too.
  if (!IsUtf8(text)) {
    Fail(why, "not UTF-8 text");
    return std::nullopt;
  }
  return text;
}
