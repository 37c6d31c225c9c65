/*
 * Merges a program's icon, version information and named pictures into the resources its image
 * already holds. The image is read into a ResourceSet, every change is made on that list, and
 * replace_resources writes it back as the last step, so a failure on the way leaves the image as
 * it was. The merge upper-cases each picture's name but does not check it; valid_image_name has to
 * be called beforehand.
 */
#include "resources/program_resources.h"

#include <algorithm>

#include "resources/pe_file.h"

namespace tarn::resources {

namespace {

bool name_character(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
         c == ' ';
}

std::uint16_t language_of(const ResourceSet& set, const ResourceId& type, const ResourceId& name) {
  const Resource* r = find_resource(set, type, name);
  return r ? r->language : default_language;
}

}  // namespace

bool valid_image_name(std::string_view name, std::string& why) {
  if (name.empty() || name.size() > image_name_limit) {
    why = "is not a resource name (it must have 1 to " + std::to_string(image_name_limit) + " characters)";
  } else if (name.find('.') != std::string_view::npos) {
    why = "is not a resource name (it holds a \".\", which makes the script look for a file)";
  } else if (!std::all_of(name.begin(), name.end(), name_character)) {
    why = "is not a resource name (use letters, digits, \"_\", \"-\" and blanks)";
  } else if (name.front() == ' ' || name.back() == ' ') {
    // A leading blank (0x20) would also sort before the "!" (0x21) of program_icon_alias and put
    // that name's icon group ahead of the program's own.
    why = "is not a resource name (it begins or ends with a blank)";
  } else {
    return true;
  }
  return false;
}

std::u16string stored_name(std::string_view name) {
  std::u16string out;
  // Widening byte by byte is right for ASCII alone, which is all that valid_image_name lets
  // through: "my pic-1" becomes "MY PIC-1".
  for (const char c : name) out += static_cast<char16_t>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  return out;
}

bool add_program_resources(std::string& image, const ProgramResources& resources, std::string& why) {
  auto read = read_resources(image, why);
  if (!read) return false;
  ResourceSet set = std::move(*read);
  const ResourceId group = ResourceId::of(icon_group_type);
  const ResourceId program = ResourceId::of(program_icon_number);
  const ResourceId alias = ResourceId::named(std::u16string(program_icon_alias));
  // An alias from an earlier run goes first; left in, it would count as a named group below and
  // could still show the old icon.
  remove_resource(set, group, alias);
  if (resources.icon && !put_icon(set, program, language_of(set, group, program), *resources.icon)) {
    why = "it would hold more icon images than a program can number";
    return false;
  }
  if (resources.version) {
    const auto bytes = version_resource(*resources.version, why);
    if (!bytes) return false;
    // Goes by type alone, so old version entries under another name or language do not survive
    // beside the new one.
    std::erase_if(set, [](const Resource& r) { return r.type == ResourceId::of(version_type); });
    set.push_back({ResourceId::of(version_type), ResourceId::of(1), default_language, *bytes, 0});
  }
  for (const NamedImage& named : resources.images) {
    const ResourceId name = ResourceId::named(stored_name(named.name));
    // Names that differ only in case are stored alike, so the later picture replaces the earlier.
    remove_resource(set, image_type(), name);
    set.push_back({image_type(), name, default_language, named.bytes, 0});
    if (named.icon && !put_icon(set, name, default_language, *named.icon)) {
      why = "it would hold more icon images than a program can number";
      return false;
    }
  }
  const bool named_groups = std::any_of(set.begin(), set.end(), [&](const Resource& r) {
    return r.type == group && r.name.is_named();
  });
  // With groups "LOGO" and 1, the directory then lists "!PROGRAM", "LOGO", 1. Without a named
  // group the alias is not needed.
  if (named_groups) {
    if (const Resource* own = find_resource(set, group, program)) {
      // Copied before the push_back, which may move the vector's elements and leave own dangling.
      Resource copy = *own;
      copy.name = alias;
      set.push_back(std::move(copy));
    }
  }
  return replace_resources(image, set, why);
}

}  // namespace tarn::resources
