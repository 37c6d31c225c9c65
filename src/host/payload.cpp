#include "host/payload.h"

#include <algorithm>

#include "host/pe_image.h"
#include "host/startup.h"
#include "platform/host_system.h"

namespace tarn::host {

// The runner knows its image size from its own headers, so every build finds
// the script one byte after its own end.
Payload read_payload(platform::HostSystem& host, const std::string& path) {
  Payload p;
  const platform::FileHandle file = host.open_file_for_reading(path);
  if (file == platform::no_file) return p;
  const PeImage image = read_pe_image([&](std::int64_t offset, std::size_t length, std::string& out) {
    return host.read_file_at(file, offset, length, out);
  });
  const std::int64_t size = host.file_size(file);
  if (image.executable && size >= 0) {
    // A signed program's certificate table follows the payload.
    const std::int64_t end = image.certificate_at > 0 ? std::min(size, image.certificate_at) : size;
    p.length = end - image.image_size;
    if (p.length <= 0) {
      p.status = Payload::Status::missing;
    } else {
      std::string bytes;
      // The script buffer holds no more than this; the rest is never looked at.
      const std::int64_t wanted = std::min<std::int64_t>(p.length, max_script_characters + 1);
      host.read_file_at(file, image.image_size + 1, static_cast<std::size_t>(wanted), bytes);
      p.text = script_text(bytes);
      p.status = Payload::Status::loaded;
    }
  }
  host.close_file(file);
  return p;
}

}  // namespace tarn::host
