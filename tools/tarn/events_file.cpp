#include "events_file.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

#include "events/key_names.h"
#include "events/script_window_handler.h"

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

// An event's word in lower case: words are read in any case, as key names are.
std::string word_of(std::string_view field) {
  std::string w(field);
  std::transform(w.begin(), w.end(), w.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return w;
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
      why += min == max       ? std::to_string(min)
             : max >= f_limit ? "at least " + std::to_string(min)
                              : std::to_string(min) + " to " + std::to_string(max);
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

  static constexpr std::size_t f_limit = 64;  // more numbers than a line holds
  std::vector<std::string_view> f_;
};

using Type = ScriptedInput::Type;

// The inputs whose words are all whole numbers: how many they take, and how
// the numbers fill the input.
struct NumberForm {
  std::string_view name;
  Type type;
  int kind;  // of the event the input makes, where it makes one
  std::size_t min;
  std::size_t max;
  void (*fill)(ScriptedInput&, const std::vector<int>&);
};

void fill_control(ScriptedInput& in, const std::vector<int>& n) {
  in.control_id = n[0];
  in.values.assign(n.begin() + 1, n.end());
}
void fill_notify(ScriptedInput& in, const std::vector<int>& n) {
  in.event.control_id = n[0];
  in.event.notify_code = n[1];
}
void fill_menu(ScriptedInput& in, const std::vector<int>& n) { in.event.menu_id = n[0]; }
void fill_timer(ScriptedInput& in, const std::vector<int>&) { in.event.code = events::script_timer_id; }
void fill_nothing(ScriptedInput&, const std::vector<int>&) {}
void fill_point(ScriptedInput& in, const std::vector<int>& n) {
  in.event.x = n[0];
  in.event.y = n[1];
}
void fill_size(ScriptedInput& in, const std::vector<int>& n) { in.values = n; }
// CODE [ID [POS]]: the thumb position rides in the high word for the two thumb
// codes only.
void fill_scroll(ScriptedInput& in, const std::vector<int>& n) {
  in.event.code = n[0];
  in.event.control_id = n.size() > 1 ? n[1] : 0;
  const bool thumb = n[0] == platform::scroll_code::thumb_position || n[0] == platform::scroll_code::thumb_track;
  in.event.position = thumb && n.size() > 2 ? n[2] : 0;
  if (n[0] == platform::scroll_code::thumb_track && in.event.control_id != 0) in.event.track_position = in.event.position;
}

constexpr std::size_t any = 64;  // no limit but the line's

constexpr NumberForm number_forms[] = {
    {"click", Type::click, 0, 1, 1, fill_control},
    {"dblclick", Type::double_click, 0, 1, 2, fill_control},
    {"notify", Type::notify, kind::control_notify, 2, 2, fill_notify},
    {"menu", Type::menu, kind::menu_pick, 1, 1, fill_menu},
    {"timer", Type::timer, kind::timer, 0, 0, fill_timer},
    {"close", Type::close, kind::close_request, 0, 0, fill_nothing},
    {"mousemove", Type::mouse, kind::mouse_move, 2, 2, fill_point},
    {"leftdown", Type::mouse, kind::left_down, 2, 2, fill_point},
    {"leftup", Type::mouse, kind::left_up, 2, 2, fill_point},
    {"rightdown", Type::mouse, kind::right_down, 2, 2, fill_point},
    {"rightup", Type::mouse, kind::right_up, 2, 2, fill_point},
    {"vscroll", Type::scroll, kind::vscroll, 1, 3, fill_scroll},
    {"hscroll", Type::scroll, kind::hscroll, 1, 3, fill_scroll},
    {"size", Type::size, 0, 2, 2, fill_size},
    {"select", Type::select, 0, 2, any, fill_control},
    {"check", Type::check, 0, 2, 2, fill_control},
};

// TEXT of a type line: \t is Tab, \n is Enter, \\ a backslash; any other
// backslash stays as it is.
std::string typed_text(std::string_view raw) {
  std::string out;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\\' && i + 1 < raw.size()) {
      const char next = raw[i + 1];
      if (next == 't' || next == 'n' || next == '\\') {
        out += next == 't' ? '\t' : next == 'n' ? '\n' : '\\';
        ++i;
        continue;
      }
    }
    out += raw[i];
  }
  return out;
}

std::string LineParser::parse(std::string_view raw, ScriptedInput& in) {
  const std::string name = word_of(f_[0]);
  for (const NumberForm& form : number_forms) {
    if (name != form.name) continue;
    std::vector<int> n;
    if (auto why = ints(form.min, form.max, n); !why.empty()) return why;
    if (form.type == Type::check && n[1] != 0 && n[1] != 1) return "'check' takes 0 or 1 as its state";
    in.type = form.type;
    in.event.kind = form.kind;
    form.fill(in, n);
    return {};
  }
  if (name == "key") {
    if (f_.size() != 2) return "'key' takes one key name, such as F5, A, N0 or ENTER, or a key code";
    int code = 0;
    if (!to_int(f_[1], code).empty()) {
      std::string bracketed(1, '<');
      bracketed += f_[1];
      bracketed += '>';
      const auto vk = events::virtual_key_of(bracketed);
      if (!vk) return "unknown key name " + quoted(f_[1]);
      code = *vk;
    } else if (code < 1 || code > 254) {
      return "a key code is a number from 1 to 254";
    }
    in.type = Type::key;
    in.event.kind = kind::key_down;
    in.event.code = code;
    return {};
  }
  if (name == "type") {
    if (f_.size() < 2 || !to_int(f_[1], in.control_id).empty()) return "'type' takes a control id and a text";
    in.type = Type::type_text;
    // The text is everything after the id and one blank, blanks included.
    const std::size_t id_end = static_cast<std::size_t>(f_[1].data() - raw.data()) + f_[1].size();
    in.text = id_end < raw.size() ? typed_text(raw.substr(id_end + 1)) : std::string();
    return {};
  }
  return "unknown event " + quoted(f_[0]);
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
    if (word_of(fields[0]) != "type") {
      for (std::size_t i = 1; i < fields.size(); ++i) {
        if (fields[i].front() == '#') {
          fields.resize(i);
          break;
        }
      }
    }
    input = ScriptedInput{};
    input.line = number_;
    const std::string_view raw = std::string_view(line).substr(static_cast<std::size_t>(fields[0].data() - line.data()));
    const std::string why = LineParser(std::move(fields)).parse(raw, input);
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
