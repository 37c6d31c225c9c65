// Images of the Win32 layer: pictures through OleLoadPicture on a stream over
// the file's bytes and IPicture::Render, icons through LoadImage, DrawIcon and
// DestroyIcon.
#include "platform/win32/win32_images.h"

#include <algorithm>

#include "platform/win32/win32_canvases.h"

namespace tarn::platform::win32 {

namespace {

// Larger files are refused before anything is read.
constexpr LONGLONG largest_image_file = LONGLONG{64} << 20;
// HIMETRIC units are 0.01 mm, and an inch is 25.4 mm.
constexpr int himetric_per_inch = 2540;

// Returns a global block that the caller must free or hand on, or null when the file cannot be
// opened, is empty, is over the limit or reads short. Use size only with a non-null result. The
// block is movable because CreateStreamOnHGlobal requires that.
HGLOBAL read_whole(const std::string& path, DWORD& size) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  LARGE_INTEGER length{};
  HGLOBAL bytes = nullptr;
  if (GetFileSizeEx(file, &length) && length.QuadPart > 0 && length.QuadPart <= largest_image_file) {
    size = static_cast<DWORD>(length.QuadPart);
    bytes = GlobalAlloc(GMEM_MOVEABLE, size);
  }
  DWORD read = 0;
  if (bytes) {
    void* at = GlobalLock(bytes);
    const BOOL ok = ReadFile(file, at, size, &read, nullptr);
    GlobalUnlock(bytes);
    // GlobalFree returns null on success, so a failed read also makes the function return null.
    if (!ok || read != size) bytes = GlobalFree(bytes);
  }
  CloseHandle(file);
  return bytes;
}

// An icon loads at the system's icon size: its room in the image budget.
constexpr std::size_t icon_pixels = 32 * 32;

// Scales by the screen's pixels per inch on the given axis, and MulDiv rounds to the nearest: at
// 96 per inch, 2540 gives 96 and 1000 gives 38.
int own_pixels(OLE_XSIZE_HIMETRIC himetric, int logical_axis) {
  HDC screen = GetDC(nullptr);
  const int per_inch = GetDeviceCaps(screen, logical_axis);
  ReleaseDC(nullptr, screen);
  return MulDiv(himetric, per_inch, himetric_per_inch);
}

}  // namespace

// The stream owns the bytes and frees them with itself.
ImageRef Win32Canvases::add_picture(HGLOBAL bytes, DWORD size) {
  CoInitialize(nullptr);
  IStream* stream = nullptr;
  if (FAILED(CreateStreamOnHGlobal(bytes, TRUE, &stream))) {
    // No stream took the bytes over, so they are still this function's to free.
    GlobalFree(bytes);
    return no_image;
  }
  IPicture* picture = nullptr;
  const HRESULT loaded = OleLoadPicture(stream, static_cast<LONG>(size), FALSE, IID_IPicture,
                                        reinterpret_cast<void**>(&picture));
  // Dropped before the result is checked, so the failure return below has no stream or bytes left
  // to release.
  stream->Release();
  if (FAILED(loaded) || !picture) return no_image;
  OLE_XSIZE_HIMETRIC hm_width = 0;
  OLE_YSIZE_HIMETRIC hm_height = 0;
  picture->get_Width(&hm_width);
  picture->get_Height(&hm_height);
  // The picture's room in the image budget, in screen pixels. Clamping at 0 keeps a negative size
  // from becoming a huge unsigned factor.
  const auto pixels = static_cast<std::size_t>(std::max(0, own_pixels(hm_width, LOGPIXELSX))) *
                      static_cast<std::size_t>(std::max(0, own_pixels(hm_height, LOGPIXELSY)));
  return images_.add(ImageKind::picture, Win32Image(picture), pixels);
}

