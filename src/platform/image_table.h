// The layer's table of loaded images. A script holds an image by its entry's
// number, not by a pointer or handle: numbers from 1 up stay exact in the
// single-precision variables that hold them. 0 is no image.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tarn::platform {

using ImageRef = std::int32_t;
constexpr ImageRef no_image = 0;

enum class ImageKind { picture, icon };

template <class Image>
class ImageTable {
 public:
  // Integers above this lose their last digits in a single-precision variable.
  static constexpr std::size_t largest = (std::size_t{1} << 24) - 1;

  // All images held at once have at most this many pixels together: one
  // picture of 5,792 x 5,792, or 42 of 1024 x 768. A load past it gives no
  // image, as a file that cannot be read does, so a script that loads in a
  // loop keeps its memory bounded; a released image gives its room back.
  static constexpr std::size_t pixel_budget = std::size_t{1} << 25;

  // Whether an image of this many pixels still fits the budget; a loader
  // asks before it decodes.
  bool has_room(std::size_t pixels) const { return pixels <= pixel_budget - held_pixels_; }

  // The new entry's reference, or no_image when the table is full or the
  // image does not fit the budget (it is then destroyed).
  ImageRef add(ImageKind kind, Image image, std::size_t pixels) {
    if (entries_.size() >= largest || !has_room(pixels)) return no_image;
    entries_.push_back(Entry{kind, std::move(image), pixels});
    held_pixels_ += pixels;
    return static_cast<ImageRef>(entries_.size());
  }

  // The image of that kind behind the reference, or nullptr for 0, an unknown
  // or emptied entry, or one of the other kind.
  Image* find(ImageRef ref, ImageKind kind) {
    if (ref <= 0 || static_cast<std::size_t>(ref) > entries_.size()) return nullptr;
    Entry& e = entries_[static_cast<std::size_t>(ref) - 1];
    return e.image && e.kind == kind ? &*e.image : nullptr;
  }

  // The entry stays, empty: its number never refers to anything again.
  void release(ImageRef ref, ImageKind kind) {
    if (!find(ref, kind)) return;
    Entry& e = entries_[static_cast<std::size_t>(ref) - 1];
    e.image.reset();
    held_pixels_ -= e.pixels;
  }

  std::size_t held_pixels() const { return held_pixels_; }

 private:
  struct Entry {
    ImageKind kind;
    std::optional<Image> image;
    std::size_t pixels = 0;
  };
  std::vector<Entry> entries_;
  std::size_t held_pixels_ = 0;
};

}  // namespace tarn::platform
