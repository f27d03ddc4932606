#pragma once
// One authored JSON file of the content folder, and typed reading of its rows with errors that name
// the file and the entry (ContentError). Keys that start with "_" are comments and are ignored;
// any other key a reader does not expect is an error, so a misspelt field never passes silently.
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/ContentError.h"
#include "game/content/EnumText.h"

class ContentFile {
 public:
  // The content folder every loader reads (ContentFolder::Get: $SF_CONTENT_DIR when set, else the
  // program's choice, else the build's own).
  static std::filesystem::path Folder();

  // Reads and parses `folder/fileName`. Throws ContentError when it is missing or not valid JSON,
  // or when its top level is not an object.
  static ContentFile Open(const std::filesystem::path& folder, std::string_view fileName);
  // Parses `text` as the file named `path` (errors name that path). Same checks as Open.
  static ContentFile Parse(std::string path, std::string_view text);

  const std::string& Path() const { return path_; }
  const nlohmann::json& Root() const { return root_; }

  // The top-level array `key` (an error when absent or not an array; it may be empty).
  const nlohmann::json& Array(std::string_view key) const;
  // Fails on top-level keys outside `allowed`.
  void CheckKeys(const std::vector<std::string_view>& allowed) const;

  [[noreturn]] void Fail(std::string_view entry, std::string_view problem) const;

 private:
  ContentFile(std::string path, nlohmann::json root) : path_(std::move(path)), root_(std::move(root)) {}
  std::string path_;
  nlohmann::json root_;
};

// One object of a content array: "weapons[3]", and once its key is known "weapons[3] (STICK_01)".
class ContentRow {
 public:
  ContentRow(const ContentFile& file, const nlohmann::json& value, std::string entry);

  const std::string& Entry() const { return entry_; }
  // Adds the row's key to the entry name used by later errors.
  void SetKeyName(std::string_view key) { entry_ += " (" + std::string(key) + ")"; }

  void CheckKeys(const std::vector<std::string_view>& allowed) const;
  // Whether the row has the field `key` (for optional fields).
  bool Has(std::string_view key) const { return value_.contains(key); }

  std::string String(std::string_view key) const;
  // A picture name: a string, or null / "" for no picture.
  std::string Sprite(std::string_view key) const;
  std::int32_t Int32(std::string_view key) const;
  float Float(std::string_view key) const;
  bool Bool(std::string_view key) const;
  std::vector<float> FloatArray(std::string_view key) const;
  // The raw array `key`, for rows nested in a row.
  const nlohmann::json& Array(std::string_view key) const;
  // The raw object `key`, for a group of fields nested in a row.
  const nlohmann::json& Object(std::string_view key) const;

  // A member of E by its exact name. END (the member count) names no real member and is refused.
  template <NamedEnum E>
  E Enum(std::string_view key, std::string_view enumName) const {
    return ParseEnum<E>(Field(key), key, enumName);
  }
  template <NamedEnum E>
  std::vector<E> EnumArray(std::string_view key, std::string_view enumName) const {
    std::vector<E> out;
    for (const auto& item : Array(key)) out.push_back(ParseEnum<E>(item, key, enumName));
    return out;
  }

  [[noreturn]] void Fail(std::string_view problem) const { file_.Fail(entry_, problem); }

 private:
  const nlohmann::json& Field(std::string_view key) const;
  std::string EnumText(const nlohmann::json& v, std::string_view key, std::string_view enumName) const;

  template <NamedEnum E>
  E ParseEnum(const nlohmann::json& v, std::string_view key, std::string_view enumName) const {
    const std::string text = EnumText(v, key, enumName);
    const std::optional<E> parsed = text == "END" ? std::nullopt : Parse<E>(text);
    if (!parsed) Fail(std::string(key) + ": unknown " + std::string(enumName) + " member \"" + text + "\"");
    return *parsed;
  }

  const ContentFile& file_;
  const nlohmann::json& value_;
  std::string entry_;
};
