// The list of a list box or a combo box as Win32 keeps it: texts in the order
// they were added, or in order for a sorted list, and one selected index.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"
#include "platform/win32_values.h"

namespace tarn::platform::headless {

// Where a sorted list puts a text: in the order of the system's word sort
// (symbols, then digits, then letters without regard to case; hyphens and
// apostrophes count only between texts that are otherwise equal, then lower
// case goes first), before the texts that compare equal.
int sorted_position(const std::vector<std::string>& items, std::string_view text);

template <class Interface>
class ItemListModel : public Interface {
 public:
  explicit ItemListModel(bool sorted) : sorted_(sorted) {}

  int add_item(std::string_view text) override {
    const int at = sorted_ ? sorted_position(items_, text) : static_cast<int>(items_.size());
    items_.insert(items_.begin() + at, std::string(text));
    // The selected text stays selected when a text goes in before it.
    if (selected_ >= at) ++selected_;
    return at;
  }
  int item_count() override { return static_cast<int>(items_.size()); }
  std::string item_text(int index) override { return holds(index) ? items_[index] : std::string(); }
  int selected() override { return selected_; }
  // -1 selects nothing; another index outside the list changes nothing.
  void select(int index) override {
    if (index == list_error || holds(index)) selected_ = index;
  }

  const std::vector<std::string>& items() const { return items_; }

 private:
  bool holds(int index) const { return index >= 0 && index < static_cast<int>(items_.size()); }

  bool sorted_;
  std::vector<std::string> items_;
  int selected_ = list_error;
};

}  // namespace tarn::platform::headless
