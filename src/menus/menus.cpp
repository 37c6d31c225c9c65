// Menus of the script window: CREATEMENU, CREATEPOPUPMENU, ADDMENUITEM,
// ADDMENU and SETMENU.
#include <cstdint>
#include <optional>
#include <string>

#include "data/numbers.h"
#include "data/variables.h"
#include "engine/run_loop.h"
#include "engine/errors.h"
#include "engine/machine.h"
#include "menus/statements.h"

namespace tarn::menus {

namespace {

constexpr std::string_view wrong_number = "Error:Wrong Number of Parameters!";

bool words_missing(const Machine& m, int last) {
  for (int k = 1; k <= last; ++k) {
    if (m.word(k).empty()) return true;
  }
  return false;
}

// The menu handle held by the integer variable named by word k, or a
// reported failure naming the word.
std::optional<platform::MenuHandle> menu_word(Machine& m, int k) {
  const std::int32_t* value = data::find_integer(m, m.word(k));
  if (!value) {
    engine::fail_named(m, "Error:Variable Not Found!", m.word(k));
    return std::nullopt;
  }
  return static_cast<platform::MenuHandle>(*value);
}

// Item ids and positions are literals: a name there counts as 0.
std::int32_t literal_word(const Machine& m, int k) { return data::round_to_int(data::number_from_text(m.word(k))); }

void create(Machine& m, bool bar) {
  if (m.word(1).empty()) return engine::fail(m, wrong_number);
  if (data::kind_of(m, m.word(1)) != data::VarKind::integer) {
    return engine::fail_named(m, "Error:Variable Wrong Type-Or Not Found!", m.word(1));
  }
  const platform::MenuHandle menu = bar ? m.layer.menus.create_menu() : m.layer.menus.create_popup_menu();
  data::store_integer(m, m.word(1), static_cast<std::int32_t>(menu));
}

}  // namespace

// CREATEMENU name
void st_createmenu(Machine& m) { create(m, true); }

// CREATEPOPUPMENU name
void st_createpopupmenu(Machine& m) { create(m, false); }

// ADDMENUITEM menu id text
void st_addmenuitem(Machine& m) {
  if (words_missing(m, 3)) return engine::fail(m, wrong_number);
  const auto menu = menu_word(m, 1);
  if (!menu) return;
  const std::int32_t id = literal_word(m, 2);
  if (id == 0) return engine::fail_named(m, "Error:Zero Based Item!", m.word(2));
  m.layer.menus.append_menu_item(*menu, id, m.word(3));
}

// ADDMENU menu position popup [caption]
void st_addmenu(Machine& m) {
  if (words_missing(m, 3)) return engine::fail(m, wrong_number);
  const auto menu = menu_word(m, 1);
  if (!menu) return;
  const auto popup = menu_word(m, 3);
  if (!popup) return;
  m.layer.menus.insert_submenu(*menu, literal_word(m, 2), *popup, m.word(4));
}

// SETMENU name
void st_setmenu(Machine& m) {
  if (m.word(1).empty()) return engine::fail(m, wrong_number);
  const auto menu = menu_word(m, 1);
  if (!menu) return;
  m.layer.menus.set_menu(m.run.script_window, *menu);
}

}  // namespace tarn::menus
