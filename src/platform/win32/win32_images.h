// A loaded image of the Win32 layer: an OLE picture or an icon, released with
// its table entry.
#pragma once

#include <windows.h>
#include <ole2.h>
#include <olectl.h>

#include <utility>

namespace tarn::platform::win32 {

class Win32Image {
 public:
  explicit Win32Image(IPicture* picture) : picture_(picture) {}
  explicit Win32Image(HICON icon) : icon_(icon) {}
  Win32Image(Win32Image&& other) noexcept
      : picture_(std::exchange(other.picture_, nullptr)), icon_(std::exchange(other.icon_, nullptr)) {}
  Win32Image& operator=(Win32Image&& other) noexcept {
    std::swap(picture_, other.picture_);
    std::swap(icon_, other.icon_);
    return *this;
  }
  Win32Image(const Win32Image&) = delete;
  Win32Image& operator=(const Win32Image&) = delete;
  ~Win32Image() {
    if (picture_) picture_->Release();
    if (icon_) DestroyIcon(icon_);
  }

  IPicture* picture() const { return picture_; }
  HICON icon() const { return icon_; }

 private:
  IPicture* picture_ = nullptr;
  HICON icon_ = nullptr;
};

}  // namespace tarn::platform::win32
