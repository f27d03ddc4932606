#pragma once
// Member names of the game's enumerations as text, both ways.
//
// The names are part of the game's data: tier labels show the EObjectClass name, store pack flags are
// saved under "<EStorePack name>BOUGHT", the dressing room and the content tables refer to costumes by
// name. So the text of every member is declared once, next to its value, by SF_DECLARE_ENUM, and the
// compiler checks that each table is dense from 0 in declaration order (which ToString relies on).
//
//   #define SF_EFOO_MEMBERS(X) X(ONE, 0) X(TWO, 1) X(END, 2)
//   SF_DECLARE_ENUM(EFoo, SF_EFOO_MEMBERS)
//
//   ToString(EFoo::TWO)        -> "TWO"
//   Parse<EFoo>("TWO")         -> EFoo::TWO      (exact, case-sensitive; std::nullopt otherwise)
//   EnumEntries<EFoo>()        -> every {value, name}, END included, in value order
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

template <typename E>
struct EnumEntry {
  E value;
  std::string_view name;
};

// Specialised by SF_DECLARE_ENUM with `static constexpr std::array entries`.
template <typename E>
struct EnumTable;

template <typename E>
concept NamedEnum = requires {
  EnumTable<E>::entries;
};

namespace enum_text_detail {
// True when entry i holds value i for every i: the table can be indexed by value.
template <typename E, std::size_t N>
constexpr bool IsDenseFromZero(const std::array<EnumEntry<E>, N>& entries) {
  for (std::size_t i = 0; i < N; ++i)
    if (static_cast<std::int64_t>(entries[i].value) != static_cast<std::int64_t>(i)) return false;
  return N > 0;
}
}  // namespace enum_text_detail

template <NamedEnum E>
constexpr std::span<const EnumEntry<E>> EnumEntries() {
  return EnumTable<E>::entries;
}

// The member's name; an empty view for a value that names no member (e.g. a cast from a bad int).
template <NamedEnum E>
constexpr std::string_view ToString(E value) {
  const auto& entries = EnumTable<E>::entries;
  const auto index = static_cast<std::int64_t>(value);
  if (index < 0 || index >= static_cast<std::int64_t>(entries.size())) return {};
  return entries[static_cast<std::size_t>(index)].name;
}

// The member whose name is exactly `text`, or std::nullopt.
template <NamedEnum E>
constexpr std::optional<E> Parse(std::string_view text) {
  for (const auto& entry : EnumTable<E>::entries)
    if (entry.name == text) return entry.value;
  return std::nullopt;
}

#define SF_ENUM_MEMBER_(name, value) name = (value),
#define SF_ENUM_ENTRY_(name, value) EnumEntry<Enum>{Enum::name, #name},

// Declares `enum class Type : int32_t` from an X-macro list of (name, value) and its name table.
#define SF_DECLARE_ENUM(Type, MEMBERS)                                       \
  enum class Type : std::int32_t { MEMBERS(SF_ENUM_MEMBER_) };               \
  template <>                                                                \
  struct EnumTable<Type> {                                                   \
    using Enum = Type;                                                       \
    static constexpr std::array entries{MEMBERS(SF_ENUM_ENTRY_)};            \
  };                                                                         \
  static_assert(enum_text_detail::IsDenseFromZero(EnumTable<Type>::entries), \
                #Type " values must run 0, 1, 2, ... in declaration order")
