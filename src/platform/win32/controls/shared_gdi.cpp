#include "platform/win32/controls/shared_gdi.h"

#include <map>
#include <string>
#include <tuple>

#include "platform/win32/controls/control.h"

namespace tarn::platform::win32 {

namespace {

// The objects given out and not yet released, by what they were made from.
// Each deleter takes its entry out again, so the table holds live objects
// only. Never destroyed: a control may outlive static destruction's order.
template <class Key, class Handle>
std::map<Key, std::weak_ptr<std::remove_pointer_t<Handle>>>& live() {
  static auto* table = new std::map<Key, std::weak_ptr<std::remove_pointer_t<Handle>>>;
  return *table;
}

template <class Key, class Handle, class Make>
std::shared_ptr<std::remove_pointer_t<Handle>> shared(const Key& key, Make&& make) {
  auto& table = live<Key, Handle>();
  if (auto it = table.find(key); it != table.end()) {
    if (auto held = it->second.lock()) return held;
  }
  Handle object = make();
  if (!object) return nullptr;
  std::shared_ptr<std::remove_pointer_t<Handle>> held(object, [key](Handle h) {
    auto& t = live<Key, Handle>();
    if (auto it = t.find(key); it != t.end() && it->second.expired()) t.erase(it);
    DeleteObject(h);
  });
  table[key] = held;
  return held;
}

using FontKey = std::tuple<std::string, int, int, unsigned>;

}  // namespace

SharedBrush shared_brush(COLORREF colour) {
  return shared<COLORREF, HBRUSH>(colour, [&] { return CreateSolidBrush(colour); });
}

SharedFont shared_font(const FontSpec& spec) {
  const FontKey key{spec.face.substr(0, LF_FACESIZE - 1), spec.points, spec.weight, spec.style};
  return shared<FontKey, HFONT>(key, [&] { return make_control_font(spec); });
}

}  // namespace tarn::platform::win32
