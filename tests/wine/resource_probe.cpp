// resource_probe PROGRAM ICON.ico: reads a program's resources the way
// Windows' own shell and loaders do, and prints one line for each:
//   version KEY=VALUE           each string GetFileVersionInfo finds
//   fixed FILE PRODUCT          the fixed versions, as a.b.c.d
//   icons N                     how many icons ExtractIconEx counts
//   first icon same|differs     the first one drawn against ICON.ico's icon
//   checksum same|differs       the header's checksum against MapFileAndCheckSum's
// Exit 1 when the program has no version resource or no icon.
#include <windows.h>
#include <imagehlp.h>
#include <shellapi.h>

#include <cstdio>
#include <vector>

namespace {

const char* const keys[] = {"CompanyName",     "FileDescription", "FileVersion",   "LegalCopyright",
                            "OriginalFilename", "ProductName",     "ProductVersion"};

void print_version(const char* path, bool& ok) {
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeA(path, &handle);
  std::vector<char> data(size);
  if (!size || !GetFileVersionInfoA(path, 0, size, data.data())) {
    ok = false;
    return;
  }
  for (const char* key : keys) {
    char query[128];
    std::snprintf(query, sizeof query, "\\StringFileInfo\\040904B0\\%s", key);
    void* value = nullptr;
    UINT length = 0;
    if (VerQueryValueA(data.data(), query, &value, &length) && length) {
      std::printf("version %s=%s\n", key, static_cast<const char*>(value));
    }
  }
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&fixed), &length) && fixed) {
    std::printf("fixed %d.%d.%d.%d %d.%d.%d.%d\n", HIWORD(fixed->dwFileVersionMS),
                LOWORD(fixed->dwFileVersionMS), HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS),
                HIWORD(fixed->dwProductVersionMS), LOWORD(fixed->dwProductVersionMS),
                HIWORD(fixed->dwProductVersionLS), LOWORD(fixed->dwProductVersionLS));
  }
}

// The icon drawn at 32 x 32 on white, as pixels.
std::vector<COLORREF> pixels_of(HICON icon) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 32, 32);
  HGDIOBJ old = SelectObject(dc, bitmap);
  RECT all{0, 0, 32, 32};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  DrawIconEx(dc, 0, 0, icon, 32, 32, 0, nullptr, DI_NORMAL);
  std::vector<COLORREF> out;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) out.push_back(GetPixel(dc, x, y));
  }
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: resource_probe PROGRAM ICON.ico\n");
    return 2;
  }
  bool ok = true;
  print_version(argv[1], ok);
  const UINT count = ExtractIconExA(argv[1], -1, nullptr, nullptr, 0);
  std::printf("icons %u\n", count);
  HICON large = nullptr;
  if (count == 0 || ExtractIconExA(argv[1], 0, &large, nullptr, 1) != 1 || !large) {
    ok = false;
  } else {
    HICON expected = static_cast<HICON>(LoadImageA(nullptr, argv[2], IMAGE_ICON, 32, 32, LR_LOADFROMFILE));
    std::printf("first icon %s\n", expected && pixels_of(large) == pixels_of(expected) ? "same" : "differs");
  }
  DWORD header = 0;
  DWORD computed = 0;
  const DWORD status = MapFileAndCheckSumA(argv[1], &header, &computed);
  std::printf("checksum %s\n", status == CHECKSUM_SUCCESS && header == computed ? "same" : "differs");
  std::fflush(stdout);
  return ok ? 0 : 1;
}
