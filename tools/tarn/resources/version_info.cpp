/*
 * Builds a version resource and parses the version numbers that go into it. The resource is a tree
 * of nested blocks made from the inside out, because each block records its full length, children
 * included: the strings go into a table, the table into StringFileInfo, and that goes with the
 * translation and the fixed versions into the root. Text arrives as UTF-8 and passes through
 * utf16_of, whose failure ends the build.
 */
#include "resources/version_info.h"

#include <charconv>

#include "resources/le_bytes.h"

namespace tarn::resources {

namespace {

constexpr std::uint32_t fixed_signature = 0xFEEF04BD;
constexpr std::uint32_t fixed_structure_version = 0x00010000;
constexpr std::uint32_t flags_mask = 0x3F;
constexpr std::uint32_t os_windows32 = 0x00040004;  // VOS_NT_WINDOWS32
constexpr std::uint32_t file_type_application = 1;  // VFT_APP
constexpr std::uint32_t language_code_page = 0x04B00409;  // US English, Unicode
// The same pair as language_code_page, as hex text: language 0409, then code page 04B0. Change
// both together, since the translation entry is what leads readers to this table.
constexpr std::u16string_view string_table_key = u"040904B0";

void append_text(std::string& b, std::u16string_view text) {
  for (const char16_t c : text) append16(b, c);
  append16(b, 0);
}

// One block of the resource: its length, its value's length (in characters
// for text, in bytes otherwise), its kind, its key, its value, then its
// children, each on a 4-byte boundary. The length leaves out the padding
// after the block's own end.
std::string block(std::u16string_view key, std::string_view value, std::uint32_t value_length, bool text,
                  const std::vector<std::string>& children) {
  std::string b;
  // Holds the place of the length, which is known only once value and children are in. For
  // "Translation" with a 4-byte value: 6 + 24 bytes, padded to 32, plus 4 gives 36.
  append16(b, 0);
  append16(b, value_length);
  append16(b, text ? 1 : 0);
  append_text(b, key);
  pad_to(b, 4);
  b += value;
  for (const std::string& child : children) {
    // A child's inner padding was counted from its own start, so it stays right only if the child
    // itself begins on a 4-byte boundary.
    pad_to(b, 4);
    b += child;
  }
  put16(b, 0, static_cast<std::uint32_t>(b.size()));
  return b;
}

std::uint32_t high(const VersionNumber& v) { return std::uint32_t{v[0]} << 16 | v[1]; }
std::uint32_t low(const VersionNumber& v) { return std::uint32_t{v[2]} << 16 | v[3]; }

std::string fixed_info(const VersionInfo& info) {
  std::string f;
  // Thirteen fields, 52 bytes, in fixed order. The zero after the mask means no flag is set; the
  // last three are the subtype and the date, left unset.
  for (const std::uint32_t v : {fixed_signature, fixed_structure_version, high(info.file_version),
                                low(info.file_version), high(info.product_version), low(info.product_version),
                                flags_mask, 0u, os_windows32, file_type_application, 0u, 0u, 0u}) {
    append32(f, v);
  }
  return f;
}

}  // namespace

std::optional<VersionNumber> parse_version_number(std::string_view text) {
  VersionNumber v{};
  std::size_t part = 0;
  const char* p = text.data();
  const char* end = p + text.size();
  while (true) {
    unsigned value = 0;
    const auto [next, ec] = std::from_chars(p, end, value);
    // from_chars takes no sign or blank and fails on an empty part, so "", "1." and "1..2" give
    // nothing, as does a fifth part. "1.2" gives 1, 2, 0, 0.
    if (ec != std::errc() || next == p || value > 0xFFFF || part >= v.size()) return std::nullopt;
    v[part++] = static_cast<std::uint16_t>(value);
    if (next == end) return v;
    if (*next != '.') return std::nullopt;
    p = next + 1;
  }
}

std::optional<std::string> version_resource(const VersionInfo& info, std::string& why) {
  std::vector<std::string> strings;
  for (const auto& [key, value] : info.strings) {
    if (value.empty()) continue;
    const auto k = utf16_of(key);
    const auto v = utf16_of(value);
    if (!k || !v) {
      why = "the value of " + key + " is not UTF-8 text";
      return std::nullopt;
    }
    std::string text;
    append_text(text, *v);
    // The length counts characters with the ending zero: "1.0" gives 4.
    strings.push_back(block(*k, text, static_cast<std::uint32_t>(v->size() + 1), true, {}));
  }
  const std::string table = block(string_table_key, {}, 0, true, strings);
  const std::string string_info = block(u"StringFileInfo", {}, 0, true, {table});
  std::string translation;
  append32(translation, language_code_page);
  const std::string var = block(u"Translation", translation, 4, false, {});
  const std::string var_info = block(u"VarFileInfo", {}, 0, true, {var});
  const std::string fixed = fixed_info(info);
  return block(u"VS_VERSION_INFO", fixed, static_cast<std::uint32_t>(fixed.size()), false, {string_info, var_info});
}

// Decoded by hand: the C++ library's converters are deprecated, and the
// rules (no overlong forms, no surrogates, nothing past U+10FFFF) are short.
std::optional<std::u16string> utf16_of(std::string_view utf8) {
  std::u16string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    // The lead byte tells how many bytes follow; -1 covers a stray continuation byte and leads
    // from 0xF8 up.
    const int extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0) return std::nullopt;
    // Keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes.
    std::uint32_t code = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      if (i + static_cast<std::size_t>(k) >= utf8.size()) return std::nullopt;
      const auto t = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      if ((t & 0xC0) != 0x80) return std::nullopt;
      code = code << 6 | (t & 0x3F);
    }
    // The smallest code that needs each length. The bytes C0 80 decode to 0, below 0x80, and are
    // refused as overlong.
    static constexpr std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (code < least[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    // Past 0xFFFF a code becomes a surrogate pair: U+1F600 leaves 0xF600, giving 0xD83D and
    // 0xDE00.
    if (code >= 0x10000) {
      out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
      out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      out += static_cast<char16_t>(code);
    }
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

}  // namespace tarn::resources
