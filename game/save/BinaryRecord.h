#pragma once
// A self-describing binary record: a type name and a list of named, typed fields. A reader finds
// fields by name, so a record written by an older or newer build (fields added, removed or
// reordered) still reads; what it does not know it skips.
//
// Byte layout (integers little-endian; a text is a u16 byte count followed by UTF-8 bytes):
//   "SFBR"          magic
//   u8              layout version (1)
//   text            type name, e.g. "MyData"
//   u16             field count
//   per field:      text name, text type ("Boolean", "Int32" or an enumeration's name),
//                   u32 value byte count, value bytes
// Values: Boolean one byte 0 or 1; Int32 and enumerations four bytes, two's complement.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class BinaryRecord {
 public:
  static constexpr std::string_view kBoolean = "Boolean";
  static constexpr std::string_view kInt32 = "Int32";

  struct Field {
    std::string name;
    std::string type;
    std::vector<std::uint8_t> value;
  };

  explicit BinaryRecord(std::string typeName) : typeName_(std::move(typeName)) {}

  const std::string& typeName() const { return typeName_; }
  const std::vector<Field>& fields() const { return fields_; }

  void AddBool(std::string name, bool value);
  // `type` names the value's type: kInt32, or the enumeration for an enumeration value.
  void AddInt32(std::string name, std::int32_t value, std::string_view type = kInt32);
  // Any field, for values of types this build does not write.
  void AddField(Field field) { fields_.push_back(std::move(field)); }

  // The first field of that name, or null.
  const Field* Find(std::string_view name) const;
  // The value when the field exists with exactly that type and a well-formed value; else nullopt.
  std::optional<bool> GetBool(std::string_view name) const;
  std::optional<std::int32_t> GetInt32(std::string_view name, std::string_view type = kInt32) const;

  std::vector<std::uint8_t> Encode() const;
  // The record, or nullopt with a one-line reason in `error` (when given) for bytes that are not a
  // whole record: wrong magic or version, a length running past the end, trailing bytes.
  static std::optional<BinaryRecord> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

 private:
  std::string typeName_;
  std::vector<Field> fields_;
};
