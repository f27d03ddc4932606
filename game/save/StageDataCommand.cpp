/*
 * Runs the stage data subcommand: parse the arguments, settle the key pair, read the input,
 * convert it in memory, then write the result. The key pair is process-wide state in myCrypt, so
 * the overrides must be applied before Encrypt or Decrypt runs. Output starts only after the whole
 * conversion has passed its checks, so a refused input leaves no partial result.
 */
#include "game/save/StageDataCommand.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "game/save/StageData.h"
#include "game/save/myCrypt.h"

namespace StageDataCommand {
namespace {

// Returns the exit code, so that a caller can report and leave in one statement.
int Refuse(const std::string& message) {
  std::cerr << "stormfang " << kName << ": " << message << "\n";
  return 2;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  // An empty file sets the fail bit of `ss`, not of `in`, so it comes back as empty text and not
  // as unreadable.
  std::ostringstream ss;
  ss << in.rdbuf();
  if (!in) return std::nullopt;
  return ss.str();
}

// Replaces `path` only once the whole text is written.
bool WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::path temp = path;
  // Appended to the full name (a.json becomes a.json.tmp), which keeps the temporary file in the
  // target's folder, where a rename needs no copy.
  temp += ".tmp";
  std::error_code ec;
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a full disk shows up in the check below.
    out.close();
    if (!out) {
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) std::filesystem::remove(temp, ec);
  return !ec;
}

}  // namespace

int Run(int argc, char** argv) {
  CLI::App app{"Writes and reads stage data files", std::string("stormfang ") + kName};
  std::string mode, key, iv;
  std::filesystem::path in, out;
  app.add_option("mode", mode, "encode or decode")->required()->check(CLI::IsMember({"encode", "decode"}));
  app.add_option("input", in, "file to read")->required();
  app.add_option("output", out, "file to write (decode: standard output when left out)");
  app.add_option("--key", key, "8-byte DES key (default: the stage data key setting)");
  app.add_option("--iv", iv, "8-byte initialisation vector (default: the key given, else the setting)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    // Asking for help is not an error: CLI11 prints the text and gives exit code 0.
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    return Refuse(e.what());
  }
  if (mode == "encode" && out.empty()) return Refuse("encode needs an output file");
  if (!key.empty() || !iv.empty()) {
    std::string why;
    // A lone --key also serves as the vector; a lone --iv keeps the key in use. If the settings
    // are unusable, Skey() is empty and a lone --iv is refused for its length.
    if (!myCrypt::SetKeys(key.empty() ? myCrypt::Skey() : key, iv.empty() ? (key.empty() ? myCrypt::Siv() : key) : iv,
                          &why))
      return Refuse(why);
  }

  const std::optional<std::string> text = ReadFile(in);
  if (!text) return Refuse(in.string() + " cannot be read");
  std::string why;
  std::string result;
  if (mode == "encode") {
    // The parsed record is dropped: the input text itself is encrypted, so its spacing and unknown
    // members survive.
    if (!StageData::FromJson(*text, &why)) return Refuse(in.string() + ": " + why);
    const std::optional<std::string> encrypted = myCrypt::Encrypt(*text, &why);
    if (!encrypted) return Refuse(why);
    result = *encrypted;
  } else {
    const std::optional<std::string> json = myCrypt::Decrypt(*text, &why);
    if (!json) return Refuse(in.string() + ": " + why);
    // Empty text is let through because SaveData writes it when there is no record.
    if (!json->empty() && !StageData::FromJson(*json, &why)) return Refuse(in.string() + ": " + why);
    result = *json;
  }
  if (out.empty()) {
    std::cout << result << std::flush;
    return std::cout ? 0 : Refuse("standard output cannot be written");
  }
  if (!WriteFile(out, result)) return Refuse(out.string() + " cannot be written");
  return 0;
}

}  // namespace StageDataCommand
