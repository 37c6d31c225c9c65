// post_keys CAPTION COUNT [VK]: posts COUNT key-down messages to the window
// with that caption, then waits for a message box captioned "Done", answers
// it, and prints how many events per second went through. For the events
// benchmark of built programs.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

HWND wait_for(const char* window_class, const char* caption, int seconds) {
  for (int i = 0; i < seconds * 1000; ++i) {
    if (HWND w = FindWindowA(window_class, caption)) return w;
    Sleep(1);
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: post_keys CAPTION COUNT [VK]\n");
    return 2;
  }
  const long count = std::atol(argv[2]);
  const WPARAM vk = argc > 3 ? static_cast<WPARAM>(std::atoi(argv[3])) : 'A';
  HWND target = wait_for(nullptr, argv[1], 20);
  if (!target) {
    std::fprintf(stderr, "post_keys: no window '%s'\n", argv[1]);
    return 1;
  }
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  for (long i = 0; i < count; ++i) {
    // A full queue refuses the message: let the program catch up.
    while (!PostMessageA(target, WM_KEYDOWN, vk, 1)) Sleep(0);
  }
  HWND done = wait_for("#32770", "Done", 120);
  QueryPerformanceCounter(&end);
  if (!done) {
    std::fprintf(stderr, "post_keys: no box 'Done'\n");
    return 1;
  }
  PostMessageA(done, WM_COMMAND, IDOK, 0);
  const double seconds = static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
  std::printf("%ld events in %.3f s: %.0f events/s\n", count, seconds, static_cast<double>(count) / seconds);
  return 0;
}
