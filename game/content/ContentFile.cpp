/*
 * Loads a JSON document and hands out its values with type and range checks, turning each failure
 * into one ContentError line. Open reads the bytes and passes them to Parse. A ContentRow holds
 * references to its file and to a JSON value, so both must outlive it. Row errors pass through
 * ContentRow::Fail, which supplies the entry name, to ContentFile::Fail, which adds the path and
 * throws.
 */
#include "game/content/ContentFile.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "game/content/ContentFolder.h"

namespace {

using nlohmann::json;

bool IsComment(std::string_view key) { return !key.empty() && key.front() == '_'; }

// Stops at the first unknown key because both callers pass a `fail` that throws.
void CheckObjectKeys(const json& object, const std::vector<std::string_view>& allowed, const auto& fail) {
  for (const auto& [key, value] : object.items()) {
    if (IsComment(key)) continue;
    bool known = false;
    for (std::string_view a : allowed) known = known || a == key;
    if (!known) fail("unexpected field \"" + key + "\"");
  }
}

// The parser's message without its "[json.exception...]" prefix, on one line.
std::string ParseProblem(const json::exception& e) {
  std::string text = e.what();
  // The prefix is cut only when the text starts with it, so a "] " inside another message stays.
  // The 2 covers the bracket and the space.
  if (const auto close = text.find("] "); text.rfind("[json.exception", 0) == 0 && close != std::string::npos)
    text.erase(0, close + 2);
  for (char& c : text)
    if (c == '\n' || c == '\r') c = ' ';
  return "not valid JSON: " + text;
}

}  // namespace

std::filesystem::path ContentFile::Folder() { return ContentFolder::Get(); }

ContentFile ContentFile::Open(const std::filesystem::path& folder, std::string_view fileName) {
  const std::string path = (folder / fileName).string();
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(path + ": cannot be read");
  std::stringstream text;
  // An empty file leaves the text empty, which Parse then refuses as invalid JSON.
  text << in.rdbuf();
  return Parse(path, text.str());
}

ContentFile ContentFile::Parse(std::string path, std::string_view text) {
  json root;
  try {
    root = json::parse(text);
  } catch (const json::exception& e) {  // a syntax error, or a number past any range ("1e77777")
    throw ContentError(path + ": " + ParseProblem(e));
  }
  // Valid JSON such as [1, 2] or 5 is refused here, so key lookups on the root can rely on an
  // object.
  if (!root.is_object()) throw ContentError(path + ": the top level must be a JSON object");
  return ContentFile(std::move(path), std::move(root));
}

const json& ContentFile::Array(std::string_view key) const {
  const auto it = root_.find(key);
  // Fail never returns, so the iterator is dereferenced below only when the key was found.
  if (it == root_.end()) Fail(key, "missing (an array of rows is expected)");
  if (!it->is_array()) Fail(key, "must be an array of rows");
  return *it;
}

void ContentFile::CheckKeys(const std::vector<std::string_view>& allowed) const {
  CheckObjectKeys(root_, allowed, [&](const std::string& problem) { Fail("top level", problem); });
}

void ContentFile::Fail(std::string_view entry, std::string_view problem) const {
  std::string message = path_ + ": ";
  if (!entry.empty()) message += std::string(entry) + ": ";
  message += problem;
  throw ContentError(message);
}

ContentRow::ContentRow(const ContentFile& file, const json& value, std::string entry)
    : file_(file), value_(value), entry_(std::move(entry)) {
  // Checked in the body, once file_ and entry_ are set, because Fail uses both.
  if (!value_.is_object()) Fail("must be a JSON object");
}

void ContentRow::CheckKeys(const std::vector<std::string_view>& allowed) const {
  CheckObjectKeys(value_, allowed, [&](const std::string& problem) { Fail(problem); });
}

const json& ContentRow::Field(std::string_view key) const {
  const auto it = value_.find(key);
  if (it == value_.end()) Fail("missing field \"" + std::string(key) + "\"");
  return *it;
}

const json& ContentRow::Array(std::string_view key) const {
  const json& v = Field(key);
  if (!v.is_array()) Fail(std::string(key) + ": must be an array");
  return v;
}

const json& ContentRow::Object(std::string_view key) const {
  const json& v = Field(key);
  if (!v.is_object()) Fail(std::string(key) + ": must be a JSON object");
  return v;
}

std::string ContentRow::String(std::string_view key) const {
  const json& v = Field(key);
  if (!v.is_string()) Fail(std::string(key) + ": must be a string");
  return v.get<std::string>();
}

std::string ContentRow::Sprite(std::string_view key) const {
  const json& v = Field(key);
  // Null and "" both come back as an empty string, but an absent key has already failed in Field.
  if (v.is_null()) return {};
  if (!v.is_string()) Fail(std::string(key) + ": must be a picture name (a string, or null for none)");
  return v.get<std::string>();
}

std::int32_t ContentRow::Int32(std::string_view key) const {
  const json& v = Field(key);
  // A number written with a fraction part, such as 3.0, is stored as floating point and refused
  // too.
  if (!v.is_number_integer()) Fail(std::string(key) + ": must be a whole number");
  // The parser stores non-negative integers as unsigned, so they are compared unsigned. Read as
  // int64 first, 18446744073709551615 would turn into -1 and pass the range test.
  const bool fits = v.is_number_unsigned()
                        ? v.get<std::uint64_t>() <= std::uint64_t{std::numeric_limits<std::int32_t>::max()}
                        : v.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                              v.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
  if (!fits) Fail(std::string(key) + ": " + v.dump() + " does not fit a 32-bit integer");
  return static_cast<std::int32_t>(v.get<std::int64_t>());
}

namespace {
std::optional<float> FiniteFloat(const json& v) {
  if (!v.is_number()) return std::nullopt;
  const double d = v.get<double>();
  // The range test must precede the cast: 1e39 is finite as a double but beyond float's maximum of
  // about 3.4e38, and converting it would be undefined behaviour.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(d);
}
}  // namespace

float ContentRow::Float(std::string_view key) const {
  const auto f = FiniteFloat(Field(key));
  if (!f) Fail(std::string(key) + ": must be a number");
  return *f;
}

bool ContentRow::Bool(std::string_view key) const {
  const json& v = Field(key);
  if (!v.is_boolean()) Fail(std::string(key) + ": must be true or false");
  return v.get<bool>();
}

std::vector<float> ContentRow::FloatArray(std::string_view key) const {
  std::vector<float> out;
  // An empty array gives an empty vector; one bad element fails the whole field.
  for (const auto& item : Array(key)) {
    const auto f = FiniteFloat(item);
    if (!f) Fail(std::string(key) + ": every element must be a number");
    out.push_back(*f);
  }
  return out;
}

// Only proves that the value is text; ParseEnum then matches it against the enum and refuses
// unknown names.
std::string ContentRow::EnumText(const json& v, std::string_view key, std::string_view enumName) const {
  if (!v.is_string()) Fail(std::string(key) + ": must be the name of an " + std::string(enumName) + " member");
  return v.get<std::string>();
}
