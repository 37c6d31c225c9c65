#include "contract_fixture.h"

#include <sstream>

namespace tarn::test {

namespace kind = platform::event_kind;

bool core_kind(int k) {
  switch (k) {
    case kind::create:
    case kind::close_request:
    case kind::menu_pick:
    case kind::control_notify:
    case kind::size_change:
    case kind::timer:
    case kind::key_down:
    case kind::hscroll:
    case kind::vscroll:
      return true;
    default:
      return false;  // mouse moves come and go with the pointer
  }
}

namespace {

int id_of(const platform::Event& e) {
  if (e.kind == kind::menu_pick) return e.menu_id;
  if (e.kind == kind::timer) return e.code;
  return e.control_id;
}

bool matches(const platform::Event& e, const Expected& x) {
  return e.kind == x.kind && (x.id == -1 || id_of(e) == x.id) && (x.code == -1 || e.notify_code == x.code);
}

std::string show(const platform::Event& e) {
  return "{" + std::to_string(e.kind) + " id " + std::to_string(id_of(e)) + " code " + std::to_string(e.notify_code) +
         "}";
}

std::string show(const Expected& x) {
  return "{" + std::to_string(x.kind) + " id " + std::to_string(x.id) + " code " + std::to_string(x.code) +
         (x.optional ? " optional}" : "}");
}

}  // namespace

std::string sequence_difference(const std::vector<platform::Event>& events, const std::vector<Expected>& expected) {
  std::vector<platform::Event> seen;
  for (const auto& e : events) {
    if (core_kind(e.kind)) seen.push_back(e);
  }
  std::size_t i = 0;
  for (const Expected& x : expected) {
    if (i < seen.size() && matches(seen[i], x)) {
      ++i;
    } else if (!x.optional) {
      return "expected " + show(x) + (i < seen.size() ? ", got " + show(seen[i]) : ", got nothing more");
    }
  }
  if (i < seen.size()) return "an event more than expected: " + show(seen[i]);
  return {};
}

}  // namespace tarn::test
