#pragma once
// Standard Base64 (RFC 4648 alphabet "A–Z a–z 0–9 + /", padded with "=" to a multiple of four
// characters), the text form of the binary save record.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Base64 {
 public:
  Base64() = delete;

  static std::string Encode(std::span<const std::uint8_t> bytes);
  // The bytes of a padded standard Base64 text, or nullopt for anything else: a length that is not
  // a multiple of four, a character outside the alphabet (whitespace included), misplaced padding
  // or padding bits that are not zero.
  static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};
