// The language server, in process: a session of requests on a script, every
// prefix of a script as it is typed, and the time a large script takes.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "check/language_server.h"
#include "host/startup.h"

using nlohmann::json;
using tarn::check::LanguageServer;

namespace {

const std::string uri = "file:///work/s.rvo";

class Session {
 public:
  Session() {
    const std::vector<json> r = server.handle({{"jsonrpc", "2.0"}, {"id", 0}, {"method", "initialize"}, {"params", {{"capabilities", json::object()}}}});
    EXPECT_EQ(r.size(), 1u);
    server.handle({{"jsonrpc", "2.0"}, {"method", "initialized"}, {"params", json::object()}});
  }
  json open(const std::string& text) {
    return one(server.handle({{"jsonrpc", "2.0"},
                              {"method", "textDocument/didOpen"},
                              {"params", {{"textDocument", {{"uri", uri}, {"languageId", "tarn"}, {"version", 1}, {"text", text}}}}}}));
  }
  json change(const std::string& text, int version) {
    return one(server.handle({{"jsonrpc", "2.0"},
                              {"method", "textDocument/didChange"},
                              {"params", {{"textDocument", {{"uri", uri}, {"version", version}}}, {"contentChanges", {{{"text", text}}}}}}}));
  }
  // The reply to a request at a place; its result, or the error as a failure.
  json at(const std::string& method, int line, int character, json extra = json::object()) {
    json params = {{"textDocument", {{"uri", uri}}}, {"position", {{"line", line}, {"character", character}}}};
    params.update(extra);
    return ask(method, params);
  }
  json ask(const std::string& method, json params) {
    const json reply = one(server.handle({{"jsonrpc", "2.0"}, {"id", ++id}, {"method", method}, {"params", params}}));
    EXPECT_EQ(reply.value("id", -1), id);
    EXPECT_FALSE(reply.contains("error")) << method << ": " << reply.dump();
    return reply.value("result", json());
  }
  static json one(const std::vector<json>& replies) {
    EXPECT_EQ(replies.size(), 1u);
    return replies.empty() ? json() : replies.front();
  }
  LanguageServer server;
  int id = 0;
};

const std::string script =
    "DEFNUM count\n"                                          // 0
    "DEFSTR text$\n"                                          // 1
    "WIN 0 0 300 200 WS_CAPTION \"Counter\"\n"               // 2
    "wControl Wbutton 40 120 50 20 SYS_TYPE 100\n"            // 3
    "GOSUB show\n"                                            // 4
    "WAIT\n"                                                  // 5
    "SUBID 100\n"                                             // 6
    "count = count + 1\n"                                     // 7
    "GOSUB show\n"                                            // 8
    "ENDSUB\n"                                                // 9
    "SUB show\n"                                              // 10
    "CONVERT text$ = STR$(count)\n"                           // 11
    "SETTEXT 100 text$\n"                                     // 12
    "RETURN\n";                                               // 13

TEST(LanguageServer, AnswersASession) {
  Session s;
  const json diagnostics = s.open(script);
  EXPECT_EQ(diagnostics["method"], "textDocument/publishDiagnostics");
  EXPECT_EQ(diagnostics["params"]["diagnostics"].size(), 0u) << diagnostics.dump();

  const json hover = s.at("textDocument/hover", 3, 2);
  EXPECT_NE(hover["contents"]["value"].get<std::string>().find("WCONTROL type:kind"), std::string::npos) << hover.dump();
  const json var = s.at("textDocument/hover", 7, 1);
  EXPECT_NE(var["contents"]["value"].get<std::string>().find("number variable, declared at line 1"), std::string::npos);

  // Style words where WCONTROL's style goes, for the kind already written.
  json items = s.at("textDocument/completion", 3, 30)["items"];
  std::vector<std::string> labels;
  for (const json& i : items) labels.push_back(i["label"]);
  EXPECT_NE(std::find(labels.begin(), labels.end(), "SYS_TYPE"), labels.end());
  EXPECT_EQ(std::find(labels.begin(), labels.end(), "LSORT"), labels.end());
  items = s.at("textDocument/completion", 4, 6)["items"];
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]["label"], "show");

  const json help = s.at("textDocument/signatureHelp", 3, 18);
  EXPECT_EQ(help["activeParameter"], 1) << help.dump();  // x

  const json def = s.at("textDocument/definition", 8, 7);
  ASSERT_EQ(def.size(), 1u);
  EXPECT_EQ(def[0]["range"]["start"]["line"], 10);
  const json bound = s.at("textDocument/definition", 6, 1);
  ASSERT_EQ(bound.size(), 1u) << "SUBID 100 leads to the control it binds";
  EXPECT_EQ(bound[0]["range"]["start"]["line"], 3);

  const json refs = s.at("textDocument/references", 0, 8, {{"context", {{"includeDeclaration", true}}}});
  EXPECT_EQ(refs.size(), 4u) << refs.dump();  // declared, twice in line 7, once in line 11

  const json edit = s.at("textDocument/rename", 7, 1, {{"newName", "clicks"}});
  EXPECT_EQ(edit["changes"][uri].size(), 4u);
  const json refused = Session::one(s.server.handle({{"jsonrpc", "2.0"}, {"id", 100}, {"method", "textDocument/rename"},
      {"params", {{"textDocument", {{"uri", uri}}}, {"position", {{"line", 7}, {"character", 1}}}, {"newName", "two words"}}}}));
  EXPECT_TRUE(refused.contains("error"));

  const json outline = s.ask("textDocument/documentSymbol", {{"textDocument", {{"uri", uri}}}});
  ASSERT_EQ(outline.size(), 2u);
  EXPECT_EQ(outline[0]["name"], "SUBID 100");
  EXPECT_EQ(outline[0]["range"]["end"]["line"], 9);
  EXPECT_EQ(outline[1]["name"], "SUB show");

  const json tokens = s.ask("textDocument/semanticTokens/full", {{"textDocument", {{"uri", uri}}}});
  EXPECT_EQ(tokens["data"].size() % 5, 0u);
  EXPECT_GT(tokens["data"].size(), 50u);

  // A mistake typed in is reported with the next change.
  const json after = s.change(script + "MESAGEBOX \"a\" & \"b\"\n", 2);
  ASSERT_EQ(after["params"]["diagnostics"].size(), 1u);
  EXPECT_EQ(after["params"]["diagnostics"][0]["code"], "T101");
  EXPECT_EQ(after["params"]["diagnostics"][0]["range"]["start"]["line"], 14);

  // A client that sends ranges all the same: the typo mended in place.
  const json mended = Session::one(s.server.handle(
      {{"jsonrpc", "2.0"},
       {"method", "textDocument/didChange"},
       {"params", {{"textDocument", {{"uri", uri}, {"version", 3}}},
                   {"contentChanges", {{{"range", {{"start", {{"line", 14}, {"character", 3}}}, {"end", {{"line", 14}, {"character", 3}}}}},
                                        {"text", "S"}}}}}}}));
  EXPECT_EQ(mended["params"]["diagnostics"].size(), 0u) << mended.dump();

  EXPECT_TRUE(Session::one(s.server.handle({{"jsonrpc", "2.0"}, {"id", 200}, {"method", "shutdown"}})).contains("result"));
  s.server.handle({{"jsonrpc", "2.0"}, {"method", "exit"}});
  EXPECT_TRUE(s.server.exited());
  EXPECT_EQ(s.server.exit_status(), 0);
}

TEST(LanguageServer, RefusesWhatIsNoRequest) {
  LanguageServer server;
  json r = Session::one(server.handle({{"jsonrpc", "2.0"}, {"id", 1}, {"method", "textDocument/hover"}, {"params", json::object()}}));
  EXPECT_EQ(r["error"]["code"], -32002) << "before initialize";
  server.handle({{"jsonrpc", "2.0"}, {"id", 2}, {"method", "initialize"}, {"params", json::object()}});
  r = Session::one(server.handle({{"jsonrpc", "2.0"}, {"id", 3}, {"method", "no/such"}, {"params", json::object()}}));
  EXPECT_EQ(r["error"]["code"], -32601);
  r = Session::one(server.handle({{"jsonrpc", "2.0"}, {"id", 4}, {"method", "textDocument/hover"}, {"params", {{"textDocument", 5}}}}));
  EXPECT_EQ(r["error"]["code"], -32602);
  // A request on a document that is not open has nothing to say.
  r = Session::one(server.handle({{"jsonrpc", "2.0"}, {"id", 5}, {"method", "textDocument/hover"},
                                  {"params", {{"textDocument", {{"uri", "file:///x"}}}, {"position", {{"line", 0}, {"character", 0}}}}}}));
  EXPECT_TRUE(r["result"].is_null());
}

