// box_probe CAPTION [SECONDS]: waits for a message box with that caption,
// prints "[CAPTION] TEXT" and answers it with OK. Exit 1 when none came.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: box_probe CAPTION [SECONDS]\n");
    return 2;
  }
  const int seconds = argc > 2 ? std::atoi(argv[2]) : 20;
  for (int i = 0; i < seconds * 100; ++i) {
    // Message boxes are dialogs: class #32770; their text is the static 0xFFFF.
    if (HWND box = FindWindowA("#32770", argv[1])) {
      char text[1024] = {};
      GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
      std::printf("[%s] %s\n", argv[1], text);
      std::fflush(stdout);
      PostMessageA(box, WM_COMMAND, IDOK, 0);
      return 0;
    }
    Sleep(10);  // the benchmarks time a run to its box
  }
  std::fprintf(stderr, "box_probe: no box '%s' within %d s\n", argv[1], seconds);
  return 1;
}
