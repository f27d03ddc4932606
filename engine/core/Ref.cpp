/*
 * Turns a mangled type name into a readable one and throws the null-dereference error.
 */
#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>

namespace eng::detail {

void ThrowNullRef(const char* type) {
  int status = 0;
  char* readable = abi::__cxa_demangle(type, nullptr, nullptr, &status);
  // Falls back to the raw name when demangling fails.
  const std::string name = status == 0 && readable ? readable : type;
  std::free(readable);  // NOLINT(cppcoreguidelines-no-malloc): __cxa_demangle allocates with malloc
  throw NullRefError("dereferenced a Ref<" + name + "> that is null (destroyed or never set)");
}

}  // namespace eng::detail
