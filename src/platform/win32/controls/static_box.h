// STATIC: a text or picture box.
#pragma once

#include "platform/win32/controls/control.h"

namespace tarn::platform::win32 {

class Win32StaticBox final : public Win32Control {
 public:
  using Win32Control::Win32Control;
  // A simple static box paints only behind its text and leaves the rest of
  // itself unpainted: its whole face gets the background before it draws.
  void prepare_face(HDC dc) const override;
};

}  // namespace tarn::platform::win32
