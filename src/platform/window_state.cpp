/*
 * Turns a WindowState into JSON by plain string building. window_state_json writes the window's
 * own keys and asks a helper for each nested value: font, scroll range, menu, control. Such a
 * helper returns a complete JSON value, so its caller adds only keys and separators; class_fields
 * alone returns a continuation that starts with a comma. Texts, styles and colours pass through
 * json_string, which supplies the quotes, and no state is kept between calls.
 */
#include "platform/window_state.h"

#include <cstdio>

namespace tarn::platform {

std::string style_text(std::uint32_t style) {
  // The result takes ten characters and a terminator, so 16 bytes suffice; 0x80 gives
  // "0x00000080".
  char s[16];
  std::snprintf(s, sizeof s, "0x%08X", style);
  return s;
}

// Colours are red + 256 green + 65536 blue; written the other way round.
std::string colour_text(std::uint32_t colour) {
  char s[16];
  // Red is the low byte and is printed first: 255 gives "#FF0000". Bits above the low 24 are
  // dropped, which keeps the length at seven.
  std::snprintf(s, sizeof s, "#%02X%02X%02X", colour & 0xFFu, (colour >> 8) & 0xFFu, (colour >> 16) & 0xFFu);
  return s;
}

// Texts are the window system's single-byte characters: a byte from 0x80 up
// is taken as the Latin-1 character of that number, so the output stays
// valid JSON whatever a script put into a control.
std::string json_string(const std::string& text) {
  std::string out = "\"";
  for (const char ch : text) {
    // Where char is signed, a byte such as 0xE9 would be negative and widen to FFFFFFE9 in the
    // escape below; the cast keeps it at 233.
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c >= 0x7F) {
          char u[8];
          std::snprintf(u, sizeof u, "\\u%04X", static_cast<unsigned>(c));
          out += u;
        } else {
          out += ch;
        }
    }
  }
  out += '"';
  return out;
}

namespace {

const char* boolean(bool b) { return b ? "true" : "false"; }

std::string number(long long n) { return std::to_string(n); }

std::string font_json(const std::optional<FontState>& f) {
  // The key stays in the output with null, so a reader can tell the system's font from a chosen
  // one.
  if (!f) return "null";
  return "{\"face\": " + json_string(f->face) + ", \"points\": " + number(f->points) +
         ", \"weight\": " + number(f->weight) + ", \"italic\": " + boolean(f->italic) +
         ", \"underline\": " + boolean(f->underline) + "}";
}

std::string scroll_json(const ScrollState& s) {
  return "{\"min\": " + number(s.min) + ", \"max\": " + number(s.max) + ", \"position\": " + number(s.position) + "}";
}

// Calls itself for each drop-down, to any depth. A drop-down is written without its id and a
// command without items, so the "items" key tells the two apart; an empty menu gives [].
std::string menu_json(const std::vector<MenuEntryState>& entries) {
  std::string out = "[";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const MenuEntryState& e = entries[i];
    if (i) out += ", ";
    if (e.dropdown) {
      out += "{\"text\": " + json_string(e.text) + ", \"items\": " + menu_json(e.items) + "}";
    } else {
      out += "{\"id\": " + number(e.id) + ", \"text\": " + json_string(e.text) + "}";
    }
  }
  return out + "]";
}

std::string strings_json(const std::vector<std::string>& texts) {
  std::string out = "[";
  for (std::size_t i = 0; i < texts.size(); ++i) out += (i ? ", " : "") + json_string(texts[i]);
  return out + "]";
}

