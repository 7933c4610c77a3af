#pragma once

#include "encode/indexed_image.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct PictureSpec;

// One file the generator writes into the content folder.
struct GeneratedFile {
    std::string path; // relative to the content folder
    std::vector<std::uint8_t> bytes;
    IndexedImage image; // what the file shows, for the contact sheet
};

// What encoding a picture came to: its shortest RLE8 encoding against the pixel-data size its
// page stores. A picture whose shortest encoding is over that budget is too busy and fails.
struct EncodingReport {
    std::size_t shortest = 0;
    std::size_t budget = 0;
};

struct GeneratedPicture {
    std::optional<GeneratedFile> file; // none when the picture failed
    EncodingReport report;
    std::string error;
};

// Renders, quantises and encodes one picture to its row's exact form. What fails, drawing
// included, is reported in the result, so one picture's fault leaves the others to be made.
GeneratedPicture generatePicture(const PictureSpec& spec);

// Renders the program icon and writes it in the icon file form.
GeneratedFile generateIcon();

} // namespace velmora
