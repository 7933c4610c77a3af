#pragma once

#include "byte_reader.h"
#include "decode_error.h"
#include "dib_header.h"

#include <array>
#include <optional>

#include <QRgb>

namespace velmora {

// A bitmap's colour table, as opaque colours indexed by pixel value.
struct Palette {
    std::array<QRgb, 256> colours{};
    unsigned size = 0;

    bool holds(unsigned index) const { return index < size; }
    bool holdsEveryIndex() const { return size == colours.size(); }
};

// Reads the table that follows the header: its count of colours used, or every colour the bit
// depth can index where that count is 0; 4 bytes each (blue, green, red, unused).
std::optional<DecodeError> readPalette(ByteReader& in, const DibHeader& header, Palette& palette);

// The error for a pixel that names a colour the palette lacks; rows count from 0 as stored.
DecodeError outsidePalette(unsigned index, int row, const Palette& palette);

} // namespace velmora
