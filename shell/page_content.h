#pragma once

#include "page_id.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace velmora {

// The built-in content of a page: its text's Windows-1252 bytes and its picture's BMP bytes.
// Both are empty for a page that has none.
std::string_view pageTextBytes(PageId page);
std::span<const std::byte> pagePictureBytes(PageId page);

// The program icon's ICO bytes.
std::span<const std::byte> appIconBytes();

// Lets the system drop the memory pages of the built-in content once a page has read its own
// (its picture decoded, its text converted), given the bytes it read. Content lies in a read-only
// segment of the program file, whose pages are clean copies of the file: reading anything there
// again brings them back unchanged. The whole segment goes, since a read maps the pages around it.
void releaseContentPages(std::span<const std::byte> read);

} // namespace velmora
