/*
 * Turns a record into bytes and back. Encode walks the fields in order and appends them through
 * Writer; Decode reads the same sequence through Reader, whose cursor moves past each piece it
 * hands out. The two must stay mirror images: a step changed in one shifts everything after it in
 * the other. Bad input raises exceptions inside Decode, which turns them into nullopt, while
 * Encode lets its length errors reach the caller.
 */
#include "game/save/BinaryRecord.h"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>

namespace {

constexpr std::string_view kMagic = "SFBR";
constexpr std::uint8_t kVersion = 1;

class Writer {
 public:
  void Bytes(std::span<const std::uint8_t> b) { out.insert(out.end(), b.begin(), b.end()); }
  void U8(std::uint8_t v) { out.push_back(v); }
  // Low byte first whatever the machine's own order: 0x1234 is stored as 34 12.
  void U16(std::uint16_t v) {
    U8(static_cast<std::uint8_t>(v));
    U8(static_cast<std::uint8_t>(v >> 8));
  }
  void U32(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  void Text(std::string_view s) {
    if (s.size() > std::numeric_limits<std::uint16_t>::max()) throw std::length_error("record text too long");
    U16(static_cast<std::uint16_t>(s.size()));
    out.insert(out.end(), s.begin(), s.end());
  }
  std::vector<std::uint8_t> out;
};

// Reads from a byte span; every read checks the remaining length and throws on a short record.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> b) : bytes_(b) {}
  std::span<const std::uint8_t> Take(std::size_t n) {
    // pos_ never passes the end, so this subtraction cannot wrap, whereas pos_ + n could for a
    // huge n.
    if (n > bytes_.size() - pos_) throw std::runtime_error(fmt::format("record ends early at byte {}", pos_));
    auto s = bytes_.subspan(pos_, n);
    pos_ += n;
    return s;
  }
  std::uint8_t U8() { return Take(1)[0]; }
  std::uint16_t U16() {
    auto b = Take(2);
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
  }
  std::uint32_t U32() {
    auto b = Take(4);
    std::uint32_t v = 0;
    // Widened before the shift: a byte of 0x80 or more moved up 24 bits would not fit a signed
    // int.
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(b[i]) << (8 * i);
    return v;
  }
  std::string Text() {
    auto b = Take(U16());
    return std::string(b.begin(), b.end());
  }
  bool AtEnd() const { return pos_ == bytes_.size(); }
  std::size_t Pos() const { return pos_; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

}  // namespace

void BinaryRecord::AddBool(std::string name, bool value) {
  fields_.push_back({std::move(name), std::string(kBoolean), {static_cast<std::uint8_t>(value ? 1 : 0)}});
}

void BinaryRecord::AddInt32(std::string name, std::int32_t value, std::string_view type) {
  // Shifting the unsigned form gives the two's complement bytes: -2 is stored as FE FF FF FF.
  const auto u = static_cast<std::uint32_t>(value);
  fields_.push_back({std::move(name),
                     std::string(type),
                     {static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                      static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)}});
}

const BinaryRecord::Field* BinaryRecord::Find(std::string_view name) const {
  // A repeated name is not refused when added, so a later field of the same name stays in the
  // record but the getters cannot reach it.
  for (const Field& f : fields_)
    if (f.name == name) return &f;
  return nullptr;
}

std::optional<bool> BinaryRecord::GetBool(std::string_view name) const {
  const Field* f = Find(name);
  if (!f || f->type != kBoolean || f->value.size() != 1 || f->value[0] > 1) return std::nullopt;
  return f->value[0] == 1;
}

std::optional<std::int32_t> BinaryRecord::GetInt32(std::string_view name, std::string_view type) const {
  const Field* f = Find(name);
  if (!f || f->type != type || f->value.size() != 4) return std::nullopt;
  std::uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(f->value[i]) << (8 * i);
  return static_cast<std::int32_t>(u);
}

std::vector<std::uint8_t> BinaryRecord::Encode() const {
  if (fields_.size() > std::numeric_limits<std::uint16_t>::max()) throw std::length_error("too many record fields");
  Writer w;
  w.Bytes({reinterpret_cast<const std::uint8_t*>(kMagic.data()), kMagic.size()});
  w.U8(kVersion);
  w.Text(typeName_);
  w.U16(static_cast<std::uint16_t>(fields_.size()));
  for (const Field& f : fields_) {
    w.Text(f.name);
    w.Text(f.type);
    w.U32(static_cast<std::uint32_t>(f.value.size()));
    w.Bytes(f.value);
  }
  // A member of a local is not moved on return by itself; without std::move the buffer would be
  // copied.
  return std::move(w.out);
}

std::optional<BinaryRecord> BinaryRecord::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
  try {
    Reader r(bytes);
    auto magic = r.Take(kMagic.size());
    if (std::string_view(reinterpret_cast<const char*>(magic.data()), magic.size()) != kMagic)
      throw std::runtime_error("not a binary record (bad magic)");
    if (const std::uint8_t v = r.U8(); v != kVersion)
      throw std::runtime_error(fmt::format("unknown record layout version {}", v));
    BinaryRecord rec(r.Text());
    const std::uint16_t count = r.U16();
    // The u16 count bounds this reservation at 65535 entries, even when the bytes that follow are
    // too few.
    rec.fields_.reserve(count);
    for (std::uint16_t i = 0; i < count; ++i) {
      Field f;
      f.name = r.Text();
      f.type = r.Text();
      // The claimed length is checked against the remaining bytes before assign allocates, so a
      // false length near 4 GB fails without asking for the memory.
      auto value = r.Take(r.U32());
      f.value.assign(value.begin(), value.end());
      rec.fields_.push_back(std::move(f));
    }
    if (!r.AtEnd()) throw std::runtime_error(fmt::format("{} bytes after the last field", bytes.size() - r.Pos()));
    return rec;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}
