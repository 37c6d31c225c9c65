// A Windows program's image as the resource writer rewrites it: its
// resource section read and replaced, and the headers that name that
// section made to agree (section table, image size, data directories,
// checksum). Portable code: no system headers, the same on every host.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "resources/resource_set.h"

namespace tarn::resources {

// The resources of an image (none when it has no resource section);
// nothing, with why, when the image or its resource section is damaged.
std::optional<ResourceSet> read_resources(std::string_view image, std::string& why);

// Gives the image a resource section holding exactly the set, in place of
// the one it had. The section and the relocations behind it are laid out
// anew at the end of the image; every other section keeps its place, so
// the program's code and data are untouched. A certificate table is
// dropped, since it no longer matches. The checksum is left 0: set it with
// set_checksum once everything that follows the image has been appended.
// False, with why, for an image this cannot rewrite; the image is then
// unchanged.
bool replace_resources(std::string& image, const ResourceSet& set, std::string& why);

// The image checksum of the whole file, as Windows' CheckSumMappedFile
// computes it: 16-bit sums with carries folded in, the header's own field
// left out, plus the file's length.
std::uint32_t pe_checksum(std::string_view file);
// Writes pe_checksum into the header; false when the file is no PE image.
bool set_checksum(std::string& file);

}  // namespace tarn::resources
