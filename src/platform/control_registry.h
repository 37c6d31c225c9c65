// The controls of one window by id, for both backends. A backend keeps a
// record of its own for every control it made (Record: the headless
// control, the Win32 control record); the record names the class objects
// it is (a button, an edit, a list...) once, in ClassObjects, and every
// lookup by id, or by id and class, goes through ControlRegistry, so no
// backend writes its own as_button(), as_edit()... or button(window, id).
#pragma once

#include <cstddef>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/controls.h"

namespace tarn::platform {

// The class objects of one control: those of its class are set, the others
// null. A rich edit is an Edit too; a scroll-bar control may hand out an
// object that is not the record itself.
class ClassObjects {
 public:
  // Interface is one of Button, Edit, RichEdit, ListBox, ComboBox,
  // ScrollBar, ListView; any other type does not compile.
  template <class Interface>
  Interface* get() const {
    return std::get<Interface*>(objects_);
  }
  template <class Interface>
  void set(Interface* object) {
    std::get<Interface*>(objects_) = object;
  }

 private:
  std::tuple<Button*, Edit*, RichEdit*, ListBox*, ComboBox*, ScrollBar*, ListView*> objects_{};
};

// The class object of a record, null for no record or another class.
// Record gives `const ClassObjects& class_objects() const`.
template <class Interface, class Record>
Interface* class_object(Record* record) {
  return record ? record->class_objects().template get<Interface>() : nullptr;
}

// The controls of one window in creation order, found by id through a hash
// index: a script may make many thousands of controls, and almost every
// statement that names one looks it up.
template <class Record>
class ControlRegistry {
 public:
  // The record under its id; null, and nothing kept, when the id is taken.
  Record* add(int id, std::unique_ptr<Record> record) {
    Record* r = record.get();
    if (!by_id_.emplace(id, r).second) return nullptr;
    records_.push_back(std::move(record));
    return r;
  }

  Record* find(int id) const {
    const auto it = by_id_.find(id);
    return it == by_id_.end() ? nullptr : it->second;
  }

  // The control's object of the class; null for a missing id or another class.
  template <class Interface>
  Interface* find_as(int id) const {
    return class_object<Interface>(find(id));
  }

  // The record under the id is destroyed; the others keep their order.
  void remove(int id) {
    const auto it = by_id_.find(id);
    if (it == by_id_.end()) return;
    const Record* r = it->second;
    by_id_.erase(it);
    std::erase_if(records_, [r](const std::unique_ptr<Record>& p) { return p.get() == r; });
  }

  void clear() {
    by_id_.clear();
    records_.clear();
  }
  std::size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }

  // In creation order, as std::unique_ptr<Record>.
  auto begin() const { return records_.begin(); }
  auto end() const { return records_.end(); }

 private:
  std::unordered_map<int, Record*> by_id_;
  std::vector<std::unique_ptr<Record>> records_;
};

// The by-class half of Controls, written once over the backend's record for
// a window and id: a backend's Controls object derives from this and gives
// record(); null there (no window, no such id, a control that is gone)
// makes every lookup null.
template <class Record>
class ClassLookups : public Controls {
 public:
  Button* button(WindowHandle window, int id) final { return class_object<Button>(record(window, id)); }
  Edit* edit(WindowHandle window, int id) final { return class_object<Edit>(record(window, id)); }
  RichEdit* rich_edit(WindowHandle window, int id) final { return class_object<RichEdit>(record(window, id)); }
  ListBox* list_box(WindowHandle window, int id) final { return class_object<ListBox>(record(window, id)); }
  ComboBox* combo_box(WindowHandle window, int id) final { return class_object<ComboBox>(record(window, id)); }
  ScrollBar* scroll_bar(WindowHandle window, int id) final { return class_object<ScrollBar>(record(window, id)); }
  ListView* list_view(WindowHandle window, int id) final { return class_object<ListView>(record(window, id)); }

 protected:
  virtual Record* record(WindowHandle window, int id) = 0;
};

}  // namespace tarn::platform
