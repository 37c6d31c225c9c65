/*
 * Answers the messages of a Language Server Protocol client about scripts that the client has
 * open. handle() sorts each message into a notification, which may change the stored documents and
 * send diagnostics, or a request, which gets one reply. Each document keeps its text and an
 * analysis that is made on first need and dropped when the text changes. Columns inside are bytes
 * of a line: request() converts the client's position once on the way in, and range() converts
 * back on the way out. The initialize request settles the client's unit of counting and has to
 * precede the other requests.
 */
#include "check/language_server.h"

#include <algorithm>

#include "check/word_sets.h"
#include "engine/line_source.h"

namespace tarn::check {

using nlohmann::json;

namespace {

// JSON-RPC and LSP error codes.
constexpr int parse_error_code = -32700;
constexpr int invalid_request = -32600;
constexpr int method_not_found = -32601;
constexpr int invalid_params = -32602;
constexpr int internal_error = -32603;
constexpr int server_not_initialized = -32002;
// Meant for a request that is well formed but cannot be carried out, such as renaming to a
// keyword; bad parameters have their own code.
constexpr int request_failed = -32803;

// The semantic token types, in the order of the legend (TokenType's order).
const std::vector<std::string> token_legend = {"keyword", "variable", "function", "string",
                                               "number",  "comment",  "operator", "event"};

// LSP's kinds of symbols and completion items that a script has.
constexpr int symbol_function = 12;
constexpr int symbol_event = 24;
constexpr int item_keyword = 14;
constexpr int item_variable = 6;
constexpr int item_function = 3;
constexpr int item_constant = 21;
constexpr int item_event = 23;

// The keyword is matched exactly, so a row has to hold it in upper case; hover() raises the
// script's word to upper case before asking.
struct BindingHelp {
  std::string_view keyword;
  std::string_view text;
};

constexpr BindingHelp binding_help[] = {
    {"SUBID", "SUBID id: runs on a click or notification of control id (100 to 999). Read after WAIT; any case; the last line for an id wins."},
    {"SUBMENUID", "SUBMENUID id: runs when menu item id (1 to 99) is picked. Read after WAIT; any case; the last line wins."},
    {"SUBTIMER", "SUBTIMER: runs on each tick of the script timer (TIMERON). Capitals only; the first line wins."},
    {"SUBONSIZE", "SUBONSIZE: runs when the window's size changes. Capitals only; the first line wins."},
    {"SUBVSCROLL", "SUBVSCROLL: runs on a vertical scroll event. Capitals only; the first line wins."},
    {"SUBHSCROLL", "SUBHSCROLL: runs on a horizontal scroll event. Capitals only; the first line wins."},
    {"SUBMOUSEMOVE", "SUBMOUSEMOVE: runs when the mouse moves over the window. Capitals only; the first line wins."},
    {"SUBMBLEFTDOWN", "SUBMBLEFTDOWN: runs when the left button is pressed over the window. Capitals only."},
    {"SUBMBLEFTUP", "SUBMBLEFTUP: runs when the left button is released. Capitals only."},
    {"SUBMBRIGHTDOWN", "SUBMBRIGHTDOWN: runs when the right button is pressed. Capitals only."},
    {"SUBMBRIGHTUP", "SUBMBRIGHTUP: runs when the right button is released. Capitals only."},
    {"SUBKEYDOWN", "SUBKEYDOWN <KEY>: runs when the key is pressed while the window has the focus. Any case; the last line wins."},
};

// A keyword without a row gives an empty text, which hover() treats as no help and completion() as
// an item without detail.
std::string_view binding_text(std::string_view keyword) {
  for (const BindingHelp& b : binding_help) {
    if (b.keyword == keyword) return b.text;
  }
  return {};
}

// The word a column is in (or touches at its end), or -1.
int word_at(const ScriptLine& l, int column) {
  // Empty words, which two blanks in a row produce, are skipped as matches but still counted, so
  // the result is the runner's word number. The end is inclusive: "WIN" at column 0 matches
  // columns 0 to 3, so a cursor right behind a word still finds it.
  for (std::size_t k = 0; k < l.words.size(); ++k) {
    const Word& w = l.words[k];
    if (!w.text.empty() && column >= w.column && column <= w.column + static_cast<int>(w.text.size())) {
      return static_cast<int>(k);
    }
  }
  return -1;
}

// The word being typed at a column: its number as the runner counts words,
// and the part of it before the column.
struct Typed {
  std::size_t word = 0;
  std::string_view fragment;
};

// Looks only at the text before the cursor, so words behind it do not change the count. With the
// cursor at the end of "GOSUB dr" the word is 1 and the fragment "dr".
Typed typed_at(const ScriptLine& l, int column) {
  // The column is raised to 0 before the cast, since a negative number would turn into a huge
  // unsigned one, and then cut to the line's length, as substr throws past the end.
  const std::string_view before = l.raw.substr(0, std::min<std::size_t>(static_cast<std::size_t>(std::max(column, 0)), l.raw.size()));
  std::size_t b = 0;
  while (b < before.size() && (before[b] == ' ' || before[b] == '\t')) ++b;
  const std::vector<Word> fields = split_fields(before.substr(b), static_cast<int>(b));
  Typed t;
  // Needs at least one field from split_fields, for an empty text too, because the subtraction is
  // unsigned.
  t.word = fields.size() - 1;
  // Without any blank the fragment starts after leading tabs, at b; otherwise it starts right
  // after the last blank, so a cursor behind a blank has an empty fragment.
  const std::size_t last_blank = before.rfind(' ');
  t.fragment = last_blank == std::string_view::npos ? before.substr(b) : before.substr(last_blank + 1);
  return t;
}

// Where a line's statement starts: word 0, or the word after THEN.
std::size_t statement_start(const ScriptLine& l, std::size_t word) {
  // In "IF a = 1 THEN GOSUB x" THEN is word 4, so for word 6 the statement starts at word 5. Words
  // 0 to 4 belong to the IF itself and give 0, as does a line of another form.
  if (engine::upper_text(l.word(0)) != "IF" || engine::upper_text(l.word(4)) != "THEN" || word < 5) return 0;
  // Extra blanks after THEN make empty words, which are passed over. The walk stops at the word
  // asked about, so the start never lies behind it.
  std::size_t s = 5;
  while (s < l.words.size() && l.word(s).empty() && s < word) ++s;
  return s;
}

// Walks optional groups depth first, which keeps the order in which the syntax is written; the
// group's own token is left out and its members stand in its place. The pointers refer to the
// caller's tokens, which must outlive the result.
void flatten(const std::vector<SyntaxToken>& tokens, std::vector<const SyntaxToken*>& out) {
  for (const SyntaxToken& t : tokens) {
    if (t.optional) {
      flatten(t.group, out);
    } else {
      out.push_back(&t);
    }
  }
}

json error_reply(const json& id, int code, const std::string& message) {
  return {{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}};
}

// The name must stay one word of the script: a blank, tab, line break or quote would split or end
// it. Just the first character is held to letters, @ and _, so "a.1" passes and "1a" does not. The
// limit of 250 counts bytes.
bool valid_name(const std::string& name) {
  if (name.empty() || name.size() > 250) return false;
  if (name.find_first_of(" \t\r\n\"") != std::string::npos) return false;
  const char c = name.front();
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '@' || c == '_';
}

}  // namespace

// The id is null because none could be read from the message, which is what JSON-RPC asks for in
// this case.
json LanguageServer::parse_error() { return error_reply(nullptr, parse_error_code, "the message is no JSON"); }

// Returns the messages to send, in order; an empty list means that nothing is to be sent.
// Notifications pass before both state checks below, so "exit" still gets through after
// "shutdown".
std::vector<json> LanguageServer::handle(const json& message) {
  std::vector<json> out;
  if (!message.is_object() || !message.contains("method") || !message["method"].is_string()) {
    // A reply from the client (we send no requests) or a malformed message.
    if (message.is_object() && message.contains("id") && !message.contains("result") && !message.contains("error")) {
      out.push_back(error_reply(message["id"], invalid_request, "a request needs a method"));
    }
    return out;
  }
  const std::string method = message["method"];
  const json params = message.value("params", json::object());
  // The presence of an id is what makes a message a request and obliges the server to reply.
  const bool is_request = message.contains("id");
  if (!is_request) {
    try {
      notification(method, params, out);
    } catch (const std::exception&) {
      // A notification has no reply; a bad one is dropped.
    }
    return out;
  }
  const json id = message["id"];
  if (!initialized_ && method != "initialize") {
    out.push_back(error_reply(id, server_not_initialized, "initialize first"));
    return out;
  }
  if (shut_down_) {
    out.push_back(error_reply(id, invalid_request, "the server is shut down"));
    return out;
  }
  try {
    json result = request(method, params);
    // request() returns a plain result, so it marks a failure with the key "__error", which is
    // unpacked here into a proper error reply. A null result is no failure: it is sent as the
    // answer "nothing here".
    if (result.is_object() && result.contains("__error")) {
      out.push_back(error_reply(id, result["__error"]["code"], result["__error"]["message"]));
    } else {
      out.push_back({{"jsonrpc", "2.0"}, {"id", id}, {"result", result}});
    }
  } catch (const json::exception& e) {
    // Missing fields and wrong types throw from the JSON library and end up here. This handler has
    // to stand before the general one, since json::exception is itself a std::exception.
    out.push_back(error_reply(id, invalid_params, std::string("bad parameters: ") + e.what()));
  } catch (const std::exception& e) {
    out.push_back(error_reply(id, internal_error, e.what()));
  }
  return out;
}

// A position of the client in a text: its line, and its units in that line.
std::size_t LanguageServer::offset_of(const std::string& text, const json& position) const {
  // Works on the raw text, not on an analysis, because during a change the text is already newer
  // than the last analysis. A line past the end gives the text's size, and a character past the
  // line's end stops at its line break.
  const int line = position.at("line");
  const int character = position.at("character");
  std::size_t at = 0;
  for (int l = 0; l < line && at < text.size(); ++l) {
    const std::size_t end = text.find_first_of("\r\n", at);
    if (end == std::string::npos) return text.size();
    at = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  int units = 0;
  while (at < text.size() && units < character && text[at] != '\r' && text[at] != '\n') {
    const auto c = static_cast<unsigned char>(text[at]);
    // The first byte of a UTF-8 sequence tells its length; a stray continuation byte counts as
    // one, so the walk moves on even through text that is no valid UTF-8.
    const std::size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    // In UTF-8 units a character counts its bytes; in UTF-16 it counts 1, or 2 for a four-byte
    // sequence, which needs a surrogate pair. An "é" is thus 2 units or 1.
    units += utf8_ ? static_cast<int>(n) : n == 4 ? 2 : 1;
    // A sequence cut off by the end of the text must not carry the offset past it.
    at = std::min(text.size(), at + n);
  }
  return at;
}

// Searches without creating an entry, so asking about a document that is not open gives null and
// leaves the table alone. A missing textDocument or uri throws, which handle() answers as bad
// parameters.
LanguageServer::Document* LanguageServer::document(const json& params) {
  const std::string uri = params.at("textDocument").at("uri");
  auto it = documents_.find(uri);
  return it == documents_.end() ? nullptr : &it->second;
}

// Analyses on the first question after a change and reuses the result until then. The reference
// lasts until the document's analysis is reset, and code that changes d.text has to reset it, or
// answers would describe the old text.
const Analysis& LanguageServer::analysis_of(Document& d) {
  if (!d.analysis) d.analysis = std::make_unique<Analysis>(analyse(d.text));
  return *d.analysis;
}

// Methods not named here fall through without effect, since a notification has no reply that could
// carry an error.
void LanguageServer::notification(const std::string& method, const json& params, std::vector<json>& out) {
  if (method == "exit") {
    exited_ = true;
    return;
  }
  if (method == "textDocument/didOpen") {
    const json& td = params.at("textDocument");
    const std::string uri = td.at("uri");
    // Opening a uri that is already open reuses its entry and overwrites text and version.
    Document& d = documents_[uri];
    d.text = td.at("text");
    d.version = td.value("version", 0);
    // Has to come before diagnostics(), which would otherwise take the findings of the previous
    // text from the stored analysis.
    d.analysis.reset();
    out.push_back(diagnostics(uri, d));
  } else if (method == "textDocument/didChange") {
    const std::string uri = params.at("textDocument").at("uri");
    auto it = documents_.find(uri);
    if (it == documents_.end()) return;
    Document& d = it->second;
    // The server asks for whole texts; a client that sends ranges anyway
    // has them applied, in order.
    for (const json& change : params.at("contentChanges")) {
      const std::string text = change.at("text");
      // A change without a range replaces the whole text, and with it the effect of the changes
      // before it in the list.
      if (!change.contains("range")) {
        d.text = text;
        continue;
      }
      // Both offsets are taken in the text as the previous change left it, as the protocol defines
      // them. Replacing characters 1 to 2 of "abc" by "X" gives "aXc".
      const std::size_t from = offset_of(d.text, change["range"].at("start"));
      // A range whose end lies before its start becomes an insertion at the start; the unsigned
      // length below would otherwise wrap around.
      const std::size_t to = std::max(from, offset_of(d.text, change["range"].at("end")));
      d.text.replace(from, to - from, text);
    }
    d.version = params["textDocument"].value("version", d.version);
    d.analysis.reset();
    out.push_back(diagnostics(uri, d));
  } else if (method == "textDocument/didClose") {
    const std::string uri = params.at("textDocument").at("uri");
    documents_.erase(uri);
    // The client shows the last list it was sent for a uri until another arrives, so an empty one
    // clears the findings of the closed script.
    out.push_back({{"jsonrpc", "2.0"},
                   {"method", "textDocument/publishDiagnostics"},
                   {"params", {{"uri", uri}, {"diagnostics", json::array()}}}});
  }
}

// Publishes the full list each time, an empty one too, because it replaces the client's earlier
// list. The protocol's numbers are 1 for an error and 2 for a warning.
json LanguageServer::diagnostics(const std::string& uri, Document& d) {
  const Analysis& a = analysis_of(d);
  json list = json::array();
  for (const Finding& f : a.findings) {
    list.push_back({{"range", range(a, f.line, f.column, f.length)},
                    {"severity", f.severity == Severity::error ? 1 : 2},
                    {"code", f.code},
                    {"source", "tarn"},
                    {"message", f.message}});
  }
  return {{"jsonrpc", "2.0"},
          {"method", "textDocument/publishDiagnostics"},
          {"params", {{"uri", uri}, {"version", d.version}, {"diagnostics", list}}}};
}

json LanguageServer::request(const std::string& method, const json& params) {
  if (method == "initialize") return initialize(params);
  if (method == "shutdown") {
    shut_down_ = true;
    return nullptr;
  }
  const bool positional = method == "textDocument/hover" || method == "textDocument/completion" ||
                          method == "textDocument/signatureHelp" || method == "textDocument/definition" ||
                          method == "textDocument/references" || method == "textDocument/rename" ||
                          method == "textDocument/prepareRename";
  const bool whole = method == "textDocument/documentSymbol" || method == "textDocument/semanticTokens/full";
  // Unknown methods are refused before the document is looked up, so they are reported as unknown
  // even if their parameters name no document.
  if (!positional && !whole) return {{"__error", {{"code", method_not_found}, {"message", "unknown method " + method}}}};
  Document* d = document(params);
  if (!d) return nullptr;
  if (method == "textDocument/documentSymbol") return symbols(*d);
  if (method == "textDocument/semanticTokens/full") return semantic_tokens(*d);
  // The two requests about a whole document are answered above this point because they carry no
  // position, and reading one would throw.
  const Analysis& a = analysis_of(*d);
  const std::string uri = params["textDocument"]["uri"];
  const int line = params.at("position").at("line");
  const int character = params["position"].at("character");
  // to_bytes() and the handlers index a.lines without a check of their own, so a line out of range
  // must be turned away here.
  if (line < 0 || line >= static_cast<int>(a.lines.size())) return nullptr;
  // From here on the column is in bytes, the unit in which words, occurrences and tokens are
  // stored.
  const int column = to_bytes(a, line, character);
  if (method == "textDocument/hover") return hover(*d, line, column);
  if (method == "textDocument/completion") return completion(*d, line, column);
  if (method == "textDocument/signatureHelp") return signature_help(*d, line, column);
  if (method == "textDocument/definition") return definition(*d, uri, line, column);
  if (method == "textDocument/references") {
    const bool decl = params.contains("context") ? params["context"].value("includeDeclaration", true) : true;
    return references(*d, uri, line, column, decl);
  }
  if (method == "textDocument/prepareRename") return prepare_rename(*d, line, column);
  return rename(*d, uri, line, column, params.at("newName"));
}

json LanguageServer::initialize(const json& params) {
  initialized_ = true;
  // Each level that the client leaves out is replaced by an empty one, so a client that says
  // nothing about encodings ends with an empty list and gets UTF-16, the protocol's default.
  const json encodings = params.value("capabilities", json::object()).value("general", json::object()).value("positionEncodings", json::array());
  utf8_ = std::find(encodings.begin(), encodings.end(), "utf-8") != encodings.end();
  // The capabilities tell the client what it may ask, so a new method needs an entry here as well
  // as a case in request(). A "change" of 1 asks for whole texts. The token types are sent as a
  // list whose positions semantic_tokens() later uses as numbers.
  return {{"capabilities",
           {{"positionEncoding", utf8_ ? "utf-8" : "utf-16"},
            {"textDocumentSync", {{"openClose", true}, {"change", 1}}},
            {"hoverProvider", true},
            {"completionProvider", {{"triggerCharacters", {" ", "<"}}}},
            {"signatureHelpProvider", {{"triggerCharacters", {" "}}, {"retriggerCharacters", {" "}}}},
            {"definitionProvider", true},
            {"referencesProvider", true},
            {"renameProvider", {{"prepareProvider", true}}},
            {"documentSymbolProvider", true},
            {"semanticTokensProvider",
             {{"legend", {{"tokenTypes", token_legend}, {"tokenModifiers", json::array()}}}, {"full", true}}}}},
          {"serverInfo", {{"name", "tarn"}, {"version", "0.1"}}}};
}

// ----- positions

int LanguageServer::to_bytes(const Analysis& a, int line, int character) const {
  // The line must exist. In UTF-16 units, character 2 of "é = 1" is byte 3: "é" takes two bytes
  // but one unit, the blank one of each. A position inside a surrogate pair moves behind the
  // character.
  const std::string_view raw = a.lines[static_cast<std::size_t>(line)].raw;
  if (utf8_) return std::clamp(character, 0, static_cast<int>(raw.size()));
  int units = 0;
  std::size_t i = 0;
  while (i < raw.size() && units < character) {
    const auto c = static_cast<unsigned char>(raw[i]);
    const std::size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    units += n == 4 ? 2 : 1;
    i += n;
  }
  return static_cast<int>(std::min(i, raw.size()));
}

int LanguageServer::to_client(const Analysis& a, int line, int byte_column) const {
  // The reverse of to_bytes(): walks the line up to the byte column and counts the client's units.
  // For a line that does not exist there are no characters to count, and the column is returned as
  // it came.
  if (line < 0 || line >= static_cast<int>(a.lines.size())) return byte_column;
  const std::string_view raw = a.lines[static_cast<std::size_t>(line)].raw;
  if (utf8_) return byte_column;
  int units = 0;
  for (std::size_t i = 0; i < raw.size() && i < static_cast<std::size_t>(byte_column);) {
    const auto c = static_cast<unsigned char>(raw[i]);
    const std::size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    units += n == 4 ? 2 : 1;
    i += n;
  }
  // Columns past the line's end count one unit for each byte beyond it, so such a range keeps its
  // length. "é = 1" has 6 bytes and 5 units, so byte column 8 becomes 5 + 2 = 7.
  return units + std::max(0, byte_column - static_cast<int>(raw.size()));
}

// Start and end are converted separately, because a length in bytes is not a length in the
// client's units once the span holds a character beyond ASCII. A negative length gives an empty
// range, and both ends stay on one line.
json LanguageServer::range(const Analysis& a, int line, int column, int length) const {
  return {{"start", {{"line", line}, {"character", to_client(a, line, column)}}},
          {"end", {{"line", line}, {"character", to_client(a, line, column + std::max(length, 0))}}}};
}

// ----- hover

json LanguageServer::hover(Document& d, int line, int column) {
  // Tries its sources from the most to the least specific: the variable or subroutine named here,
  // the help for the statement or binding word, then the role of an argument. Each later source is
  // asked only while the text is still empty, so an undeclared name can still be explained by its
  // place in the statement.
  const Analysis& a = analysis_of(d);
  const ScriptLine& l = a.lines[static_cast<std::size_t>(line)];
  const int k = word_at(l, column);
  if (k < 0) return nullptr;
  const Word& w = l.words[static_cast<std::size_t>(k)];
  std::string text;
  if (const Occurrence* o = a.occurrence_at(line, column); o && o->kind == SymbolKind::variable) {
    if (const Declaration* decl = a.find_variable(o->name)) {
      text = "**" + decl->name + "**: " + std::string(kind_name(decl->kind)) + " variable" +
             (decl->array_count >= 0 ? " array of " + std::to_string(decl->array_count) + " elements" : "") +
             ", declared at line " + std::to_string(decl->line + 1) + "\n\n```tarn\n" +
             std::string(a.lines[static_cast<std::size_t>(decl->line)].cleaned) + "\n```";
    }
  } else if (o && o->kind == SymbolKind::label) {
    if (const Label* lab = a.find_label(o->name)) {
      text = "**" + lab->name + "**: subroutine at line " + std::to_string(lab->line + 1) + " (GOSUB " + lab->name + ")";
    }
  }
  const std::size_t start = statement_start(l, static_cast<std::size_t>(k));
  // Help for a keyword is shown just on the word that starts the statement, including the one
  // after THEN; the same word as an argument is treated as an argument.
  if (text.empty() && static_cast<std::size_t>(k) == start) {
    if (const engine::StatementRow* row = engine::find_statement(w.text)) {
      text = "```tarn\n" + std::string(row->syntax) + "\n```\n" + std::string(row->summary) +
             (row->guard == engine::Guard::window ? "\n\nNeeds the script window: WIN must have run." : "");
    } else if (const std::string_view b = binding_text(engine::upper_text(w.text)); !b.empty()) {
      text = std::string(b);
    }
  }
  if (text.empty()) {
    // Arguments are counted from the word after the keyword, hence start + 1; after THEN that is
    // word 6 when the keyword is word 5.
    if (const engine::StatementRow* row = engine::find_statement(l.word(start))) {
      if (const SyntaxToken* t = token_for_word(syntax_of(*row), l, static_cast<std::size_t>(k), start + 1)) {
        text = std::string("`").append(t->notation).append("` of `").append(row->syntax).append("`");
      }
    }
  }
  if (text.empty()) return nullptr;
  return {{"contents", {{"kind", "markdown"}, {"value", text}}},
          {"range", range(a, line, w.column, static_cast<int>(w.text.size()))}};
}

// ----- completion

json LanguageServer::completion(Document& d, int line, int column) {
  const Analysis& a = analysis_of(d);
  const ScriptLine& l = a.lines[static_cast<std::size_t>(line)];
  // Decides by word number alone which list fits; the client is left to narrow it by the letters
  // typed, so the list is complete at once.
  const Typed t = typed_at(l, column);
  json items = json::array();
  const auto add = [&](std::string_view label, int kind, std::string_view detail = {}) {
    json item = {{"label", label}, {"kind", kind}};
    if (!detail.empty()) item["detail"] = detail;
    items.push_back(std::move(item));
  };
  // Offers the declared names whose kind passes the given test. A name declared more than once is
  // listed once, with the kind of its first declaration that passes.
  const auto variables = [&](auto wanted) {
    std::vector<std::string> seen;
    for (const Declaration& decl : a.declarations) {
      if (!wanted(decl.kind) || std::find(seen.begin(), seen.end(), decl.name) != seen.end()) continue;
      seen.push_back(decl.name);
      add(decl.name, item_variable, std::string(kind_name(decl.kind)) + " variable");
    }
  };
  const std::size_t start = statement_start(l, t.word);
  if (t.word == start) {
    for (const engine::StatementRow& row : engine::statement_rows()) {
      if (row.keyword != "'") add(row.keyword, item_keyword, row.syntax);
    }
    // Event lines, SUB and variable names are added only at the start of a line; behind THEN the
    // list holds just the statements.
    if (t.word == 0) {
      for (std::string_view b : binding_keywords()) add(b, item_event, binding_text(b));
      add("SUB", item_keyword, "SUB name: a subroutine that GOSUB name calls, ended by RETURN");
      variables([](VarKind) { return true; });
    }
    return {{"isIncomplete", false}, {"items", items}};
  }
  const std::string first = engine::upper_text(l.word(0));
  // Handled before the statement lookup because the key belongs to a binding line, whose word
  // comes from the list of keys and not from a statement's syntax.
  if (t.word == 1 && first == "SUBKEYDOWN") {
    for (std::string_view k : key_words()) add(k, item_constant);
    return {{"isIncomplete", false}, {"items", items}};
  }
  const engine::StatementRow* row = engine::find_statement(l.word(start));
  // A line that starts with no known statement, such as one that begins with a variable's name,
  // gets all variables.
  if (!row) {
    variables([](VarKind) { return true; });
    return {{"isIncomplete", false}, {"items", items}};
  }
  const SyntaxToken* token = token_for_word(syntax_of(*row), l, t.word, start + 1);
  // A word that the syntax has no token for is treated as an expression. This also means that the
  // literal case below is reached only with a token, which it dereferences.
  const ArgKind kind = token ? token->kind : ArgKind::expr;
  switch (kind) {
    case ArgKind::literal: add(token->name, item_keyword); break;
    case ArgKind::style:
    case ArgKind::imagekind:
    case ArgKind::openmode:
    case ArgKind::fontflag:
      // For WCONTROL the styles depend on the kind of control, which is the first word after the
      // keyword; other statements pass an empty kind.
      for (std::string_view s : style_words(row->keyword, row->keyword == "WCONTROL" ? l.word(start + 1) : std::string_view()))
        add(s, item_constant);
      break;
    case ArgKind::kind:
      for (std::string_view s : control_kind_words()) add(s, item_constant);
      break;
    case ArgKind::key:
      for (std::string_view s : key_words()) add(s, item_constant);
      break;
    case ArgKind::label:
      for (const Label& lab : a.labels) add(lab.name, item_function, "subroutine at line " + std::to_string(lab.line + 1));
      break;
    // The kinds differ in how wide they are: this one takes number and integer variables, while
    // numvar and intvar take one of them each. In the same way strvar includes long strings and
    // lstrvar takes nothing else.
    case ArgKind::number:
      variables([](VarKind k) { return k == VarKind::number || k == VarKind::integer; });
      break;
    case ArgKind::numvar: variables([](VarKind k) { return k == VarKind::number; }); break;
    case ArgKind::intvar: variables([](VarKind k) { return k == VarKind::integer; }); break;
    case ArgKind::strvar:
      variables([](VarKind k) { return k == VarKind::string || k == VarKind::long_string; });
      break;
    case ArgKind::lstrvar: variables([](VarKind k) { return k == VarKind::long_string; }); break;
    case ArgKind::filevar: variables([](VarKind k) { return k == VarKind::file; }); break;
    // Here the script's writer supplies a new name or a free word, so there is nothing to offer.
    case ArgKind::newvar:
    case ArgKind::word: break;
    default:
      variables([](VarKind) { return true; });
      // Functions make sense only inside an expression; the other kinds that end up here get the
      // variables alone.
      if (kind == ArgKind::expr) {
        for (std::string_view f : function_names()) add(f, item_function);
      }
  }
  return {{"isIncomplete", false}, {"items", items}};
}

// ----- signature help

json LanguageServer::signature_help(Document& d, int line, int column) {
  const Analysis& a = analysis_of(d);
  const ScriptLine& l = a.lines[static_cast<std::size_t>(line)];
  const Typed t = typed_at(l, column);
  const std::size_t start = statement_start(l, t.word);
  const engine::StatementRow* row = engine::find_statement(l.word(start));
  // While the keyword itself is being typed there is no argument to point at, so help begins with
  // the word after it.
  if (!row || t.word == start) return nullptr;
  const Syntax& s = syntax_of(*row);
  std::vector<const SyntaxToken*> flat;
  flatten(s.tokens, flat);
  json parameters = json::array();
  // Labels are given as offset pairs into the signature's label, the end exclusive: a notation of
  // 5 characters at offset 4 gives 4 and 9. This holds only while the label is the same syntax
  // text that the offsets were taken from.
  for (const SyntaxToken* p : flat) {
    parameters.push_back({{"label", {p->offset, p->offset + p->notation.size()}}});
  }
  const SyntaxToken* current = token_for_word(s, l, t.word, start + 1);
  // Compares addresses, not contents, so two parameters written alike stay distinct. It works
  // because flat and current both point into the same Syntax; a null current is not found and
  // leads to the null below.
  const auto at = std::find(flat.begin(), flat.end(), current);
  json signature = {{"label", row->syntax}, {"documentation", row->summary}, {"parameters", parameters}};
  json help = {{"signatures", {signature}}, {"activeSignature", 0}};
  if (at != flat.end()) {
    help["activeParameter"] = at - flat.begin();
  } else {
    help["activeParameter"] = nullptr;
  }
  return help;
}

// ----- definitions, references, rename

namespace {

// The lines that make what a binding binds: the control or menu item of its id.
std::vector<std::pair<int, int>> bound_makers(const Analysis& a, const Occurrence& o) {
  // A binding's name holds its event and id with one blank between them. For "SUBID 105" the id is
  // "105", and the result is each WCONTROL line with that text as word 7; for SUBMENUID it is
  // ADDMENUITEM and word 2. Ids are compared as text. Other events have no such line and give an
  // empty list.
  std::vector<std::pair<int, int>> out;
  const bool control = o.name.starts_with("SUBID ");
  const bool menu = o.name.starts_with("SUBMENUID ");
  if (!control && !menu) return out;
  const std::string id = o.name.substr(o.name.find(' ') + 1);
  for (std::size_t i = 0; i < a.lines.size(); ++i) {
    const ScriptLine& l = a.lines[i];
    const std::string w0 = engine::upper_text(l.word(0));
    const std::size_t k = control ? 7 : 2;
    if ((control && w0 == "WCONTROL") || (menu && w0 == "ADDMENUITEM")) {
      if (l.word(k) == id) out.emplace_back(static_cast<int>(i), l.column_of(k));
    }
  }
  return out;
}

}  // namespace

json LanguageServer::definition(Document& d, const std::string& uri, int line, int column) {
  const Analysis& a = analysis_of(d);
  const Occurrence* o = a.occurrence_at(line, column);
  // No name at the place gives null, while a name without a definition gives an empty list.
  if (!o) return nullptr;
  json out = json::array();
  const auto at = [&](int l, int c, int n) { out.push_back({{"uri", uri}, {"range", range(a, l, c, n)}}); };
  if (o->kind == SymbolKind::variable) {
    // Lists the declarations of the name one by one, so a variable declared twice offers both
    // places; a subroutine has the single line that find_label() gives.
    for (const Declaration& decl : a.declarations) {
      if (decl.name == o->name) at(decl.line, decl.column, static_cast<int>(decl.name.size()));
    }
  } else if (o->kind == SymbolKind::label) {
    if (const Label* lab = a.find_label(o->name)) at(lab->line, lab->column, static_cast<int>(lab->name.size()));
  } else {
    // The marked length is that of the id: for "SUBID 105" it is 9 - 5 - 1 = 3. The subtraction
    // relies on the blank in the name, and names without one yield no lines to loop over.
    for (const auto& [l, c] : bound_makers(a, *o)) at(l, c, static_cast<int>(o->name.size() - o->name.find(' ') - 1));
  }
  return out;
}

json LanguageServer::references(Document& d, const std::string& uri, int line, int column, bool declarations) {
  const Analysis& a = analysis_of(d);
  const Occurrence* o = a.occurrence_at(line, column);
  if (!o) return nullptr;
  json out = json::array();
  for (const Occurrence& x : a.occurrences) {
    // Kind and name must both agree, so a subroutine and a variable of the same name are kept
    // apart.
    if (x.kind != o->kind || x.name != o->name || (x.defines && !declarations)) continue;
    out.push_back({{"uri", uri}, {"range", range(a, x.line, x.column, x.length)}});
  }
  // The lines that create the control or menu item are not among the binding's occurrences, so
  // they are added here, whether or not declarations were asked for.
  if (o->kind == SymbolKind::binding) {
    for (const auto& [l, c] : bound_makers(a, *o)) {
      out.push_back({{"uri", uri}, {"range", range(a, l, c, static_cast<int>(o->name.size() - o->name.find(' ') - 1))}});
    }
  }
  return out;
}

json LanguageServer::prepare_rename(Document& d, int line, int column) {
  const Analysis& a = analysis_of(d);
  const Occurrence* o = a.occurrence_at(line, column);
  // Must refuse what rename() refuses, so that the client does not ask for a new name in vain. A
  // binding's name is made of a fixed event word and an id and cannot be chosen freely.
  if (!o || o->kind == SymbolKind::binding) return nullptr;
  return range(a, o->line, o->column, o->length);
}

json LanguageServer::rename(Document& d, const std::string& uri, int line, int column, const std::string& name) {
  const Analysis& a = analysis_of(d);
  const Occurrence* o = a.occurrence_at(line, column);
  if (!o || o->kind == SymbolKind::binding) {
    return {{"__error", {{"code", request_failed}, {"message", "only variables and subroutines can be renamed"}}}};
  }
  // A statement's keyword is refused because a line that begins with it would be read as that
  // statement.
  if (!valid_name(name) || engine::find_statement(name)) {
    return {{"__error", {{"code", request_failed}, {"message", "'" + name + "' cannot be a name: one word, beginning with a letter, no keyword"}}}};
  }
  json edits = json::array();
  // Declarations and SUB lines are occurrences too, so the definition changes together with its
  // uses. The edits are only returned: the stored text stays as it is until the client applies
  // them and reports the change.
  for (const Occurrence& x : a.occurrences) {
    if (x.kind != o->kind || x.name != o->name) continue;
    edits.push_back({{"range", range(a, x.line, x.column, x.length)}, {"newText", name}});
  }
  return {{"changes", {{uri, edits}}}};
}

// ----- the outline and the tokens

json LanguageServer::symbols(Document& d) {
  const Analysis& a = analysis_of(d);
  std::vector<int> headers;
  for (const Label& l : a.labels) headers.push_back(l.line);
  for (const BindingLine& b : a.bindings) headers.push_back(b.line);
  // end_of() searches this list by halving, which needs it sorted; labels and bindings were added
  // one group after the other.
  std::sort(headers.begin(), headers.end());
  const auto end_of = [&](int line) {
    const auto next = std::upper_bound(headers.begin(), headers.end(), line);
    return next == headers.end() ? static_cast<int>(a.lines.size()) - 1 : *next - 1;
  };
  json out = json::array();
  const auto add = [&](const std::string& name, int kind, int line, int column, int length) {
    const int last = std::max(line, end_of(line));
    // The full range covers the section from column 0 to the end of its last line, so that it
    // encloses the header's selection range, as the protocol requires.
    json whole = {{"start", {{"line", line}, {"character", 0}}},
                  {"end", {{"line", last}, {"character", to_client(a, last, static_cast<int>(a.lines[static_cast<std::size_t>(last)].raw.size()))}}}};
    out.push_back({{"name", name.empty() ? std::string("(unnamed)") : name},
                   {"kind", kind},
                   {"range", whole},
                   {"selectionRange", range(a, line, column, length)}});
  };
  for (const Label& l : a.labels) add("SUB " + l.name, symbol_function, l.line, l.column, static_cast<int>(l.name.size()));
  for (const BindingLine& b : a.bindings) {
    const ScriptLine& l = a.lines[static_cast<std::size_t>(b.line)];
    add(std::string(engine::trim_blanks(l.cleaned)), symbol_event, b.line, l.column_of(0), static_cast<int>(l.word(0).size()));
  }
  // Subroutines were added before event lines; sorting by first line puts them back into the
  // script's order.
  std::sort(out.begin(), out.end(), [](const json& x, const json& y) {
    return x["range"]["start"]["line"].get<int>() < y["range"]["start"]["line"].get<int>();
  });
  return out;
}

json LanguageServer::semantic_tokens(Document& d) {
  const Analysis& a = analysis_of(d);
  std::vector<int> data;
  data.reserve(a.tokens.size() * 5);
  int last_line = 0;
  int last_start = 0;
  int covered_to = -1;  // on last_line: tokens may not overlap
  for (const SemanticToken& t : a.tokens) {
    // Relies on the tokens being in order: a step back to an earlier line cannot be expressed as a
    // distance, so such a token is dropped.
    if (t.line < last_line || t.length <= 0) continue;
    const int start = to_client(a, t.line, t.column);
    const int length = to_client(a, t.line, t.column + t.length) - start;
    if (t.line == last_line && start < covered_to) continue;
    if (length <= 0) continue;
    data.push_back(t.line - last_line);
    // The start counts from the previous token's start only on the same line; on a new line it
    // counts from column 0.
    data.push_back(t.line == last_line ? start - last_start : start);
    data.push_back(length);
    data.push_back(static_cast<int>(t.type));
    data.push_back(0);
    // Moves on only after a token has been written, because the client adds up the distances and
    // knows nothing of those skipped above.
    last_line = t.line;
    last_start = start;
    covered_to = start + length;
  }
  return {{"data", data}};
}

}  // namespace tarn::check
