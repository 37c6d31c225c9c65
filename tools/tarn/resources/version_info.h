// The version resource: the fixed file and product versions and the string
// table that a file's properties show.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarn::resources {

// The string keys a version resource holds, in the order it lists them.
inline constexpr std::array<std::string_view, 7> version_keys{
    "CompanyName", "FileDescription", "FileVersion", "LegalCopyright", "OriginalFilename", "ProductName",
    "ProductVersion"};

using VersionNumber = std::array<std::uint16_t, 4>;

// "1", "1.2", "1.2.3" or "1.2.3.4", each part 0 to 65535; missing parts 0.
std::optional<VersionNumber> parse_version_number(std::string_view text);

struct VersionInfo {
  VersionNumber file_version{};
  VersionNumber product_version{};
  // Key and value (UTF-8), in the order of version_keys; empty values are left out.
  std::vector<std::pair<std::string, std::string>> strings;
};

// The resource's bytes, with one string table for US English in Unicode;
// nothing, with why, when a value is not UTF-8.
std::optional<std::string> version_resource(const VersionInfo& info, std::string& why);

// UTF-8 as UTF-16 code units; nothing for bytes that are not UTF-8.
std::optional<std::u16string> utf16_of(std::string_view utf8);

}  // namespace tarn::resources
