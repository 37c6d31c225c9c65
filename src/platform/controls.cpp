/*
 * Maps each control class to its window class name; the switch has no default, so a compiler can
 * warn when a new enumerator lacks a case.
 */
#include "platform/controls.h"

#include "platform/win32_values.h"

namespace tarn::platform {

const char* class_name_of(ControlClass kind) {
  switch (kind) {
    case ControlClass::button: return class_name::button;
    case ControlClass::edit: return class_name::edit;
    case ControlClass::rich_edit: return class_name::rich_edit;
    case ControlClass::static_box: return class_name::static_box;
    case ControlClass::list_box: return class_name::list_box;
    case ControlClass::combo_box: return class_name::combo_box;
    case ControlClass::scroll_bar: return class_name::scroll_bar;
    case ControlClass::list_view: return class_name::list_view;
  }
  // Reached only by a value that is no enumerator, such as a cast integer.
  return class_name::static_box;
}

}  // namespace tarn::platform
