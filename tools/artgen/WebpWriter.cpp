/*
 * Encodes a page completely in memory before opening its file, so a picture that fails to encode
 * leaves an existing file as it was.
 */
#include "WebpWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace artgen {

void WriteWebp(const std::vector<unsigned char>& rgba, int w, int h, const std::filesystem::path& file,
               const WebpQuality& quality) {
  WebpPage page;
  try {
    page = EncodeWebpPage(rgba, w, h, quality);
  } catch (const std::exception& e) {
    // Adds the file name and turns the encoder's std::invalid_argument into the promised
    // std::runtime_error.
    throw std::runtime_error("cannot encode " + file.string() + ": " + e.what());
  }
  std::unique_ptr<FILE, int (*)(FILE*)> fp(std::fopen(file.c_str(), "wb"), &std::fclose);
  const bool written = fp && std::fwrite(page.bytes.data(), 1, page.bytes.size(), fp.get()) == page.bytes.size();
  if (!written) throw std::runtime_error("cannot write " + file.string() + ": " + std::strerror(errno));
}

}  // namespace artgen