// What a control of this class has beyond the fields every control has.
std::string class_fields(const ControlState& c) {
  // The comparison is by content and case-sensitive: "SysListView32" would match nothing here and
  // lose its list-view fields.
  const std::string& k = c.class_name;
  if (k == state_class::button) return ", \"check\": " + number(c.check);
  if (k == state_class::list_box || k == state_class::combo_box) {
    return ", \"items\": " + strings_json(c.items) + ", \"selected\": " + number(c.selected);
  }
  if (k == state_class::scroll_bar) return ", \"scroll\": " + scroll_json(c.scroll);
  // Edit, rich-edit and static controls leave here with nothing added; the rest is for list views
  // alone.
  if (k != state_class::list_view) return {};
  std::string out = ", \"extended_style\": " + json_string(style_text(c.extended_style)) + ", \"columns\": [";
  for (std::size_t i = 0; i < c.columns.size(); ++i) {
    // One operand must be a std::string, since two character pointers cannot be added.
    out += (i ? ", " : "") + std::string("{\"title\": ") + json_string(c.columns[i].title) +
           ", \"width\": " + number(c.columns[i].width) + "}";
  }
  out += "], \"rows\": [";
  // Each row is an array of its own cells, not padded or cut to the number of columns.
  for (std::size_t i = 0; i < c.rows.size(); ++i) out += (i ? ", " : "") + strings_json(c.rows[i]);
  out += "], \"selected_rows\": [";
  for (std::size_t i = 0; i < c.selected_rows.size(); ++i) out += (i ? ", " : "") + number(c.selected_rows[i]);
  return out + "]";
}

// class_fields comes last, just before the closing brace, because its text brings its own leading
// comma or is empty.
std::string control_json(const ControlState& c) {
  return "{\"id\": " + number(c.id) + ", \"class\": " + json_string(c.class_name) +
         ", \"style\": " + json_string(style_text(c.style)) + ", \"ex_style\": " + json_string(style_text(c.ex_style)) +
         ",\n     \"x\": " + number(c.x) + ", \"y\": " + number(c.y) + ", \"width\": " + number(c.width) +
         ", \"height\": " + number(c.height) + ", \"visible\": " + boolean(c.visible) +
         ", \"text\": " + json_string(c.text) + ",\n     \"font\": " + font_json(c.font) +
         ",\n     \"text_colour\": " + json_string(colour_text(c.text_colour)) +
         ", \"background\": " + json_string(colour_text(c.background)) + ", \"notify\": {\"tab\": " +
         boolean(c.notify_tab) + ", \"enter\": " + boolean(c.notify_enter) + "}" + class_fields(c) + "}";
}

}  // namespace

std::string window_state_json(const WindowState& s) {
  std::string out = "{\n";
  out += "  \"caption\": " + json_string(s.caption) + ",\n";
  out += "  \"style\": " + json_string(style_text(s.style)) + ",\n";
  out += "  \"client\": {\"width\": " + number(s.client_width) + ", \"height\": " + number(s.client_height) + "},\n";
  out += "  \"colour\": " + json_string(colour_text(s.colour)) + ",\n";
  out += "  \"text_colour\": " + json_string(colour_text(s.text_colour)) + ",\n";
  out += "  \"text_background\": " + json_string(colour_text(s.text_background)) + ",\n";
  out += "  \"font\": " + font_json(s.font) + ",\n";
  out += "  \"focus\": " + number(s.focus) + ",\n";
  out += "  \"timer\": {\"on\": " + std::string(boolean(s.timer.on)) + ", \"interval\": " + number(s.timer.interval) +
         "},\n";
  out += "  \"scroll\": {\"horizontal\": " + scroll_json(s.horizontal) + ", \"vertical\": " + scroll_json(s.vertical) +
         "},\n";
  out += "  \"menu\": " + menu_json(s.menu) + ",\n";
  out += "  \"controls\": [";
  for (std::size_t i = 0; i < s.controls.size(); ++i) out += (i ? ",\n    " : "\n    ") + control_json(s.controls[i]);
  // Without controls the brackets close on the same line as []; otherwise the closing bracket gets
  // a line of its own after the last control.
  out += s.controls.empty() ? "]\n" : "\n  ]\n";
  return out + "}\n";
}

}  // namespace tarn::platform
