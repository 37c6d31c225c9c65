// The wall clock of the Wine benchmark programs (create_probe, script_timer):
// milliseconds from the performance counter, to the microsecond and finer.
#pragma once

#include <windows.h>

namespace tarn::test {

inline double now_ms() {
  static const LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return 1000.0 * static_cast<double>(t.QuadPart) / static_cast<double>(frequency.QuadPart);
}

}  // namespace tarn::test
