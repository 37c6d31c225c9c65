// The checker and the language server on any text: the input is a script,
// and its first bytes choose where in it the requests are made. Nothing may
// crash, hang or answer with an internal error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "check/language_server.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int line = data[0] % 40;
  const int character = data[1];
  const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
  tarn::check::LanguageServer server;
  server.handle({{"jsonrpc", "2.0"}, {"id", 0}, {"method", "initialize"}, {"params", nlohmann::json::object()}});
  const std::string uri = "file:///f.rvo";
  // Bytes that are no UTF-8 cannot travel in JSON; a client sends text.
  const std::string valid = nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  server.handle({{"jsonrpc", "2.0"},
                 {"method", "textDocument/didOpen"},
                 {"params", {{"textDocument", {{"uri", uri}, {"version", 1}, {"text", nlohmann::json::parse(valid)}}}}}});
  const char* methods[] = {"textDocument/hover",      "textDocument/completion",       "textDocument/signatureHelp",
                           "textDocument/definition", "textDocument/references",       "textDocument/prepareRename",
                           "textDocument/documentSymbol", "textDocument/semanticTokens/full"};
  int id = 1;
  for (const char* m : methods) {
    nlohmann::json params = {{"textDocument", {{"uri", uri}}}, {"position", {{"line", line}, {"character", character}}}};
    const auto replies = server.handle({{"jsonrpc", "2.0"}, {"id", ++id}, {"method", m}, {"params", params}});
    for (const auto& r : replies) {
      if (r.contains("error") && r["error"]["code"] == -32603) std::abort();
    }
  }
  return 0;
}
