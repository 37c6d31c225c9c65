/*
 * Builds a WindowState by asking the real window and its children, mostly through window messages,
 * so the result shows what the system holds. read_window_state fills in the window's own part and
 * then calls control_of for each direct child, which picks further readers by class name.
 * Geometry, colours and notify flags come from the layer's interfaces, by window handle and
 * control id. A window that is not open gives a default state.
 */
#include "platform/win32/win32_window_state.h"

#include <commctrl.h>

#include <algorithm>
#include <cctype>

namespace tarn::platform::win32 {

namespace {

using platform::ControlState;
using platform::FontState;

// The length asked for first only sizes the buffer, with a byte for the terminator; the count
// WM_GETTEXT returns decides what is kept.
std::string text_of(HWND h) {
  const auto n = static_cast<int>(SendMessageA(h, WM_GETTEXTLENGTH, 0, 0));
  std::string text(static_cast<std::size_t>(std::max(n, 0)) + 1, '\0');
  const auto got = static_cast<int>(SendMessageA(h, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
  text.resize(static_cast<std::size_t>(std::max(got, 0)));
  return text;
}

// Upper case gives one spelling to compare with the state_class names, whatever case the class was
// registered in. The cast to unsigned char is needed because toupper is undefined for negative
// values.
std::string upper_class(HWND h) {
  char name[64] = {};
  GetClassNameA(h, name, sizeof name);
  std::string s = name;
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Turns a LOGFONT height in pixels into points, dropping the sign: -16 at 96 dots per inch gives
// 16 * 72 / 96 = 12.
int points_of(LONG height) {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return MulDiv(height < 0 ? -height : height, 72, dpi);
}

// Empty when the control reports no font, which is how WM_GETFONT answers for the system font.
std::optional<FontState> font_of(HWND h) {
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(h, WM_GETFONT, 0, 0));
  LOGFONTA f{};
  if (!font || !GetObjectA(font, sizeof f, &f)) return std::nullopt;
  return FontState{f.lfFaceName, points_of(f.lfHeight), static_cast<int>(f.lfWeight), f.lfItalic != 0,
                   f.lfUnderline != 0};
}

// Rows of a list box or combo box, by its own messages.
void read_items(HWND h, ControlState& c, UINT count, UINT length, UINT get, UINT selection) {
  // An error answer of -1 runs the loop zero times and leaves the items empty.
  const auto n = static_cast<int>(SendMessageA(h, count, 0, 0));
  for (int i = 0; i < n; ++i) {
    const auto len = static_cast<int>(SendMessageA(h, length, static_cast<WPARAM>(i), 0));
    std::string item(static_cast<std::size_t>(std::max(len, 0)) + 1, '\0');
    SendMessageA(h, get, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item.data()));
    item.resize(static_cast<std::size_t>(std::max(len, 0)));
    c.items.push_back(item);
  }
  // -1 when no row is selected.
  c.selected = static_cast<int>(SendMessageA(h, selection, 0, 0));
}

void read_list_view(HWND h, ControlState& c) {
  c.extended_style = static_cast<std::uint32_t>(SendMessageA(h, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
  // Columns are asked for by index until the control refuses one. They must be read before the
  // rows, because their number decides how many cells each row has.
  for (int k = 0;; ++k) {
    char title[256] = {};
    LVCOLUMNA col{};
    col.mask = LVCF_TEXT | LVCF_WIDTH;
    col.pszText = title;
    col.cchTextMax = sizeof title;
    if (!SendMessageA(h, LVM_GETCOLUMNA, static_cast<WPARAM>(k), reinterpret_cast<LPARAM>(&col))) break;
    c.columns.push_back({title, col.cx});
  }
  const auto rows = static_cast<int>(SendMessageA(h, LVM_GETITEMCOUNT, 0, 0));
  for (int r = 0; r < rows; ++r) {
    std::vector<std::string> cells;
    for (std::size_t k = 0; k < c.columns.size(); ++k) {
      // A cell's text is cut at 255 characters, as a column title is above.
      char cell[256] = {};
      LVITEMA item{};
      item.iSubItem = static_cast<int>(k);
      item.pszText = cell;
      item.cchTextMax = sizeof cell;
      SendMessageA(h, LVM_GETITEMTEXTA, static_cast<WPARAM>(r), reinterpret_cast<LPARAM>(&item));
      cells.emplace_back(cell);
    }
    c.rows.push_back(cells);
    if (SendMessageA(h, LVM_GETITEMSTATE, static_cast<WPARAM>(r), LVIS_SELECTED) & LVIS_SELECTED) {
      c.selected_rows.push_back(r);
    }
  }
}

// bar is SB_CTL for a scroll bar control, SB_HORZ or SB_VERT for a window's own bars. A window
// without that bar gives the default state.
platform::ScrollState scroll_of(HWND h, int bar) {
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_POS;
  if (!GetScrollInfo(h, bar, &info)) return {};
  return {info.nMin, info.nMax, info.nPos};
}

ControlState control_of(Win32Layer& layer, platform::WindowHandle window, HWND h) {
  ControlState c;
  c.id = GetDlgCtrlID(h);
  c.class_name = upper_class(h);
  c.style = static_cast<std::uint32_t>(GetWindowLongA(h, GWL_STYLE));
  c.ex_style = static_cast<std::uint32_t>(GetWindowLongA(h, GWL_EXSTYLE));
  const platform::Rect r = layer.controls().control_rect(window, c.id);
  c.x = r.x;
  c.y = r.y;
  c.width = r.width;
  c.height = r.height;
  // The control's own style bit, not IsWindowVisible: a shown control in a hidden window still
  // counts as visible.
  c.visible = (c.style & WS_VISIBLE) != 0;
  c.text = text_of(h);
  // A control the layer gave no font keeps its class's own (a list view
  // answers with the dialog font): that is the system's font, written null.
  if (layer.controls().control_font(window, c.id)) c.font = font_of(h);
  const platform::ControlColours colours = layer.controls().control_colours(window, c.id);
  c.text_colour = colours.text;
  c.background = colours.background;
  const platform::NotifyFlags notify = layer.controls().control_notify(window, c.id);
  c.notify_tab = notify.tab;
  c.notify_enter = notify.enter;
  namespace k = platform::state_class;
  if (c.class_name == k::button) {
    c.check = static_cast<int>(SendMessageA(h, BM_GETCHECK, 0, 0));
  } else if (c.class_name == k::list_box) {
    read_items(h, c, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT, LB_GETCURSEL);
  } else if (c.class_name == k::combo_box) {
    read_items(h, c, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT, CB_GETCURSEL);
  } else if (c.class_name == k::scroll_bar) {
    c.scroll = scroll_of(h, SB_CTL);
  } else if (c.class_name == k::list_view) {
    read_list_view(h, c);
  }
  return c;
}

// The bar's entries, drop-downs with their items, as the system holds them.
std::vector<platform::MenuEntryState> menu_of(HMENU menu) {
  std::vector<platform::MenuEntryState> entries;
  // A window without a menu bar has a null menu and gives no entries.
  const int count = menu ? GetMenuItemCount(menu) : 0;
  for (int i = 0; i < count; ++i) {
    char text[256] = {};
    GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
    HMENU sub = GetSubMenu(menu, i);
    // An entry that opens a drop-down has no command id, and GetMenuItemID would answer -1 for it,
    // so 0 is written.
    const int id = sub ? 0 : static_cast<int>(GetMenuItemID(menu, i));
    entries.push_back({sub != nullptr, id, text, sub ? menu_of(sub) : std::vector<platform::MenuEntryState>{}});
  }
  return entries;
}

}  // namespace

platform::WindowState read_window_state(Win32Layer& layer, platform::WindowHandle window) {
  platform::WindowState s;
  HWND h = layer.native_window(window);
  if (!h) return s;
  s.caption = text_of(h);
  // The system adds WS_CLIPSIBLINGS to top-level windows by itself, so the bit is taken out and
  // the style shows what was asked for.
  s.style = static_cast<std::uint32_t>(GetWindowLongA(h, GWL_STYLE)) & ~static_cast<std::uint32_t>(WS_CLIPSIBLINGS);
  const platform::Rect client = layer.windows().client_rect(window);
  s.client_width = client.width;
  s.client_height = client.height;
  if (platform::Canvas* canvas = layer.canvases().canvas(window)) {
    s.colour = canvas->window_colour();
    s.text_colour = canvas->text_colour();
    s.text_background = canvas->text_background();
    const platform::FontSpec f = canvas->font();
    // With no face name set on the canvas, the font stays unset.
    if (!f.face.empty()) {
      s.font = FontState{f.face, f.points, f.weight, (f.style & platform::font_style::italic) != 0,
                         (f.style & platform::font_style::underline) != 0};
    }
  }
  HWND focus = GetFocus();
  // 0 for the window itself, the id for a direct child, -1 when the focus is elsewhere, including
  // on a window inside one of the controls.
  s.focus = focus == h ? 0 : (focus && GetParent(focus) == h ? GetDlgCtrlID(focus) : -1);
  s.horizontal = scroll_of(h, SB_HORZ);
  s.vertical = scroll_of(h, SB_VERT);
  s.menu = menu_of(GetMenu(h));
  // Children come in creation order: each new one goes below its siblings.
  for (HWND child = GetWindow(h, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    s.controls.push_back(control_of(layer, window, child));
  }
  return s;
}

}  // namespace tarn::platform::win32
