// The by-id registry both backends keep their controls in: ids are unique,
// creation order survives removal, and a lookup by class finds only the
// objects the record named.
#include "platform/control_registry.h"

#include <gtest/gtest.h>

#include <string>

namespace tarn::platform {
namespace {

// A record as a backend writes one: a rich edit is an Edit and a RichEdit.
struct FakeRecord {
  explicit FakeRecord(std::string n) : name(std::move(n)) {}
  const ClassObjects& class_objects() const { return objects; }
  std::string name;
  ClassObjects objects;
};

struct FakeRichEdit final : Edit, RichEdit {
  void set_margins(int, int) override {}
  Margins margins() override { return {}; }
  int line_count() override { return 1; }
  std::string line(int, int) override { return {}; }
  void set_background(std::uint32_t) override {}
  std::uint32_t background() override { return 0; }
  void set_text_colour(std::uint32_t) override {}
  std::uint32_t text_colour() override { return 0; }
};

std::string names(const ControlRegistry<FakeRecord>& r) {
  std::string out;
  for (const auto& record : r) out += record->name;
  return out;
}

TEST(ControlRegistry, IdsAreUniqueAndCreationOrderHolds) {
  ControlRegistry<FakeRecord> r;
  EXPECT_NE(r.add(105, std::make_unique<FakeRecord>("a")), nullptr);
  EXPECT_NE(r.add(101, std::make_unique<FakeRecord>("b")), nullptr);
  EXPECT_NE(r.add(103, std::make_unique<FakeRecord>("c")), nullptr);
  EXPECT_EQ(r.add(101, std::make_unique<FakeRecord>("x")), nullptr) << "a taken id keeps its control";
  EXPECT_EQ(r.find(101)->name, "b");
  EXPECT_EQ(r.find(102), nullptr);
  EXPECT_EQ(names(r), "abc");
  r.remove(101);
  r.remove(999);
  EXPECT_EQ(names(r), "ac");
  EXPECT_EQ(r.find(101), nullptr);
  EXPECT_EQ(r.find(103)->name, "c");
}

TEST(ControlRegistry, ClassLookupsFindOnlyTheNamedObjects) {
  FakeRichEdit rich;
  ControlRegistry<FakeRecord> r;
  FakeRecord* editor = r.add(100, std::make_unique<FakeRecord>("editor"));
  editor->objects.set<Edit>(&rich);
  editor->objects.set<RichEdit>(&rich);
  r.add(101, std::make_unique<FakeRecord>("static"));
  EXPECT_EQ(r.find_as<Edit>(100), &rich);
  EXPECT_EQ(r.find_as<RichEdit>(100), &rich);
  EXPECT_EQ(r.find_as<Button>(100), nullptr);
  EXPECT_EQ(r.find_as<ListBox>(100), nullptr);
  EXPECT_EQ(r.find_as<Edit>(101), nullptr) << "a record that names no class object";
  EXPECT_EQ(r.find_as<Edit>(102), nullptr) << "no record";
}

}  // namespace
}  // namespace tarn::platform
