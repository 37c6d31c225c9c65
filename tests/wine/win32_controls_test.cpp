// What only the real controls show: the fonts and brushes the layer gives
// them are released when replaced and when the window goes, colour requests
// are answered with the control's colours, the layer-drawn button greys its
// caption when disabled, Tab and Enter typed into a watched control
// reach the window as notifications, controls of the same colours share a
// brush that outlives none of them, a list filled row after row shows
// every row once the window's messages are pumped, and a combo box made in
// its font comes out as one given the font after.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "controls/control_table.h"
#include "shared/shared_harness.h"
#include "win32_driver.h"

namespace tarn::test {
namespace {

const std::string win = "WIN 0 0 400 300 WS_CAPTION \"Controls\"\n";

platform::win32::Win32Layer& win32(Session& s) { return win32_layer_of(*s.driver); }

HFONT font_of(HWND h) { return reinterpret_cast<HFONT>(SendMessageA(h, WM_GETFONT, 0, 0)); }

TEST(Win32Controls, FontsAreReleasedWhenReplacedAndWhenTheWindowCloses) {
  Session s;
  s.start(win + "WCONTROL WEDITBOX 10 10 100 20 FLAT 144\nWAIT");
  HWND edit = win32(s).native_control(s.machine.run.script_window, 144);
  ASSERT_TRUE(edit);
  const HFONT first = font_of(edit);
  ASSERT_EQ(GetObjectType(first), static_cast<DWORD>(OBJ_FONT));
  s.run_lines("CONTROLFONT 144 12 700 0 \"Arial\"");
  const HFONT second = font_of(edit);
  EXPECT_NE(second, first);
  EXPECT_EQ(GetObjectType(first), 0u) << "the font replaced is released";
  LOGFONTA f{};
  ASSERT_TRUE(GetObjectA(second, sizeof f, &f));
  EXPECT_STREQ(f.lfFaceName, "Arial");
  EXPECT_EQ(f.lfCharSet, ANSI_CHARSET);
  EXPECT_EQ(f.lfQuality, DRAFT_QUALITY);
  EXPECT_EQ(f.lfHeight, -16) << "12 points at 96 pixels per inch";
  s.close_by_user();
  EXPECT_EQ(GetObjectType(second), 0u) << "released with its control";
}

TEST(Win32Controls, ColourRequestsAreAnsweredWithTheControlsColoursAndBrush) {
  Session s;
  s.start(win + "WCONTROL WEDITBOX 10 10 100 20 FLAT 144\nCONTROLCOLOR 144 RGB 255 0 0 0 0 255\nWAIT");
  HWND parent = win32(s).native_window(s.machine.run.script_window);
  HWND edit = win32(s).native_control(s.machine.run.script_window, 144);
  HDC dc = GetDC(edit);
  const auto ask = [&] {
    return reinterpret_cast<HBRUSH>(SendMessageA(parent, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
                                                 reinterpret_cast<LPARAM>(edit)));
  };
  const HBRUSH first = ask();
  EXPECT_EQ(GetTextColor(dc), RGB(255, 0, 0));
  EXPECT_EQ(GetBkColor(dc), RGB(0, 0, 255));
  LOGBRUSH b{};
  ASSERT_TRUE(GetObjectA(first, sizeof b, &b));
  EXPECT_EQ(b.lbColor, RGB(0, 0, 255));
  s.run_lines("CONTROLCOLOR 144 RGB 0 0 0 0 255 0");
  const HBRUSH second = ask();
  EXPECT_NE(second, first);
  EXPECT_EQ(GetObjectType(first), 0u) << "the brush replaced is released";
  ReleaseDC(edit, dc);
  s.close_by_user();
}

// The caption's pixels: the colours inside the face that are not the face.
std::vector<COLORREF> caption_colours(HWND button, COLORREF face) {
  InvalidateRect(button, nullptr, TRUE);
  UpdateWindow(button);
  HDC dc = GetDC(button);
  RECT r;
  GetClientRect(button, &r);
  std::vector<COLORREF> seen;
  for (int y = 4; y < r.bottom - 4; ++y) {
    for (int x = 4; x < r.right - 4; ++x) {
      const COLORREF c = GetPixel(dc, x, y);
      if (c != face && std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
    }
  }
  ReleaseDC(button, dc);
  return seen;
}

TEST(Win32Controls, TheLayerDrawnButtonShowsItsCaptionInItsTextColourAndGreysItWhenDisabled) {
  Session s;
  s.start(win + "WCONTROL WBUTTON 10 10 80 30 SYS_TYPE 100\nSETTEXT 100 \"MMMM\"\n"
                "CONTROLCOLOR 100 RGB 255 255 0 0 0 128\nWAIT");
  HWND button = win32(s).native_control(s.machine.run.script_window, 100);
  const COLORREF face = RGB(0, 0, 128);
  const auto enabled = caption_colours(button, face);
  EXPECT_NE(std::find(enabled.begin(), enabled.end(), RGB(255, 255, 0)), enabled.end());
  EnableWindow(button, FALSE);
  const auto disabled = caption_colours(button, face);
  EXPECT_EQ(std::find(disabled.begin(), disabled.end(), RGB(255, 255, 0)), disabled.end());
  EXPECT_NE(std::find(disabled.begin(), disabled.end(), GetSysColor(COLOR_GRAYTEXT)), disabled.end());
  s.close_by_user();
}

TEST(Win32Controls, AWatchedControlReportsTabAndEnterInsteadOfTakingThem) {
  Session s;
  s.start(win + "WCONTROL WEDITBOX 10 10 100 60 MULTILINE 144\nCONTROLNOTIFY 144 1 0\nWAIT");
  const auto w = s.machine.run.script_window;
  HWND edit = win32(s).native_control(w, 144);
  // The script has no binding: what tells is what the control kept.
  SendMessageA(edit, WM_CHAR, '\t', 0);
  SendMessageA(edit, WM_CHAR, 'a', 0);
  SendMessageA(edit, WM_CHAR, '\r', 0);
  EXPECT_EQ(s.layer.controls.control_text(w, 144), "a\r\n") << "Tab is reported, Enter reaches the control";
  s.run_lines("CONTROLNOTIFY 144 0 0");
  SendMessageA(edit, WM_CHAR, '\t', 0);
  EXPECT_EQ(s.layer.controls.control_text(w, 144), "a\r\n\t");
  s.close_by_user();
}

TEST(Win32Controls, ControlsOfOneColourShareABrushThatLastsWhileAnyHoldsIt) {
  Session s;
  s.start(win + "WCONTROL WEDITBOX 10 10 100 20 FLAT 144\nWCONTROL WEDITBOX 10 40 100 20 FLAT 145\nWAIT");
  const auto w = s.machine.run.script_window;
  HWND parent = win32(s).native_window(w);
  const auto brush_of = [&](int id) {
    HWND edit = win32(s).native_control(w, id);
    HDC dc = GetDC(edit);
    const auto b = reinterpret_cast<HBRUSH>(
        SendMessageA(parent, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(edit)));
    ReleaseDC(edit, dc);
    return b;
  };
  s.run_lines("CONTROLCOLOR 144 RGB 0 0 0 10 20 30\nCONTROLCOLOR 145 RGB 0 0 0 10 20 30");
  const HBRUSH shared = brush_of(144);
  EXPECT_EQ(brush_of(145), shared);
  s.run_lines("CONTROLCOLOR 144 RGB 0 0 0 0 255 0");
  EXPECT_NE(brush_of(144), shared);
  EXPECT_EQ(GetObjectType(shared), static_cast<DWORD>(OBJ_BRUSH)) << "145 still paints with it";
  s.run_lines("CONTROLCOLOR 145 RGB 0 0 0 0 255 0");
  EXPECT_EQ(brush_of(145), brush_of(144));
  EXPECT_EQ(GetObjectType(shared), 0u) << "released with its last holder";
  s.close_by_user();
}

// The pixels of a DC of the window: its client area's, or with `whole` the
// whole window's, frame included.
std::vector<std::uint32_t> pixels_of(HWND h, bool whole) {
  RECT r{};
  if (whole) {
    GetWindowRect(h, &r);
    OffsetRect(&r, -r.left, -r.top);
  } else {
    GetClientRect(h, &r);
  }
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = r.right;
  bi.bmiHeader.biHeight = -r.bottom;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  bi.bmiHeader.biCompression = BI_RGB;
  HDC window_dc = whole ? GetWindowDC(h) : GetDC(h);
  HDC dc = CreateCompatibleDC(window_dc);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  BitBlt(dc, 0, 0, r.right, r.bottom, window_dc, 0, 0, SRCCOPY);
  GdiFlush();
  const auto* p = static_cast<const std::uint32_t*>(bits);
  std::vector<std::uint32_t> face(p, p + static_cast<std::size_t>(r.right) * static_cast<std::size_t>(r.bottom));
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(h, window_dc);
  return face;
}

// The client area as the control shows it.
std::vector<std::uint32_t> face_of(HWND h) { return pixels_of(h, false); }

struct ListFill {
  const char* name;
  const char* make;  // the list with the id 144
  const char* add;   // one row
};

const ListFill list_fills[] = {
    {"list_box", "WCONTROL WLISTBOX 10 10 150 100 LSTANDARD|LNOTIFY 144", "ADDSTRING 144 t$"},
    {"list_view", "WCONTROL WLISTVIEW 10 10 150 100 NORMAL 144\nADDLVCOLUMN 144 0 t$", "ADDLVITEM 144 i t$"},
};

void PrintTo(const ListFill& f, std::ostream* os) { *os << f.name; }

class Win32ListFill : public ::testing::TestWithParam<ListFill> {};

std::string fill_rows(const ListFill& f) { return std::string("FOR i = 0 TO 29\n") + f.add + "\nNEXT i"; }

// Rows added one after another paint once, not a row at a time; what the
// window shows once pumped is still every row, and a look at the list
// before then sees it as it is.
TEST_P(Win32ListFill, ShowsEveryRowOncePumpedAndIsSeenAsItIs) {
  const ListFill& f = GetParam();
  Session s;
  s.start(win + "DEFNUM i\nDEFSTR t$\nt$ = \"row\"\n" + f.make + "\nWAIT");
  const auto w = s.machine.run.script_window;
  HWND list = win32(s).native_control(w, 144);
  s.layer.windows.dispatch_pending();
  const auto empty = face_of(list);
  s.run_lines(fill_rows(f));
  EXPECT_TRUE(s.layer.controls.control_visible(w, 144));
  EXPECT_TRUE(GetWindowLongA(list, GWL_STYLE) & WS_VISIBLE);
  s.run_lines(fill_rows(f));
  s.layer.windows.dispatch_pending();
  const auto shown = face_of(list);
  EXPECT_NE(shown, empty) << "the rows are painted";
  RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
  EXPECT_EQ(face_of(list), shown) << "what the pump showed was the whole list";
  s.close_by_user();
}

TEST_P(Win32ListFill, AHiddenListStaysHidden) {
  const ListFill& f = GetParam();
  Session s;
  s.start(win + "DEFNUM i\nDEFSTR t$\nt$ = \"row\"\n" + f.make + "\nWAIT");
  const auto w = s.machine.run.script_window;
  HWND list = win32(s).native_control(w, 144);
  ShowWindow(list, SW_HIDE);
  s.run_lines(fill_rows(f));
  s.layer.windows.dispatch_pending();
  EXPECT_FALSE(IsWindowVisible(list));
  EXPECT_FALSE(s.layer.controls.control_visible(w, 144));
  s.close_by_user();
}

struct ComboMade {
  const char* name;
  const char* style;
  bool painted_first;  // made in a window that has painted, as by an event subroutine
};

const ComboMade combos_made[] = {
    {"droplist", "DROPLIST", false},
    {"dropdown", "DROPDOWN", false},
    {"droplist_after_paint", "DROPLIST", true},
    {"dropdown_after_paint", "DROPDOWN", true},
};

void PrintTo(const ComboMade& c, std::ostream* os) { *os << c.name; }

class Win32ComboFont : public ::testing::TestWithParam<ComboMade> {};

// WCONTROL gives a combo box its font as it makes it (144); it must come out
// as one made without a font and given it after (145): the same height,
// field and row heights, list, font, visibility and pixels, and the same
// window around it.
TEST_P(Win32ComboFont, MadeInItsFontItIsAsOneGivenTheFontAfter) {
  const ComboMade& c = GetParam();
  Session s;
  s.start(win + "WAIT");
  const auto w = s.machine.run.script_window;
  if (c.painted_first) s.layer.windows.dispatch_pending();
  s.run_lines(std::string("WCONTROL WCOMBOBOX 10 10 120 150 ") + c.style + " 144");
  const controls::ControlRow* row = controls::find_control_row("WCOMBOBOX", c.style);
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(s.layer.controls.create_control(w, {row->kind, 145, {200, 10, 120, 150}, row->style, "", row->ex_style}));
  const platform::FontSpec font{std::string(controls::control_face), row->font_points, 400, 0};
  s.layer.controls.set_control_font(w, 145, font);
  s.run_lines("ADDSTRING 144 \"Wide row gyp\"\nADDSTRING 145 \"Wide row gyp\"");
  HWND made = win32(s).native_control(w, 144);
  HWND given = win32(s).native_control(w, 145);
  for (HWND h : {made, given}) SendMessageA(h, CB_SETCURSEL, 0, 0);
  s.layer.windows.dispatch_pending();

  EXPECT_EQ(s.layer.controls.control_font(w, 144), font);
  EXPECT_TRUE(IsWindowVisible(made));
  EXPECT_EQ(s.layer.controls.control_rect(w, 144).height, s.layer.controls.control_rect(w, 145).height);
  for (const WPARAM part : {static_cast<WPARAM>(-1), WPARAM{0}}) {
    EXPECT_EQ(SendMessageA(made, CB_GETITEMHEIGHT, part, 0), SendMessageA(given, CB_GETITEMHEIGHT, part, 0))
        << (part == 0 ? "rows" : "field");
  }
  RECT made_list{}, given_list{};
  SendMessageA(made, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&made_list));
  SendMessageA(given, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&given_list));
  EXPECT_EQ(made_list.bottom - made_list.top, given_list.bottom - given_list.top);
  EXPECT_EQ(pixels_of(made, true), pixels_of(given, true));

  // The window's own pixels around each: the strip a resized combo leaves is
  // painted as the rest.
  HWND parent = win32(s).native_window(w);
  RECT client{};
  GetClientRect(parent, &client);
  const auto window = face_of(parent);
  const auto around = [&](int left) {
    std::vector<std::uint32_t> area;
    for (int y = 0; y < 60; ++y) {
      const auto at = window.begin() + y * client.right + left;
      area.insert(area.end(), at, at + 140);
    }
    return area;
  };
  EXPECT_EQ(around(0), around(190));
  s.close_by_user();
}

INSTANTIATE_TEST_SUITE_P(Combos, Win32ComboFont, ::testing::ValuesIn(combos_made),
                         [](const ::testing::TestParamInfo<ComboMade>& row) { return std::string(row.param.name); });

INSTANTIATE_TEST_SUITE_P(Lists, Win32ListFill, ::testing::ValuesIn(list_fills),
                         [](const ::testing::TestParamInfo<ListFill>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tarn::test
