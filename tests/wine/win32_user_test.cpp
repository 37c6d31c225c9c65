// What a user does to the real windows that the other tests leave to test
// hooks: dragging a window's border, and the common open and save dialogs,
// answered as a user answers them while their modal loop runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/win32/win32_layer.h"

namespace tarn::test {
namespace {

using platform::win32::Win32Layer;

TEST(Win32Windows, DraggingTheBorderSendsSizeEventsAsItGoes) {
  Win32Layer layer;
  std::vector<int> kinds;
  const auto w = layer.windows().open_window({0, 0, 200, 150, 0xCF0000, platform::no_window, "drag"},
                                             [&](platform::WindowHandle, const platform::Event& e) { kinds.push_back(e.kind); });
  kinds.clear();
  // Each step of a drag asks first (WM_SIZING), before the window has its new size.
  RECT dragged{0, 0, 260, 180};
  SendMessageA(layer.native_window(w), WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&dragged));
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), platform::event_kind::size_change), 1);
  // Its handler holds this test's vector: the window goes before it does.
  layer.windows().close_window(w);
}

// The user's side of a common dialog: once it shows, its file name is typed
// (or it is cancelled) and it is answered.
struct DialogUser {
  static inline std::string title;
  static inline std::string typed;  // empty: Cancel
  static inline bool answered = false;
  static inline int ticks = 0;

  static BOOL CALLBACK each_window(HWND hwnd, LPARAM) {
    char cls[32] = {};
    char caption[64] = {};
    GetClassNameA(hwnd, cls, sizeof cls);
    GetWindowTextA(hwnd, caption, sizeof caption);
    if (std::string(cls) != "#32770" || !IsWindowVisible(hwnd)) return TRUE;
    // A dialog of another caption is cancelled after some 10 s, so the test fails instead of waiting.
    if (caption != title && ticks < 200) return TRUE;
    if (typed.empty() || caption != title) {
      PostMessageA(hwnd, WM_COMMAND, IDCANCEL, 0);
    } else {
      // The file name box: a combo box in the dialog of today, an edit box in the older one.
      if (!SetDlgItemTextA(hwnd, 0x47C, typed.c_str())) SetDlgItemTextA(hwnd, 0x480, typed.c_str());
      PostMessageA(hwnd, WM_COMMAND, IDOK, 0);
    }
    answered = true;
    return FALSE;
  }

  static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
    ++ticks;
    if (!answered) EnumThreadWindows(GetCurrentThreadId(), each_window, 0);
  }

  // The dialog's answer when the user types text into it (Cancel when empty).
  static std::string answer(Win32Layer& layer, const platform::FileDialogSpec& spec, bool save, const std::string& text) {
    title = spec.title;
    typed = text;
    answered = false;
    ticks = 0;
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, &tick);
    std::string chosen = save ? layer.dialogs().save_file_dialog(platform::no_window, spec)
                              : layer.dialogs().open_file_dialog(platform::no_window, spec);
    KillTimer(nullptr, timer);
    EXPECT_TRUE(answered) << spec.title;
    return chosen;
  }
};

TEST(Win32Dialogs, TheCommonDialogsGiveThePathTheUserChose) {
  Win32Layer layer;
  char temp[MAX_PATH + 1] = {};
  GetTempPathA(sizeof temp, temp);
  const std::string folder = temp;
  const std::string existing = folder + "tarn_dialog_open.rvo";
  std::ofstream(existing) << "WAIT\r\n";
  const platform::FileDialogSpec open{"Load file", "Ruvo files|*.rvo|All Files|*.*||", "rvo"};
  const platform::FileDialogSpec save{"Save file", "Ruvo files|*.rvo|All Files|*.*||", "rvo"};

  EXPECT_EQ(DialogUser::answer(layer, open, false, existing), existing);
  EXPECT_EQ(DialogUser::answer(layer, open, false, ""), "") << "cancelled";
  const std::string unsaved = folder + "tarn_dialog_saved";
  DeleteFileA((unsaved + ".rvo").c_str());
  EXPECT_EQ(DialogUser::answer(layer, save, true, unsaved), unsaved + ".rvo") << "the default extension is added";
  EXPECT_EQ(DialogUser::answer(layer, save, true, ""), "") << "cancelled";
  DeleteFileA(existing.c_str());
}

}  // namespace
}  // namespace tarn::test
