/*
 * Reads and writes a rich edit's text colour and font through character formats, whose cbSize must
 * be set before a message is sent. Margins and background are sent to the control and also stored,
 * and the getters answer from the stored values.
 */
#include "platform/win32/controls/rich_edit.h"

#include <richedit.h>

namespace tarn::platform::win32 {

namespace {

CHARFORMATA default_format(HWND hwnd) {
  CHARFORMATA format{};
  format.cbSize = sizeof format;
  SendMessageA(hwnd, EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  return format;
}

}  // namespace

Win32RichEdit::Win32RichEdit(HWND hwnd, ControlClass kind)
    : Win32Edit(hwnd, kind), background_(GetSysColor(COLOR_WINDOW)) {
  offer<platform::RichEdit>(this);
}

void Win32RichEdit::set_margins(int left, int right) {
  Win32Edit::set_margins(left, right);
  margins_ = {left, right};
}

void Win32RichEdit::set_background(std::uint32_t colour) {
  SendMessageA(hwnd(), EM_SETBKGNDCOLOR, 0, colour);
  background_ = colour;
}

void Win32RichEdit::set_text_colour(std::uint32_t colour) {
  CHARFORMATA format{};
  format.cbSize = sizeof format;
  // Only the colour is marked valid, so face, size and effects such as bold are kept. The zero
  // dwEffects also turns the automatic colour off.
  format.dwMask = CFM_COLOR;
  format.crTextColor = colour;
  // The default format, for text put in later, and the text there is now.
  SendMessageA(hwnd(), EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format));
  SendMessageA(hwnd(), EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&format));
}

std::uint32_t Win32RichEdit::text_colour() {
  const CHARFORMATA format = default_format(hwnd());
  // With the automatic colour on, crTextColor is not what is drawn; the system window text colour
  // is.
  if (format.dwEffects & CFE_AUTOCOLOR) return GetSysColor(COLOR_WINDOWTEXT);
  return format.crTextColor;
}

// The height of a character format is in twentieths of a point.
std::optional<FontSpec> Win32RichEdit::font() const {
  if (!has_own_font()) return std::nullopt;
  const CHARFORMATA format = default_format(hwnd());
  FontSpec spec;
  spec.face = format.szFaceName;
  // Adding 10 rounds to the nearest point: a height of 195 gives 205 / 20 = 10, and 165 gives 175
  // / 20 = 8.
  spec.points = static_cast<int>((format.yHeight + 10) / 20);
  // The bold effect is a single bit, so any weight comes back as either bold or normal.
  spec.weight = (format.dwEffects & CFE_BOLD) ? FW_BOLD : FW_NORMAL;
  spec.style = ((format.dwEffects & CFE_ITALIC) ? font_style::italic : 0u) |
               ((format.dwEffects & CFE_UNDERLINE) ? font_style::underline : 0u) |
               ((format.dwEffects & CFE_STRIKEOUT) ? font_style::strikeout : 0u);
  return spec;
}

}  // namespace tarn::platform::win32
