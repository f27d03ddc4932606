#pragma once
// Thrown when an authored content file cannot be used. The message is one line that names the file,
// the entry and the problem, e.g.
//   content/weapons.json: weapons[3] (STICK_01): unknown ESkill member "SPELL"
// The program prints it and exits with code 2.
#include <stdexcept>
#include <string>
#include <string_view>

class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A name as error messages quote it: "SPELL".
inline std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }
