#include "events_file.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "events/key_names.h"

namespace tarn::tool {

namespace {

using platform::Event;
using platform::headless::ScriptedInput;
namespace kind = platform::event_kind;

std::vector<std::string_view> fields_of(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
    fields.push_back(line.substr(i, j - i));
    i = j;
  }
  return fields;
}

// A field in apostrophes, for messages. Built by appending: GCC 12 at -O3
// warns falsely about "'" + std::string(...).
std::string quoted(std::string_view field) {
  std::string q;
  q.reserve(field.size() + 2);
  q += '\'';
  q += field;
  q += '\'';
  return q;
}

// Empty when s is a whole number that fits an int, else why not.
std::string to_int(std::string_view s, int& out) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  if (end != s.data() + s.size() || (ec != std::errc() && ec != std::errc::result_out_of_range)) {
    return quoted(s) + " is not a whole number";
  }
  if (ec == std::errc::result_out_of_range) return quoted(s) + " is out of range (-2147483648 to 2147483647)";
  return {};
}

// The line's own parser: fills input or returns the reason it cannot.
class LineParser {
 public:
  explicit LineParser(std::vector<std::string_view> f) : f_(std::move(f)) {}

  std::string parse(std::string_view raw, ScriptedInput& in);

 private:
  std::string ints(std::size_t min, std::size_t max, std::vector<int>& out) const {
    const std::size_t given = f_.size() - 1;
    if (given < min || given > max) {
      std::string why = quoted(f_[0]);
      why += " takes ";
      why += min == max ? std::to_string(min) : std::to_string(min) + " or " + std::to_string(max);
      why += max == 1 ? " number" : " numbers";
      return why;
    }
    for (std::size_t i = 1; i < f_.size(); ++i) {
      int v = 0;
      if (std::string why = to_int(f_[i], v); !why.empty()) return why;
      out.push_back(v);
    }
    return {};
  }

  std::vector<std::string_view> f_;
};

struct Simple {
  std::string_view name;
  int kind;
  int fields;  // numbers after the name
  enum Shape { click, control, control_code, menu, none, point, scroll, size } shape;
};

constexpr Simple simple_events[] = {
    {"click", kind::control_notify, 1, Simple::click},
    {"dblclick", kind::control_notify, 1, Simple::control},
    {"notify", kind::control_notify, 2, Simple::control_code},
    {"menu", kind::menu_pick, 1, Simple::menu},
    {"timer", kind::timer, 0, Simple::none},
    {"close", kind::close_request, 0, Simple::none},
    {"mousemove", kind::mouse_move, 2, Simple::point},
    {"leftdown", kind::left_down, 2, Simple::point},
    {"leftup", kind::left_up, 2, Simple::point},
    {"rightdown", kind::right_down, 2, Simple::point},
    {"rightup", kind::right_up, 2, Simple::point},
    {"vscroll", kind::vscroll, 1, Simple::scroll},
    {"hscroll", kind::hscroll, 1, Simple::scroll},
    {"size", kind::size_change, 2, Simple::size},
};

