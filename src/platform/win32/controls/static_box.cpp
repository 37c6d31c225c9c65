/*
 * Fills a static's client area with its brush, but only when its whole type field equals
 * SS_SIMPLE.
 */
#include "platform/win32/controls/static_box.h"

namespace tarn::platform::win32 {

void Win32StaticBox::prepare_face(HDC dc) const {
  if ((GetWindowLongA(hwnd(), GWL_STYLE) & SS_TYPEMASK) != SS_SIMPLE) return;
  RECT r;
  GetClientRect(hwnd(), &r);
  FillRect(dc, &r, brush());
}

}  // namespace tarn::platform::win32
