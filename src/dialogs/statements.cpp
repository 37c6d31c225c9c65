/*
 * Registers MESSAGEBOX with the engine through a one-row table, which library() wraps in a single
 * object built on first call and shared afterwards.
 */
#include "dialogs/statements.h"

#include <array>

#include "engine/registry.h"

namespace tarn::dialogs {

namespace {

constexpr std::array<engine::StatementRow, 1> rows{{
    {"MESSAGEBOX", st_messagebox, engine::Guard::none, "MESSAGEBOX title:text",
     "Shows a box with a title and a text (\"title\" & \"text\" or \"title\" & text$) and an OK button."},
}};

}  // namespace

const engine::Library& library() {
  static const engine::Library lib{rows, {}};
  return lib;
}

}  // namespace tarn::dialogs
