// The script a runner carries: its image, a 0x00, the script text, a 0x00.
#pragma once

#include <cstdint>
#include <string>

namespace tarn::platform {
class HostSystem;
}

namespace tarn::host {

struct Payload {
  enum class Status {
    unreadable,  // the file does not open, or is no Windows program
    missing,     // nothing behind the image
    loaded,
  };
  Status status = Status::unreadable;
  // Bytes behind the image, the separator counted; 0 or less when missing.
  std::int64_t length = 0;
  std::string text;  // the script text, cut as the runner's buffer cuts it
};

Payload read_payload(platform::HostSystem& host, const std::string& path);

}  // namespace tarn::host
