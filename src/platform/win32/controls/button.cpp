/*
 * Reads and sets a button's check state by messages to its window, and paints owner-drawn buttons
 * into the device context that comes with each draw request. Painting goes from back to front:
 * face, frame, then caption.
 */
#include "platform/win32/controls/button.h"

#include <string>

namespace tarn::platform::win32 {

namespace {

std::string caption_of(HWND button) {
  const int n = GetWindowTextLengthA(button);
  // One character more than the length, for the null GetWindowTextA writes; the string is then cut
  // to what was copied.
  std::string text(static_cast<std::size_t>(n > 0 ? n : 0) + 1, '\0');
  const int got = GetWindowTextA(button, text.data(), n + 1);
  text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
  return text;
}

void frame(HDC dc, RECT r, bool flat, bool pressed) {
  if (flat) {
    HBRUSH edge = CreateSolidBrush(GetSysColor(COLOR_WINDOWFRAME));
    FrameRect(dc, &r, edge);
    DeleteObject(edge);
  } else {
    DrawEdge(dc, &r, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  }
}

}  // namespace

int Win32Button::check_state() { return static_cast<int>(SendMessageA(hwnd(), BM_GETCHECK, 0, 0)); }

void Win32Button::set_check_state(int state) { SendMessageA(hwnd(), BM_SETCHECK, static_cast<WPARAM>(state), 0); }

bool Win32Button::draw_item(const DRAWITEMSTRUCT& item) const {
  if (item.CtlType != ODT_BUTTON) return false;
  HDC dc = item.hDC;
  RECT r = item.rcItem;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  const bool disabled = (item.itemState & ODS_DISABLED) != 0;
  const bool flat = (GetWindowLongA(item.hwndItem, GWL_STYLE) & BS_FLAT) != 0;

  HBRUSH face = CreateSolidBrush(colours().background);
  FillRect(dc, &r, face);
  DeleteObject(face);
  frame(dc, r, flat, pressed);

  // Moved only after the face and frame are drawn, so that a press shifts just the caption.
  if (pressed) OffsetRect(&r, 1, 1);
  HGDIOBJ old_font = nullptr;
  // A control with no font set answers null; the font already in the DC then stays.
  if (HFONT font = reinterpret_cast<HFONT>(SendMessageA(item.hwndItem, WM_GETFONT, 0, 0))) {
    old_font = SelectObject(dc, font);
  }
  const int old_mode = SetBkMode(dc, TRANSPARENT);
  const COLORREF old_colour = SetTextColor(dc, disabled ? GetSysColor(COLOR_GRAYTEXT) : colours().text);
  const std::string caption = caption_of(item.hwndItem);
  DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  // The DC belongs to the caller, so its colour, mode and font are put back.
  SetTextColor(dc, old_colour);
  SetBkMode(dc, old_mode);
  if (old_font) SelectObject(dc, old_font);
  return true;
}

}  // namespace tarn::platform::win32
