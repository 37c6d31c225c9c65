// The resource writer: a program image given a resource section, read back
// by our own reader; icon files and version resources as the system's
// loaders read them.
#include <gtest/gtest.h>

#include <map>

#include "pe_fixture.h"
#include "resources/icon_file.h"
#include "resources/le_bytes.h"
#include "resources/pe_file.h"
#include "resources/program_resources.h"
#include "resources/version_info.h"
#include "shared/shared_harness.h"

namespace tarn::test {
namespace {

using namespace resources;

// The icon and bitmap tests read their sample files from the source tree, so they don't depend on
// the directory the test is run from.
const std::string images_dir = std::string(TARN_SOURCE_DIR) + "/tests/shared/images/";

// A section header is 40 bytes and starts with an 8-byte name padded with zeros. Going through
// c_str() drops the padding, so ".text" compares equal; a name that fills all 8 bytes ends at the
// substring's own end.
std::string section_name(const std::string& image, std::size_t i) {
  return image.substr(fixture_sections + i * 40, 8).c_str();
}
// The field is a byte offset into the 40-byte section header: 8 is the virtual size, 12 the
// virtual address, 16 the size in the file and 20 the offset in the file.
std::uint32_t section_field(const std::string& image, std::size_t i, std::size_t field) {
  return get32(image, fixture_sections + i * 40 + field);
}
// Each data directory is 8 bytes, an address (part 0) followed by a size (part 1). The tests use
// entry 1 for imports, 2 for resources and 5 for relocations.
std::uint32_t directory(const std::string& image, int d, int part = 0) {
  return get32(image, fixture_directories + static_cast<std::size_t>(d) * 8 + static_cast<std::size_t>(part) * 4);
}

// Numbers get a "#" so that a listing tells the number 1 from a resource named "1". Each UTF-16
// unit is narrowed to one char, which is faithful only for ASCII names like those used here.
std::string describe(const ResourceId& id) {
  return id.is_named() ? std::string(id.name.begin(), id.name.end()) : "#" + std::to_string(id.number);
}

// Type, name and language of each resource, in the order the directory lists them.
std::vector<std::string> listing(const ResourceSet& set) {
  std::vector<std::string> out;
  for (const Resource& r : set) out.push_back(describe(r.type) + "/" + describe(r.name) + "/" + std::to_string(r.language));
  return out;
}

// An ASSERT macro can't be used in a function that returns a value, so a failed read is recorded
// with EXPECT and an empty set is returned.
ResourceSet read_back(const std::string& image) {
  std::string why;
  auto set = read_resources(image, why);
  EXPECT_TRUE(set) << why;
  return set ? *set : ResourceSet{};
}

TEST(ResourceWriter, PlacesTheSectionBeforeTheRelocationsAndFixesTheHeaders) {
  const std::string original = linked_image();
  std::string image = original;
  // The first resource is larger than one 0x1000 page on purpose: 0x2000 + 0x1234 is already past
  // 0x3000, so the relocations have to move by two pages, not one. One named and one numbered type
  // also cover both kinds of identifier.
  const ResourceSet set{{image_type(), ResourceId::named(u"PIC"), default_language, std::string(0x1234, 'p'), 0},
                        {ResourceId::of(version_type), ResourceId::of(1), default_language, "v", 0}};
  std::string why;
  ASSERT_TRUE(replace_resources(image, set, why)) << why;

  // The section count in the file header goes from two to three.
  EXPECT_EQ(get16(image, fixture_pe + 6), 3u);
  EXPECT_EQ(section_name(image, 0), ".text");
  EXPECT_EQ(image.substr(0x400, 0x200), original.substr(0x400, 0x200)) << "code stays where it was";
  EXPECT_EQ(section_name(image, 1), ".rsrc");
  EXPECT_EQ(section_field(image, 1, 12), 0x2000u) << "in the place of the relocations";
  EXPECT_EQ(directory(image, 2), 0x2000u);
  // The directory's size must agree with the section's virtual size, since the resources fill the
  // section alone.
  EXPECT_EQ(directory(image, 2, 1), section_field(image, 1, 8));
  // Offset and size in the file must both be multiples of the file alignment, 0x200.
  EXPECT_EQ(section_field(image, 1, 20) % 0x200, 0u);
  EXPECT_EQ(section_field(image, 1, 16) % 0x200, 0u);

  EXPECT_EQ(section_name(image, 2), ".reloc");
  const std::uint32_t relocations = section_field(image, 2, 12);
  EXPECT_EQ(relocations, 0x4000u) << "after 0x1234 and more bytes of resources, on a section boundary";
  EXPECT_EQ(directory(image, 5), relocations);
  // Moving the relocations changes their address but not their size; the 0x10 bytes themselves are
  // compared with those at 0x600 of the original.
  EXPECT_EQ(directory(image, 5, 1), 0x10u);
  EXPECT_EQ(image.substr(section_field(image, 2, 20), 0x10), original.substr(0x600, 0x10));
  // The image size is the end of the last section rounded up to a page: 0x4000 plus one page for
  // the relocations gives 0x5000.
  EXPECT_EQ(get32(image, fixture_optional + 56), 0x5000u) << "image size";
  // The file ends exactly where the last section's data ends, so no stale bytes remain behind it.
  EXPECT_EQ(image.size(), section_field(image, 2, 20) + section_field(image, 2, 16));

  const ResourceSet back = read_back(image);
  EXPECT_EQ(listing(back), (std::vector<std::string>{"RTIMAGE/PIC/1033", "#16/#1/1033"}));
  EXPECT_EQ(back[0].data, set[0].data);
}

TEST(ResourceWriter, ASecondWriteReplacesTheSectionAndNoneRemovesIt) {
  std::string image = linked_image();
  std::string why;
  // The first write pushes the relocations far back, as 0x5000 bytes and their tables need six
  // pages. The second must pull them forward again instead of keeping the old room or adding
  // another section.
  ASSERT_TRUE(replace_resources(image, {{image_type(), ResourceId::named(u"BIG"), 0, std::string(0x5000, 'b'), 0}}, why));
  ASSERT_TRUE(replace_resources(image, {{image_type(), ResourceId::named(u"SMALL"), 0, "s", 0}}, why)) << why;
  EXPECT_EQ(get16(image, fixture_pe + 6), 3u);
  EXPECT_EQ(listing(read_back(image)), (std::vector<std::string>{"RTIMAGE/SMALL/0"}));
  EXPECT_EQ(section_field(image, 2, 12), 0x3000u) << "the relocations follow the smaller section";
  EXPECT_EQ(get32(image, fixture_optional + 56), 0x4000u);

  // An empty set means no resource section at all: its header goes, its directory is cleared and
  // the relocations return to 0x2000.
  ASSERT_TRUE(replace_resources(image, {}, why)) << why;
  EXPECT_EQ(get16(image, fixture_pe + 6), 2u);
  EXPECT_EQ(directory(image, 2), 0u);
  EXPECT_EQ(section_field(image, 1, 12), 0x2000u);
  // Comparing whole images catches any header field or padding byte that the removal fails to
  // restore. EXPECT_TRUE with == keeps a failure from printing the binary.
  EXPECT_TRUE(image == linked_image()) << "back to the image as linked";
}

// The loader finds a name or number by binary search: each table lists its
// names in code-unit order first, then its numbers in order.
TEST(ResourceWriter, ListsNamesInOrderBeforeNumbers) {
  std::string image = linked_image();
  ResourceSet set;
  // The names are given out of order. In code units "!" (0x21) comes before "A" (0x41), and "A"
  // before the longer "AB".
  for (const char16_t* name : {u"B", u"AB", u"A", u"!PROGRAM"}) set.push_back({image_type(), ResourceId::named(name), 0, "x", 0});
  for (const std::uint16_t n : {std::uint16_t{7}, std::uint16_t{2}}) set.push_back({ResourceId::of(icon_type), ResourceId::of(n), 0, "i", 0});
  // The same type and number in a second language makes the language level sort too: 0 comes
  // before 1033.
  set.push_back({ResourceId::of(icon_type), ResourceId::of(2), 1033, "j", 0});
  std::string why;
  ASSERT_TRUE(replace_resources(image, set, why)) << why;
  EXPECT_EQ(listing(read_back(image)),
            (std::vector<std::string>{"RTIMAGE/!PROGRAM/0", "RTIMAGE/A/0", "RTIMAGE/AB/0", "RTIMAGE/B/0", "#3/#2/0",
                                      "#3/#2/1033", "#3/#7/0"}));
}

TEST(ResourceWriter, RefusesImagesItCannotRewriteAndLeavesThemAsTheyWere) {
  // Each row starts from a fresh image and damages one aspect of it, so the reason reported can
  // only come from that change.
  const auto with = [](auto change) {
    std::string b = linked_image();
    change(b);
    return b;
  };
  // Optional header offset 36 is the file alignment and 60 the size of the headers. The import row
  // aims at 0x2004, inside the relocation section that would have to move, and the cut at 0x700
  // falls within that section's data, which starts at 0x600.
  const std::pair<const char*, std::string> rows[] = {
      {"its alignments are damaged", with([](std::string& b) { put32(b, fixture_optional + 36, 0); })},
      {"its resource section is followed by other sections", with([](std::string& b) {
         // The explicit length 6 keeps the embedded zero, which a plain literal would lose; the
         // name field is overwritten in place without changing the image's size.
         b.replace(fixture_sections, 6, std::string(".rsrc\0", 6));  // resources first, then data that stays
         put32(b, fixture_directories + 2 * 8, 0x1000);
         put32(b, fixture_directories + 2 * 8 + 4, 0x10);
         b.replace(fixture_sections + 40, 6, std::string(".data\0", 6));
         // Without its relocation directory the second section is no longer relocations but
         // ordinary data, which can't be moved out of the way.
         put32(b, fixture_directories + 5 * 8, 0);
       })},
      {"its resources share a section with other data", with([](std::string& b) {
         put32(b, fixture_directories + 2 * 8, 0x1000);  // in the code section
         put32(b, fixture_directories + 2 * 8 + 4, 0x10);
       })},
      {"its headers have no room for another section", with([](std::string& b) {
         // Two 40-byte headers end at 0x1C8, and the first section's data now starts there too, so
         // a third header would overwrite it.
         put32(b, fixture_optional + 60, 0x1C8);  // the headers end with the table of two sections
         put32(b, fixture_sections + 20, 0x1C8);
       })},
      {"a data directory points into a section that has to move",
       with([](std::string& b) { put32(b, fixture_directories + 1 * 8, 0x2004); })},
      {"a section is cut short", linked_image().substr(0, 0x700)},
      {"it has no PE header", with([](std::string& b) { b[fixture_pe] = 'X'; })},
  };
  for (const auto& [why_expected, bytes] : rows) {
    std::string image = bytes;
    std::string why;
    EXPECT_FALSE(replace_resources(image, {{image_type(), ResourceId::named(u"P"), 0, "x", 0}}, why)) << why_expected;
    EXPECT_EQ(why, why_expected);
    // A refusal must leave the caller's image byte for byte as it was, so a caller may go on using
    // it after a failure.
    EXPECT_TRUE(image == bytes) << why_expected;
  }
}

TEST(ResourceReader, RefusesADamagedDirectory) {
  std::string image = linked_image();
  std::string why;
  ASSERT_TRUE(replace_resources(image, {{image_type(), ResourceId::named(u"P"), 0, "x", 0}}, why));
  // The file offset of the section's data, where the root table lies. Each table is a 16-byte
  // header and 8-byte entries, so a table of one entry takes 24 bytes.
  const std::uint32_t at = section_field(image, 1, 20);
  // At 12 lies the count of named entries; 0x7FFF of them can't fit. At 16 lies the first entry's
  // name, whose high bit marks an offset to a string, here 0xFFF0. At 20 lies its target: without
  // the high bit, 0x18 claims to be data where the root must lead to another table. The last row
  // enlarges the size field, 4 bytes into the data entry.
  const std::pair<const char*, std::function<void(std::string&)>> rows[] = {
      {"a resource table lies outside the section", [&](std::string& b) { put16(b, at + 12, 0x7FFF); }},
      {"a resource name lies outside the section", [&](std::string& b) { put32(b, at + 16, 0x8000FFF0); }},
      {"a resource table has the wrong depth", [&](std::string& b) { put32(b, at + 20, 0x18); }},
      {"a resource's data lies outside the section", [&](std::string& b) {
         // the one data entry, after the three tables of one entry each
         put32(b, at + 3 * 24 + 4, 0x100000);
       }},
  };
  for (const auto& [expected, damage] : rows) {
    std::string b = image;
    damage(b);
    EXPECT_FALSE(read_resources(b, why)) << expected;
    EXPECT_EQ(why, expected);
  }
}

// The sums of 16-bit words with the carries folded in, plus the length: a
// file of the words 0xFFFF and 0x0002 sums to 0x0002, and the checksum field
// itself is left out.
TEST(Checksum, FoldsCarriesLeavesItsFieldOutAndAddsTheLength) {
  std::string image = linked_image();
  ASSERT_TRUE(set_checksum(image));
  const std::uint32_t sum = get32(image, fixture_optional + 64);
  EXPECT_EQ(pe_checksum(image), sum) << "the field does not count itself";
  std::string changed = image;
  // Offset 0x500 is even, so this byte is the low half of a 16-bit word, and raising it from 0 to
  // 1 raises the sum by exactly 1.
  changed[0x500] = 1;
  EXPECT_EQ(pe_checksum(changed), sum + 1);
  // Traced: 0xFFFF + 0x0002 is 0x10001, the carry folds to 0x0002, and the length 4 brings it to
  // 6.
  EXPECT_EQ(pe_checksum(std::string("\xFF\xFF\x02\x00", 4)), 2u + 4u) << "no PE header: every word counts";
}

TEST(IconFile, ItsImagesBecomeAGroupThatMakesTheFileAgain) {
  for (const char* name : {"alpha.ico", "masked.ico"}) {
    const std::string file = read_bytes(images_dir + name);
    std::string why;
    const auto icon = parse_icon_file(file, why);
    ASSERT_TRUE(icon) << name << ": " << why;
    ResourceSet set;
    // In a program the images are separate resources and the group lists them by number, where the
    // file has offsets. Getting identical bytes back shows that the offsets are rebuilt and
    // nothing is lost.
    ASSERT_TRUE(put_icon(set, ResourceId::named(u"I"), 0, *icon));
    EXPECT_EQ(icon_file_of(set, ResourceId::named(u"I")), file) << name;
  }
}

TEST(IconFile, ReplacingAGroupDropsTheImagesOnlyItUsed) {
  std::string why;
  const auto alpha = parse_icon_file(read_bytes(images_dir + "alpha.ico"), why);
  const auto masked = parse_icon_file(read_bytes(images_dir + "masked.ico"), why);
  ASSERT_TRUE(alpha && masked);
  ResourceSet set;
  ASSERT_TRUE(put_icon(set, ResourceId::of(1), 0, *alpha));
  ASSERT_TRUE(put_icon(set, ResourceId::named(u"OTHER"), 0, *masked));
  // ALIAS copies the group's data, so two groups now list the same image numbers. The new resource
  // is complete before push_back runs, so the pointer from find_resource isn't used after the set
  // may have grown.
  set.push_back({ResourceId::of(icon_group_type), ResourceId::named(u"ALIAS"), 0,
                 find_resource(set, ResourceId::of(icon_group_type), ResourceId::of(1))->data, 0});
  // Replacing group 1 must not delete alpha's images, since ALIAS still lists them, nor may the
  // new images reuse their numbers.
  ASSERT_TRUE(put_icon(set, ResourceId::of(1), 0, *masked));
  EXPECT_EQ(icon_file_of(set, ResourceId::of(1)), read_bytes(images_dir + "masked.ico"));
  EXPECT_EQ(icon_file_of(set, ResourceId::named(u"ALIAS")), read_bytes(images_dir + "alpha.ico"))
      << "an image another group lists stays";
  // The counterpart without an alias: nothing else lists alpha's images, so only masked's may
  // remain.
  ResourceSet lone;
  ASSERT_TRUE(put_icon(lone, ResourceId::of(1), 0, *alpha));
  ASSERT_TRUE(put_icon(lone, ResourceId::of(1), 0, *masked));
  EXPECT_EQ(std::count_if(lone.begin(), lone.end(), [](const Resource& r) { return r.type == ResourceId::of(icon_type); }),
            static_cast<long>(masked->images.size()));
}

TEST(IconFile, RefusesWhatIsNoIconFile) {
  std::string one = read_bytes(images_dir + "masked.ico");
  std::string outside = one;
  // An icon file has a 6-byte header and 16-byte entries, with the image's offset at 12 in its
  // entry. The huge value puts image 1 far past the end of the file.
  put32(outside, 6 + 12, 0x7FFFFFFF);
  // A header of type 1 (icon) that announces 300 images. Its row below supplies all 300 entries,
  // so the limit of 256 is what refuses it and not a list cut short.
  std::string many(6, '\0');
  put16(many, 2, 1);
  put16(many, 4, 300);
  const std::pair<std::string, const char*> rows[] = {
      {read_bytes(images_dir + "picture.bmp"), "is not an icon file (it has no icon header)"},
      {std::string("\0\0\1\0\0\0", 6), "is not an icon file (it holds no image)"},
      {one.substr(0, 12), "is not an icon file (its list of images is cut short)"},
      {outside, "is not an icon file (its image 1 lies outside it)"},
      {many + std::string(300 * 16, '\0'), "holds more than 256 images, the most an icon may have"},
  };
  for (const auto& [bytes, expected] : rows) {
    std::string why;
    EXPECT_FALSE(parse_icon_file(bytes, why));
    EXPECT_EQ(why, expected);
  }
}

// The blocks of a version resource, walked as the system's version reader
// walks them: key, then value, then children, each on a 4-byte boundary.
void walk(const std::string& b, std::size_t at, std::size_t end, std::map<std::u16string, std::u16string>& strings,
          std::string& fixed) {
  // Each block starts with three 16-bit words: its whole length, its value's length and its type,
  // 1 for text. Fewer than 6 bytes left can't hold another block.
  while (at + 6 <= end) {
    const std::size_t length = get16(b, at);
    const std::size_t value_length = get16(b, at + 2);
    const bool text = get16(b, at + 4) == 1;
    // A length below 6 would let the walk stand still, and one past the end would let it leave its
    // parent.
    ASSERT_GE(length, 6u);
    ASSERT_LE(at + length, end);
    std::u16string key;
    std::size_t p = at + 6;
    for (; get16(b, p) != 0; p += 2) key += static_cast<char16_t>(get16(b, p));
    // Skips the key's closing zero, then pads. For a key that ends at 30 with its zero, the value
    // starts at 32.
    p = align_up(p + 2, 4);
    if (key == u"VS_VERSION_INFO") fixed = b.substr(p, value_length);
    if (text && value_length > 0) {
      std::u16string value;
      // A text value's length counts UTF-16 units including the closing zero, which the bound i +
      // 1 leaves out.
      for (std::size_t i = 0; i + 1 < value_length; ++i) value += static_cast<char16_t>(get16(b, p + i * 2));
      strings[key] = value;
    }
    // Text lengths count 2-byte units and binary lengths count bytes, hence the doubling for text
    // only.
    const std::size_t children = align_up(p + (text ? value_length * 2 : value_length), 4);
    // A block with a text value is a leaf. Others are searched for children up to their own
    // length; if there are none, the inner loop ends at once.
    if (!(text && value_length > 0)) walk(b, children, at + length, strings, fixed);
    // The length leaves out the padding between siblings, so the next one is found by rounding up.
    at = align_up(at + length, 4);
  }
}

TEST(VersionInfo, HoldsTheFixedVersionsAndTheStrings) {
  VersionInfo info;
  info.file_version = {1, 2, 3, 4};
  info.product_version = {5, 6, 0, 0};
  info.strings = {{"CompanyName", "Ac\xC3\xA9me"}, {"FileDescription", "A test"}, {"LegalCopyright", ""}};
  std::string why;
  const auto bytes = version_resource(info, why);
  ASSERT_TRUE(bytes) << why;
  std::map<std::u16string, std::u16string> strings;
  std::string fixed;
  walk(*bytes, 0, bytes->size(), strings, fixed);
  // The root block's length must cover the whole resource.
  EXPECT_EQ(get16(*bytes, 0), bytes->size());
  EXPECT_EQ(strings, (std::map<std::u16string, std::u16string>{{u"CompanyName", u"Ac\u00E9me"},
                                                                {u"FileDescription", u"A test"}}))
      << "an empty value is left out";
  ASSERT_EQ(fixed.size(), 52u);
  EXPECT_EQ(get32(fixed, 0), 0xFEEF04BDu);
  // Two version parts share each 32-bit field, the first in the high half: 1 and 2 give
  // 0x00010002. The file version takes offsets 8 and 12, the product version 16 and 20.
  EXPECT_EQ(get32(fixed, 8), 0x00010002u);
  EXPECT_EQ(get32(fixed, 12), 0x00030004u);
  EXPECT_EQ(get32(fixed, 16), 0x00050006u);
  EXPECT_EQ(get32(fixed, 20), 0u);
  // The 30 bytes are the 11-letter key in UTF-16, its closing zero, 2 bytes of padding, then the
  // words 0x0409 and 0x04B0, low byte first.
  EXPECT_NE(bytes->find(std::string("T\0r\0a\0n\0s\0l\0a\0t\0i\0o\0n\0\0\0\0\0\x09\x04\xB0\x04", 30)), std::string::npos)
      << "US English, Unicode";
}

TEST(VersionInfo, VersionNumbersAndUtf8) {
  // Missing parts count as 0. Each part must fit 16 bits, so 65535 passes and 65536 doesn't; empty
  // parts, a fifth part and trailing text are refused.
  const std::pair<const char*, std::optional<VersionNumber>> numbers[] = {
      {"1", VersionNumber{1, 0, 0, 0}},     {"1.2.3.4", VersionNumber{1, 2, 3, 4}},
      {"65535.0", VersionNumber{65535, 0, 0, 0}}, {"65536", std::nullopt},
      {"1.2.3.4.5", std::nullopt},          {"1..2", std::nullopt},
      {"1.2-beta", std::nullopt},           {"", std::nullopt},
  };
  for (const auto& [text, expected] : numbers) EXPECT_EQ(parse_version_number(text), expected) << text;
  // One character each of 1, 2, 3 and 4 bytes; the last lies beyond 0xFFFF and becomes a surrogate
  // pair.
  EXPECT_EQ(utf16_of("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), std::u16string(u"a\u00E9\u20AC\U0001F600"));
  // In order: a cut sequence, an overlong zero, an encoded surrogate, a value above 0x10FFFF, a
  // lone continuation byte and another cut sequence.
  for (const char* bad : {"\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80", "\xE2\x82"}) {
    EXPECT_FALSE(utf16_of(bad)) << "bytes that are not UTF-8";
  }
}

// Explorer shows a file's first icon group, and names come before numbers:
// once an image brings a named icon, the program's own icon goes first too.
TEST(ProgramResources, TheProgramsIconStaysFirstBeforeNamedIcons) {
  std::string why;
  const auto alpha = parse_icon_file(read_bytes(images_dir + "alpha.ico"), why);
  const auto masked = parse_icon_file(read_bytes(images_dir + "masked.ico"), why);
  ProgramResources r;
  r.icon = *alpha;
  // An image that is also an icon is stored twice, as image data under its name and as an icon
  // group. "Pic" has no icon and gets only the first.
  r.images.push_back({"a_icon", read_bytes(images_dir + "masked.ico"), *masked});
  r.images.push_back({"Pic", read_bytes(images_dir + "picture.bmp"), std::nullopt});
  std::string image = linked_image();
  ASSERT_TRUE(add_program_resources(image, r, why)) << why;
  const ResourceSet set = read_back(image);
  std::vector<std::string> groups;
  for (const Resource& res : set) {
    if (res.type == ResourceId::of(icon_group_type)) groups.push_back(describe(res.name));
  }
  // The program's icon appears as "!PROGRAM", which sorts before names that begin with a letter or
  // digit, and also as number 1, which alone would come after A_ICON.
  EXPECT_EQ(groups, (std::vector<std::string>{"!PROGRAM", "A_ICON", "#1"}));
  EXPECT_EQ(icon_file_of(set, ResourceId::named(u"!PROGRAM")), read_bytes(images_dir + "alpha.ico"));
  EXPECT_EQ(icon_file_of(set, ResourceId::of(1)), read_bytes(images_dir + "alpha.ico"));
  EXPECT_EQ(icon_file_of(set, ResourceId::named(u"A_ICON")), read_bytes(images_dir + "masked.ico"));
  ASSERT_TRUE(find_resource(set, image_type(), ResourceId::named(u"PIC")));
  EXPECT_EQ(find_resource(set, image_type(), ResourceId::named(u"PIC"))->data, read_bytes(images_dir + "picture.bmp"));
  EXPECT_EQ(find_resource(set, image_type(), ResourceId::named(u"A_ICON"))->data, read_bytes(images_dir + "masked.ico"));
}

TEST(ProgramResources, ImageNames) {
  // A null reason marks a valid name. The 65-character row is one past the limit.
  const std::pair<std::string, const char*> rows[] = {
      {"logo", nullptr},
      {"Big picture-2_x", nullptr},
      {"", "is not a resource name (it must have 1 to 64 characters)"},
      {std::string(65, 'a'), "is not a resource name (it must have 1 to 64 characters)"},
      {"logo.png", "is not a resource name (it holds a \".\", which makes the script look for a file)"},
      {"#12", "is not a resource name (use letters, digits, \"_\", \"-\" and blanks)"},
      {"caf\xC3\xA9", "is not a resource name (use letters, digits, \"_\", \"-\" and blanks)"},
      {" logo", "is not a resource name (it begins or ends with a blank)"},
  };
  for (const auto& [name, expected] : rows) {
    std::string why;
    EXPECT_EQ(valid_image_name(name, why), expected == nullptr) << name;
    if (expected) {
      EXPECT_EQ(why, expected) << name;
    }
  }
  // Names are stored in upper case, so "Pic" above is found as PIC; digits, blanks, "-" and "_"
  // stay as they are.
  EXPECT_EQ(stored_name("Big pic-2_x"), u"BIG PIC-2_X");
}

}  // namespace
}  // namespace tarn::test
