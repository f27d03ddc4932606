#include "game/save/Base64.h"

#include <nettle/base64.h>

namespace {
bool InAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}
}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
  std::string out(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
  if (!bytes.empty()) base64_encode_raw(out.data(), bytes.size(), bytes.data());
  return out;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
  // Nettle's decoder skips whitespace and tolerates missing padding; the stored form is strict, so
  // the shape is checked here first.
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  for (std::size_t i = 0; i + padding < text.size(); ++i)
    if (!InAlphabet(text[i])) return std::nullopt;

  std::vector<std::uint8_t> out(BASE64_DECODE_LENGTH(text.size()));
  base64_decode_ctx ctx;
  base64_decode_init(&ctx);
  std::size_t written = out.size();
  if (!base64_decode_update(&ctx, &written, out.data(), text.size(), text.data()) || !base64_decode_final(&ctx))
    return std::nullopt;
  out.resize(written);
  // Padding bits must be zero, or two texts would read as the same bytes.
  if (Encode(out) != text) return std::nullopt;
  return out;
}
