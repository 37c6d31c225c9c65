// LOADIMAGE@STARTPATH and SHOWIMAGE: pictures and icons from the program's
// directory, drawn on the script window.
#include <array>
#include <optional>
#include <string>

#include "data/numbers.h"
#include "data/variables.h"
#include "engine/errors.h"
#include "engine/machine.h"
#include "drawing/statements.h"

namespace tarn::drawing {

namespace {

constexpr std::size_t file_name_field = 254;

std::optional<platform::ImageKind> kind_of_word(std::string_view word) {
  if (word == "<BITMAP>") return platform::ImageKind::picture;
  if (word == "<ICON>") return platform::ImageKind::icon;
  return std::nullopt;
}

// A number variable's value truncated toward zero, or a reported failure
// naming the word: literals are not taken here.
std::optional<std::int32_t> number_variable(Machine& m, int k) {
  const float* value = data::find_number(m, m.word(k));
  if (!value) {
    engine::fail_named(m, "Error:Variable not found!", m.word(k));
    return std::nullopt;
  }
  return data::truncate_to_int(*value);
}

}  // namespace

// LOADIMAGE@STARTPATH reference <BITMAP>|<ICON> name$
void st_loadimage_startpath(Machine& m) {
  const std::string* name = data::string_argument(m, m.word(3));
  if (!name) return;
  const auto kind = kind_of_word(m.word(2));
  if (!kind) return;
  // A name without "." names a resource of the program's own file.
  platform::ImageRef image = platform::no_image;
  if (name->find('.') == std::string::npos) {
    image = m.layer.canvases.load_image_resource(*name, *kind);
  } else {
    image = m.layer.canvases.load_image_file((m.layer.host.start_directory() + *name).substr(0, file_name_field), *kind);
  }
  if (!data::store_number(m, m.word(1), image)) engine::fail(m, "Error:Variable not found!");
}

// SHOWIMAGE reference <BITMAP>|<ICON> x y [width height]
void st_showimage(Machine& m) {
  std::array<std::int32_t, 5> v{};  // reference, x, y, width, height
  constexpr std::array<int, 5> words{1, 3, 4, 5, 6};
  const bool sized = !m.word(5).empty() && !m.word(6).empty();
  const std::size_t count = sized ? 5 : 3;
  for (std::size_t i = 0; i < count; ++i) {
    const auto n = number_variable(m, words[i]);
    if (!n) return;
    v[i] = *n;
  }
  const auto kind = kind_of_word(m.word(2));
  if (!kind || m.word(5).empty() != m.word(6).empty()) return;
  m.layer.canvases.draw_image(m.run.script_window, v[0], *kind, v[1], v[2], v[3], v[4]);
  // An icon drawn with a size is released: its entry is empty from now on.
  if (sized && *kind == platform::ImageKind::icon) m.layer.canvases.release_image(v[0], *kind);
}

}  // namespace tarn::drawing
