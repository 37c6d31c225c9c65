// The canvases of the Win32 layer: each open window's own (win32_canvas.h),
// and the images drawn into them (win32_images.cpp).
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <string>

#include "platform/canvas.h"
#include "platform/image_table.h"
#include "platform/win32/win32_images.h"
#include "platform/win32/win32_shared.h"

namespace tarn::platform::win32 {

class Win32Canvases final : public Canvases {
 public:
  explicit Win32Canvases(Win32Shared& shared) : shared_(shared) {}

  Canvas* canvas(WindowHandle window) override;
  ImageRef load_image_file(const std::string& path, ImageKind kind) override;
  ImageRef load_image_resource(const std::string& name, ImageKind kind) override;
  void draw_image(WindowHandle window, ImageRef image, ImageKind kind, int x, int y, int width, int height) override;
  void release_image(ImageRef image, ImageKind kind) override;

 private:
  ImageRef add_picture(HGLOBAL bytes, DWORD size);

  Win32Shared& shared_;
  ImageTable<Win32Image> images_;
};

}  // namespace tarn::platform::win32
