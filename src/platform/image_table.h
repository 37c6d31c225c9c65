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

  // The new entry's reference, or no_image when the table is full.
  ImageRef add(ImageKind kind, Image image) {
    if (entries_.size() >= largest) return no_image;
    entries_.push_back(Entry{kind, std::move(image)});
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
    if (find(ref, kind)) entries_[static_cast<std::size_t>(ref) - 1].image.reset();
  }

 private:
  struct Entry {
    ImageKind kind;
    std::optional<Image> image;
  };
  std::vector<Entry> entries_;
};

}  // namespace tarn::platform
