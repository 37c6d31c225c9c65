// The resource writer on any input, as tarn build takes it: the first byte
// says what the rest is. 0: an icon file, given as the program's icon and as
// a named image; 1: a picture, given as a named image; 2: a resource
// section, read, written and read again. Whatever is written must read back
// as it was given; nothing may read or write past its bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "pe_fixture.h"
#include "resources/icon_file.h"
#include "resources/pe_file.h"
#include "resources/program_resources.h"

namespace {

using namespace tarn::resources;

void check(bool ok) {
  if (!ok) std::abort();
}

void as_program_resources(const std::string& bytes, bool icon_file) {
  ProgramResources r;
  std::string why;
  std::optional<IconFile> icon;
  if (icon_file) {
    icon = parse_icon_file(bytes, why);
    if (!icon) return;
    r.icon = icon;
  }
  r.images.push_back({"fuzzed", bytes, icon});
  std::string image = tarn::test::linked_image();
  check(add_program_resources(image, r, why));
  check(set_checksum(image));
  const auto set = read_resources(image, why);
  check(set.has_value());
  const Resource* data = find_resource(*set, image_type(), ResourceId::named(u"FUZZED"));
  check(data && data->data == bytes);
  if (icon) {
    for (const ResourceId& group : {ResourceId::of(program_icon_number), ResourceId::named(u"FUZZED")}) {
      const auto file = icon_file_of(*set, group);
      check(file.has_value());
      const auto again = parse_icon_file(*file, why);
      check(again && again->images.size() == icon->images.size());
      for (std::size_t i = 0; i < icon->images.size(); ++i) check(again->images[i].data == icon->images[i].data);
    }
  }
}

void as_section(const std::string& bytes) {
  std::string why;
  const auto set = read_resource_section(bytes, 0xCC000, why);  // where the runner's own section lies
  if (!set || set->size() > 64) return;
  const std::string written = write_resource_section(*set, 0x7000);
  const auto again = read_resource_section(written, 0x7000, why);
  check(again.has_value() && again->size() <= set->size());
  for (const Resource& r : *again) {
    const Resource* before = nullptr;
    for (const Resource& s : *set) {
      if (s.type == r.type && s.name == r.name && s.language == r.language) before = &s;
    }
    check(before && before->data == r.data && before->code_page == r.code_page);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0: as_program_resources(bytes, true); break;
    case 1: as_program_resources(bytes, false); break;
    default: as_section(bytes); break;
  }
  return 0;
}