std::string LineParser::parse(std::string_view raw, ScriptedInput& in) {
  const std::string_view name = f_[0];
  std::vector<int> n;
  for (const Simple& s : simple_events) {
    if (name != s.name) continue;
    const std::size_t max = s.shape == Simple::scroll ? 2 : static_cast<std::size_t>(s.fields);
    if (auto why = ints(static_cast<std::size_t>(s.fields), max, n); !why.empty()) return why;
    Event& e = in.event;
    e.kind = s.kind;
    switch (s.shape) {
      case Simple::control: e.control_id = n[0]; e.notify_code = name == "dblclick" ? 2 : 0; break;
      case Simple::click: in.type = ScriptedInput::Type::click; in.control_id = n[0]; break;
      case Simple::control_code: e.control_id = n[0]; e.notify_code = n[1]; break;
      case Simple::menu: e.menu_id = n[0]; break;
      case Simple::none: break;
      case Simple::point: e.x = n[0]; e.y = n[1]; break;
      case Simple::scroll: e.code = n[0]; e.control_id = n.size() > 1 ? n[1] : 0; break;
      case Simple::size: e.x = n[0]; e.y = n[1]; break;
    }
    return {};
  }
  if (name == "key") {
    if (f_.size() != 2) return "'key' takes one key name, such as F5, A, N0 or ENTER";
    std::string bracketed(1, '<');
    bracketed += f_[1];
    bracketed += '>';
    const auto vk = events::virtual_key_of(bracketed);
    if (!vk) return "unknown key name " + quoted(f_[1]);
    in.event.kind = kind::key_down;
    in.event.code = *vk;
    return {};
  }
  if (name == "type") {
    if (f_.size() < 2 || !to_int(f_[1], in.control_id).empty()) return "'type' takes a control id and a text";
    in.type = ScriptedInput::Type::type_text;
    // The text is everything after the id and one blank, blanks included.
    const std::size_t id_end = static_cast<std::size_t>(f_[1].data() - raw.data()) + f_[1].size();
    in.text = id_end < raw.size() ? std::string(raw.substr(id_end + 1)) : std::string();
    return {};
  }
  if (name == "select") {
    if (f_.size() < 3) return "'select' takes a control id and one or more row numbers";
    if (auto why = ints(2, f_.size() - 1, n); !why.empty()) return why;
    in.type = ScriptedInput::Type::select;
    in.control_id = n[0];
    in.values.assign(n.begin() + 1, n.end());
    return {};
  }
  if (name == "check") {
    if (auto why = ints(2, 2, n); !why.empty()) return why;
    if (n[1] != 0 && n[1] != 1) return "'check' takes 0 or 1 as its state";
    in.type = ScriptedInput::Type::check;
    in.control_id = n[0];
    in.values = {n[1]};
    return {};
  }
  return "unknown event " + quoted(name);
}

// The next line of text from at, without its end: CR LF, a lone LF or a lone
// CR, as in scripts. False when the text is used up.
bool next_line(std::string_view text, std::size_t& at, std::string& line) {
  if (at >= text.size()) return false;
  const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
  line.assign(text.substr(at, end - at));
  at = end < text.size() && text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
  return true;
}

// Inputs that are read but that the controls cannot take yet. A run would
// drop them in silence, so a file that holds one is refused as a whole.
constexpr std::string_view inputs_not_taken_yet[] = {"type", "select", "check"};

std::string not_taken_yet(std::string_view name) {
  for (std::string_view n : inputs_not_taken_yet) {
    if (name == n) return quoted(name) + " is not supported yet: controls cannot take this input";
  }
  return {};
}

}  // namespace

EventsReader::EventsReader(std::string_view text) : text_(text) {
  // A byte-order mark that an editor put at the start is no part of a line.
  constexpr std::string_view bom = "\xEF\xBB\xBF";
  at_ = text_.starts_with(bom) ? bom.size() : 0;
}

bool EventsReader::next(ScriptedInput& input, EventsFileError& error) {
  std::string line;
  while (next_line(text_, at_, line)) {
    ++number_;
    auto fields = fields_of(line);
    if (fields.empty() || fields[0].front() == '#') continue;
    // A field that starts with "#" begins a comment, except inside the text
    // of a type line, which runs to the end of the line.
    if (fields[0] != "type") {
      for (std::size_t i = 1; i < fields.size(); ++i) {
        if (fields[i].front() == '#') {
          fields.resize(i);
          break;
        }
      }
    }
    input = ScriptedInput{};
    const std::string_view raw = std::string_view(line).substr(static_cast<std::size_t>(fields[0].data() - line.data()));
    const std::string name(fields[0]);
    std::string why = LineParser(std::move(fields)).parse(raw, input);
    if (why.empty()) why = not_taken_yet(name);
    if (!why.empty()) {
      error = {number_, why};
      return false;
    }
    return true;
  }
  return false;
}

bool check_events(const std::string& text, EventsFileError& error) {
  EventsReader reader(text);
  ScriptedInput input;
  while (reader.next(input, error)) {
  }
  return error.line == 0;
}

bool parse_events(const std::string& text, std::vector<ScriptedInput>& inputs, EventsFileError& error) {
  EventsReader reader(text);
  for (ScriptedInput input; reader.next(input, error);) inputs.push_back(std::move(input));
  return error.line == 0;
}

}  // namespace tarn::tool
