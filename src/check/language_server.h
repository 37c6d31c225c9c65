// The language server's protocol state and answers (LSP 3.17): one message
// in, the messages to send back out. Framing on standard input and output is
// the tool's; this class never blocks and never throws to its caller.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "check/analysis.h"

namespace tarn::check {

class LanguageServer {
 public:
  // The replies and notifications a message gives, in the order to send them.
  std::vector<nlohmann::json> handle(const nlohmann::json& message);
  // The reply to a message that is no JSON at all.
  static nlohmann::json parse_error();
  // Set once "exit" arrived: the process ends, 0 after a shutdown.
  bool exited() const { return exited_; }
  int exit_status() const { return shut_down_ ? 0 : 1; }

 private:
  struct Document {
    std::string text;
    int version = 0;
    std::unique_ptr<Analysis> analysis;  // made when first asked for
  };

  nlohmann::json request(const std::string& method, const nlohmann::json& params);
  void notification(const std::string& method, const nlohmann::json& params, std::vector<nlohmann::json>& out);
  Document* document(const nlohmann::json& params);
  const Analysis& analysis_of(Document& d);
  nlohmann::json diagnostics(const std::string& uri, Document& d);

  nlohmann::json initialize(const nlohmann::json& params);
  nlohmann::json hover(Document& d, int line, int column);
  nlohmann::json completion(Document& d, int line, int column);
  nlohmann::json signature_help(Document& d, int line, int column);
  nlohmann::json definition(Document& d, const std::string& uri, int line, int column);
  nlohmann::json references(Document& d, const std::string& uri, int line, int column, bool declarations);
  nlohmann::json prepare_rename(Document& d, int line, int column);
  nlohmann::json rename(Document& d, const std::string& uri, int line, int column, const std::string& name);
  nlohmann::json symbols(Document& d);
  nlohmann::json semantic_tokens(Document& d);

  // Positions: the client's units (UTF-16 unless it chose UTF-8) and ours,
  // bytes of the line.
  int to_bytes(const Analysis& a, int line, int character) const;
  int to_client(const Analysis& a, int line, int byte_column) const;
  nlohmann::json range(const Analysis& a, int line, int column, int length) const;
  std::size_t offset_of(const std::string& text, const nlohmann::json& position) const;

  std::map<std::string, Document> documents_;
  bool initialized_ = false;
  bool shut_down_ = false;
  bool exited_ = false;
  bool utf8_ = false;
};

}  // namespace tarn::check
