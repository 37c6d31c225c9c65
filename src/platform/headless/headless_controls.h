// Controls of the headless layer: the operations by id over each window's
// registry of controls, the lookups by class that the registry answers, and
// the attached source editor, whose text is the line table. What each class
// does, and how it paints itself, is in controls/.
#pragma once

#include <optional>
#include <string>

#include "platform/control_registry.h"
#include "platform/headless/headless_shared.h"
#include "platform/headless/headless_source_editor.h"

namespace tarn::platform::headless {

class HeadlessControls final : public ClassLookups<Control> {
 public:
  HeadlessControls(HeadlessShared& shared, HeadlessSourceEditor& source) : shared_(shared), source_(source) {}

  bool create_control(WindowHandle window, const ControlSpec& spec) override;
  bool control_exists(WindowHandle window, int id) override;
  std::optional<ControlClass> control_class(WindowHandle window, int id) override;
  void set_control_rect(WindowHandle window, int id, const Rect& rect) override;
  Rect control_rect(WindowHandle window, int id) override;
  void set_control_text(WindowHandle window, int id, const std::string& text) override;
  std::string control_text(WindowHandle window, int id) override;
  void set_control_font(WindowHandle window, int id, const FontSpec& font) override;
  std::optional<FontSpec> control_font(WindowHandle window, int id) override;
  void set_control_colours(WindowHandle window, int id, const ControlColours& colours) override;
  ControlColours control_colours(WindowHandle window, int id) override;
  void show_control(WindowHandle window, int id, int command) override;
  bool control_visible(WindowHandle window, int id) override;
  void set_control_notify(WindowHandle window, int id, NotifyFlags flags) override;
  NotifyFlags control_notify(WindowHandle window, int id) override;
  platform::ScrollBar* window_scroll_bar(WindowHandle window, Bar bar) override;

 protected:
  Control* record(WindowHandle window, int id) override { return shared_.control(window, id); }

 private:
  HeadlessShared& shared_;
  HeadlessSourceEditor& source_;
};

}  // namespace tarn::platform::headless
