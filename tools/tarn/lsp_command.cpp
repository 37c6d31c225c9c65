#include "lsp_command.h"

#include <istream>
#include <ostream>
#include <string>

#include "check/language_server.h"

namespace tarn::tool {

namespace {

// A message larger than any script's text can make is refused unread.
constexpr std::size_t largest_message = 16 * 1024 * 1024;

// The header block up to its empty line; false at the end of input.
bool read_headers(std::istream& in, std::size_t& length, bool& too_large) {
  length = 0;
  too_large = false;
  bool any = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) {
      if (any) return true;
      continue;  // blank lines between messages
    }
    any = true;
    constexpr std::string_view name = "content-length:";
    if (line.size() > name.size()) {
      std::string lower = line.substr(0, name.size());
      for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
      if (lower == name) {
        try {
          const unsigned long long n = std::stoull(line.substr(name.size()));
          too_large = n > largest_message;
          length = too_large ? 0 : static_cast<std::size_t>(n);
        } catch (const std::exception&) {
          length = 0;
        }
      }
    }
  }
  return false;
}

void send(std::ostream& out, const nlohmann::json& message) {
  const std::string body = message.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  out << "Content-Length: " << body.size() << "\r\n\r\n" << body;
  out.flush();
}

}  // namespace

int lsp_command(std::istream& in, std::ostream& out) {
  check::LanguageServer server;
  std::size_t length = 0;
  bool too_large = false;
  std::string body;
  while (read_headers(in, length, too_large)) {
    if (too_large) {
      send(out, check::LanguageServer::parse_error());
      return 1;  // its bytes cannot be skipped safely: the stream is lost
    }
    body.resize(length);
    in.read(body.data(), static_cast<std::streamsize>(length));
    if (static_cast<std::size_t>(in.gcount()) != length) break;
    const nlohmann::json message = nlohmann::json::parse(body, nullptr, false);
    if (message.is_discarded()) {
      send(out, check::LanguageServer::parse_error());
      continue;
    }
    for (const nlohmann::json& reply : server.handle(message)) send(out, reply);
    if (server.exited()) return server.exit_status();
  }
  return 1;  // the input ended without exit
}

}  // namespace tarn::tool
