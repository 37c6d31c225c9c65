/*
 * Checks recorded window events against an expected list and describes the first difference in
 * words. sequence_difference first drops the kinds that core_kind rejects, then walks both lists
 * together; a mismatch is printed through show, which gives events and expectations the same form.
 */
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

// Events keep their id in different fields: a menu pick in menu_id, a timer in code, the others in
// control_id.
int id_of(const platform::Event& e) {
  if (e.kind == kind::menu_pick) return e.menu_id;
  if (e.kind == kind::timer) return e.code;
  return e.control_id;
}

bool matches(const platform::Event& e, const Expected& x) {
  return e.kind == x.kind && (x.id == -1 || id_of(e) == x.id) && (x.code == -1 || e.notify_code == x.code);
}

// Appended piece by piece: a chain of + starting at a literal meets a false
// -Wrestrict warning of GCC 12 at -O3.
std::string shown(long long kind, long long id, long long code, bool optional) {
  std::string s = "{";
  s += std::to_string(kind);
  s += " id ";
  s += std::to_string(id);
  s += " code ";
  s += std::to_string(code);
  s += optional ? " optional}" : "}";
  return s;
}

std::string show(const platform::Event& e) { return shown(e.kind, id_of(e), e.notify_code, false); }

std::string show(const Expected& x) { return shown(x.kind, x.id, x.code, x.optional); }

}  // namespace

std::string sequence_difference(const std::vector<platform::Event>& events, const std::vector<Expected>& expected) {
  std::vector<platform::Event> seen;
  for (const auto& e : events) {
    if (core_kind(e.kind)) seen.push_back(e);
  }
  std::size_t i = 0;
  // Matching is greedy and never goes back: an optional entry takes a matching event even if a
  // required entry after it needs that event. An optional entry that does not match is passed over
  // and the event stays for the next one.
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