ImageRef Win32Canvases::load_image_file(const std::string& path, ImageKind kind) {
  if (kind == ImageKind::icon) {
    HICON icon = static_cast<HICON>(LoadImageA(nullptr, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE));
    return icon ? images_.add(kind, Win32Image(icon), icon_pixels) : no_image;
  }
  DWORD size = 0;
  HGLOBAL bytes = read_whole(path, size);
  return bytes ? add_picture(bytes, size) : no_image;
}

// Resource names are upper-cased when they are stored and looked up.
ImageRef Win32Canvases::load_image_resource(const std::string& name, ImageKind kind) {
  // When set, this table stands in for the program's own resources. The name "logo" is looked up
  // as "LOGO", and an icon request also needs an entry marked as an icon.
  if (const auto& files = shared_.hooks.image_files) {
    std::string key = name;
    for (char& c : key) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    const auto found = files->find(key);
    if (found == files->end() || (kind == ImageKind::icon && !found->second.icon)) return no_image;
    return load_image_file(found->second.path, kind);
  }
  HMODULE self = GetModuleHandleA(nullptr);
  if (kind == ImageKind::icon) {
    HICON icon = static_cast<HICON>(LoadImageA(self, name.c_str(), IMAGE_ICON, 0, 0, 0));
    return icon ? images_.add(kind, Win32Image(icon), icon_pixels) : no_image;
  }
  HRSRC found = FindResourceA(self, name.c_str(), "RTIMAGE");
  // A resource that is not found gets size 0, which leaves data null and ends in no_image.
  const DWORD size = found ? SizeofResource(self, found) : 0;
  const void* data = size ? LockResource(LoadResource(self, found)) : nullptr;
  if (!data) return no_image;
  // Resource memory belongs to the module, while add_picture takes ownership of its block, so the
  // data must be copied first.
  HGLOBAL bytes = GlobalAlloc(GMEM_MOVEABLE, size);
  if (!bytes) return no_image;
  CopyMemory(GlobalLock(bytes), data, size);
  GlobalUnlock(bytes);
  return add_picture(bytes, size);
}

// Draws into the window's canvas, not on the window itself, and then reports the covered rectangle
// through image_drawn. An unknown window, a window without a canvas or an image not found under
// this kind draws nothing.
void Win32Canvases::draw_image(WindowHandle window, ImageRef ref, ImageKind kind, int x, int y, int width, int height) {
  WindowRecord* w = shared_.find(window);
  Win32Image* image = images_.find(ref, kind);
  if (!w || !w->canvas || !image) return;
  Win32Canvas& canvas = *w->canvas;
  if (kind == ImageKind::icon) {
    DrawIcon(canvas.image_dc(), x, y, image->icon());
    // DrawIcon uses the system's icon size, so width and height are ignored and the rectangle
    // comes from the same metrics: a 32-pixel icon at x 10 covers 10 up to 42.
    canvas.image_drawn({x, y, x + GetSystemMetrics(SM_CXICON), y + GetSystemMetrics(SM_CYICON)});
    return;
  }
  IPicture* picture = image->picture();
  OLE_XSIZE_HIMETRIC hm_width = 0;
  OLE_YSIZE_HIMETRIC hm_height = 0;
  picture->get_Width(&hm_width);
  picture->get_Height(&hm_height);
  // Only two zeros together ask for the picture's own size. A width of 100 with height 0 is left
  // as it is and draws nothing.
  if (width == 0 && height == 0) {
    width = own_pixels(hm_width, LOGPIXELSX);
    height = own_pixels(hm_height, LOGPIXELSY);
  }
  if (width <= 0 || height <= 0) return;
  // The source runs bottom-up in HIMETRIC: from the top edge, height negative.
  picture->Render(canvas.image_dc(), x, y, width, height, 0, hm_height, hm_width, -hm_height, nullptr);
  canvas.image_drawn({x, y, x + width, y + height});
}

void Win32Canvases::release_image(ImageRef ref, ImageKind kind) { images_.release(ref, kind); }

}  // namespace tarn::platform::win32
