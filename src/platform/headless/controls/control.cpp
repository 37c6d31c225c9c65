#include "platform/headless/controls/control.h"

#include "platform/headless/controls/button.h"
#include "platform/headless/controls/combo_box.h"
#include "platform/headless/controls/edit.h"
#include "platform/headless/controls/list_box.h"
#include "platform/headless/controls/list_view.h"
#include "platform/headless/controls/rich_edit.h"
#include "platform/headless/controls/scroll_bar.h"
#include "platform/headless/controls/static_box.h"
#include "platform/win32_values.h"

namespace tarn::platform::headless {

// As the classic look paints a control that its parent gives no colours.
std::uint32_t Control::face_colour() const { return system_colour::window; }

std::unique_ptr<Control> make_control(const ControlSpec& spec) {
  switch (spec.kind) {
    case ControlClass::button: return std::make_unique<ButtonControl>(spec);
    case ControlClass::edit: return std::make_unique<EditControl>(spec);
    case ControlClass::rich_edit: return std::make_unique<RichEditControl>(spec);
    case ControlClass::static_box: return std::make_unique<StaticControl>(spec);
    case ControlClass::list_box: return std::make_unique<ListBoxControl>(spec);
    case ControlClass::combo_box: return std::make_unique<ComboBoxControl>(spec);
    case ControlClass::scroll_bar: return std::make_unique<ScrollBarControl>(spec);
    case ControlClass::list_view: return std::make_unique<ListViewControl>(spec);
  }
  return std::make_unique<StaticControl>(spec);
}

}  // namespace tarn::platform::headless
