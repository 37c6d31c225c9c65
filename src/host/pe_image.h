// The image of a Windows executable: where its own bytes end, so that a
// script appended behind them can be found.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tarn::host {

// Reads up to length bytes at offset into out; false when nothing was read.
using ByteReader = std::function<bool(std::int64_t offset, std::size_t length, std::string& out)>;

struct PeImage {
  bool executable = false;  // a Windows program (not a library)
  std::string why_not;      // when it is not
  // The end of its headers, sections and symbol table, and of a
  // certificate table that follows them directly: where a payload begins.
  std::int64_t image_size = 0;
  // A certificate table further on, behind a payload, as signing a built
  // program appends it: where the payload ends. 0 for none.
  std::int64_t certificate_at = 0;
};

PeImage read_pe_image(const ByteReader& read);

}  // namespace tarn::host
