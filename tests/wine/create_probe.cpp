// create_probe TYPE STYLE [COUNT] [font]: what the window system itself takes to
// make a control: COUNT (300) windows of the class and styles WCONTROL gives
// TYPE STYLE, made with CreateWindowEx alone in a shown window that has not
// painted yet, as a script's form is, then painted. Prints the milliseconds
// per control of each, for the controls benchmark (bench/wine_controls.sh)
// to set beside WCONTROL. With "font" each control is also sent the font
// WCONTROL gives it (one font for all, without a redraw), for the share of
// that message in the cost of a class.
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "controls/control_table.h"
#include "platform/win32/controls/control.h"
#include "wall_clock.h"

using tarn::test::now_ms;

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: create_probe TYPE STYLE [COUNT] [font]\n");
    return 2;
  }
  std::string type = argv[1];
  for (char& c : type) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  const tarn::controls::ControlRow* row = tarn::controls::find_control_row(type, argv[2]);
  if (!row) {
    std::fprintf(stderr, "create_probe: no control %s %s\n", argv[1], argv[2]);
    return 2;
  }
  const int count = argc > 3 ? std::atoi(argv[3]) : 300;
  const bool with_font = argc > 4 && std::string(argv[4]) == "font" && row->font_points != 0;
  // As the layer does before the first control of these classes.
  LoadLibraryA("riched32.dll");
  INITCOMMONCONTROLSEX init{sizeof init, ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&init);

  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = "TarnCreateProbe";
  RegisterClassA(&wc);
  HWND parent = CreateWindowExA(0, wc.lpszClassName, "Tarn create probe",
                                WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 1024, 700,
                                nullptr, nullptr, wc.hInstance, nullptr);
  if (!parent) return 1;

  const char* class_name = tarn::platform::class_name_of(row->kind);
  HFONT font = with_font ? tarn::platform::win32::make_control_font(
                               {std::string(tarn::controls::control_face), row->font_points, 400, 0})
                         : nullptr;
  const double start = now_ms();
  for (int i = 0; i < count; ++i) {
    const int x = (i % 20) * 50;
    const int y = (i / 20 % 28) * 24;
    HWND child = CreateWindowExA(row->ex_style, class_name, "", row->style, x, y, 48, 22, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(100 + i)), wc.hInstance, nullptr);
    if (font) SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
  const double made = now_ms();
  // The form's first paint, as a script's comes once its messages are pumped.
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  const double painted = now_ms();
  std::printf("CreateWindowEx%s %s %s: %.4f ms per control, paint %.4f ms per control (%d)\n", font ? " and font" : "", type.c_str(), argv[2],
              (made - start) / count, (painted - made) / count, count);
  DestroyWindow(parent);
  if (font) DeleteObject(font);
  return 0;
}