std::string read_example(const std::string& name) {
  std::ifstream in(std::filesystem::path(TARN_SOURCE_DIR) / "examples" / name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Typing a script character by character: every prefix is a text the server
// answers at its end, never failing and never crashing, half-typed words,
// quotes and lines included.
TEST(LanguageServer, AnswersEveryPrefixOfAScript) {
  const std::string text = read_example("records.rvo") + script;
  Session s;
  s.open("");
  const char* methods[] = {"textDocument/hover", "textDocument/completion", "textDocument/signatureHelp",
                           "textDocument/definition", "textDocument/references", "textDocument/prepareRename"};
  int line = 0;
  int character = 0;
  for (std::size_t n = 1; n <= text.size(); ++n) {
    if (text[n - 1] == '\n') {
      ++line;
      character = 0;
    } else {
      ++character;
    }
    s.change(text.substr(0, n), static_cast<int>(n) + 1);
    for (const char* m : methods) s.at(m, line, character);
    if (n % 97 == 0) {
      s.ask("textDocument/semanticTokens/full", {{"textDocument", {{"uri", uri}}}});
      s.ask("textDocument/documentSymbol", {{"textDocument", {{"uri", uri}}}});
    }
    if (::testing::Test::HasFailure()) FAIL() << "at prefix " << n << ":\n" << text.substr(0, n);
  }
}

// A script of the largest size the runner takes: each request in a few
// milliseconds (more under the sanitizers, which slow everything).
TEST(LanguageServer, IsQuickOnTheLargestScript) {
  std::string text;
  const std::string part = script + read_example("records.rvo");
  while (text.size() + part.size() < tarn::host::max_script_characters) text += part;
  while (text.size() < tarn::host::max_script_characters - 1) text += "'\n";
  Session s;
  s.open(text);
  const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  // The sanitizers slow everything many times over: there the answers are
  // checked, and the time only shown.
  // Each message on its own: a change (which analyses the text and sends
  // its diagnostics) and the requests after it. The best of five rounds for
  // each, so that other tests running beside this one do not count.
  std::vector<double> best(8, 1e9);
  const auto timed = [&](std::size_t which, auto&& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    best[which] = std::min(best[which], std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  };
  for (int round = 0; round < 5; ++round) {
    timed(0, [&] { s.change(text + std::string(static_cast<std::size_t>(round % 2), ' '), round + 2); });
    timed(1, [&] { s.at("textDocument/hover", lines / 2, 3); });
    timed(2, [&] { s.at("textDocument/completion", lines / 2, 3); });
    timed(3, [&] { s.at("textDocument/signatureHelp", lines / 2, 20); });
    timed(4, [&] { s.at("textDocument/references", 0, 8); });
    timed(5, [&] { s.at("textDocument/rename", 0, 8, {{"newName", "n2"}}); });
    timed(6, [&] { s.ask("textDocument/semanticTokens/full", {{"textDocument", {{"uri", uri}}}}); });
    timed(7, [&] { s.ask("textDocument/documentSymbol", {{"textDocument", {{"uri", uri}}}}); });
  }
  const double worst = *std::max_element(best.begin(), best.end());
  std::cout << "largest script (" << text.size() << " characters): the slowest kind of message took " << worst
            << " ms\n";
#if !defined(__SANITIZE_ADDRESS__)
  EXPECT_LT(worst, 20.0);
#endif
}

}  // namespace
