// The canvases of the headless layer: each open window's own
// (headless_canvas.h), and the images drawn into them (headless_images.cpp).
#pragma once

#include <map>
#include <string>

#include "platform/canvas.h"
#include "platform/headless/headless_shared.h"
#include "platform/headless/images/image_decode.h"
#include "platform/image_table.h"

namespace tarn::platform::headless {

constexpr int icon_size = 32;  // the system's icon size, at which icons are drawn

// The pictures and icons of the program a run stands for, by upper-case
// name: a resource of the built program (an icon only where the file was
// an icon file, as a built program holds an icon of that name only then).
struct ImageResource {
  std::string bytes;
  bool icon = false;
};
using ImageResources = std::map<std::string, ImageResource>;

class HeadlessCanvases final : public Canvases {
 public:
  explicit HeadlessCanvases(HeadlessShared& shared) : shared_(shared) {}

  Canvas* canvas(WindowHandle window) override;
  ImageRef load_image_file(const std::string& path, ImageKind kind) override;
  ImageRef load_image_resource(const std::string& name, ImageKind kind) override;
  void draw_image(WindowHandle window, ImageRef image, ImageKind kind, int x, int y, int width, int height) override;
  void release_image(ImageRef image, ImageKind kind) override;
  void set_image_resources(ImageResources resources) { image_resources_ = std::move(resources); }

 private:
  ImageRef add_decoded(std::span<const unsigned char> bytes, ImageKind kind);

  HeadlessShared& shared_;
  ImageTable<DecodedImage> images_;
  ImageResources image_resources_;
};

}  // namespace tarn::platform::headless
