#include "script_file.h"

#include "host/startup.h"
#include "platform/source_lines.h"
#include "read_file.h"

namespace tarn::tool {

bool load_script(const std::string& path, std::string& text, std::string& why) {
  std::string bytes;
  return read_whole(path, script_file, bytes, why) && check_script(bytes, text, why);
}

bool check_script(std::string_view bytes, std::string& text, std::string& why) {
  // The runner's host window saves a script as the runner holds it: the text
  // and one zero byte behind it. That zero is the end; any other ends the
  // script early in the runner, so it is refused.
  if (bytes.ends_with('\0')) bytes.remove_suffix(1);
  if (const std::size_t zero = bytes.find('\0'); zero != std::string::npos) {
    why = "holds a zero byte at offset " + std::to_string(zero) + ", where the runner would end the script";
    return false;
  }
  text = platform::with_crlf_line_ends(bytes);
  if (text.size() > host::max_script_characters) {
    why = "has " + std::to_string(text.size()) + " characters with CR LF line ends; the runner holds " +
          std::to_string(host::max_script_characters);
    return false;
  }
  return true;
}

}  // namespace tarn::tool
