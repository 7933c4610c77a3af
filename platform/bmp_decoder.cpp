#include "bmp_decoder.h"

#include "byte_reader.h"
#include "dib_header.h"
#include "palette.h"

#include <algorithm>
#include <optional>

namespace velmora {

namespace {

constexpr std::size_t fileHeaderSize = 14;
constexpr std::uint16_t bmpMagic = 0x4D42; // "BM" read as a little-endian word

enum Compression : std::uint32_t { uncompressed = 0, rle8 = 1 };

// What follows a zero count in RLE8 data; any larger value starts an absolute run.
enum Rle8Escape : int { endOfLine = 0, endOfBitmap = 1, delta = 2 };

// Rows are stored, and RLE8 rows encoded, at the width rounded up to a multiple of 4 pixels.
int paddedWidth(int width)
{
    return (width + 3) & ~3;
}

// Checks every index against the palette and writes the colours of the first `shown` of them.
std::optional<DecodeError> writeIndices(std::span<const std::byte> indices, int shown,
                                        const Palette& palette, int row, QRgb* out)
{
    if (!palette.holdsEveryIndex()) {
        const auto highest = std::to_integer<unsigned>(std::ranges::max(indices));
        if (!palette.holds(highest))
            return outsidePalette(highest, row, palette);
    }
    const std::byte* in = indices.data();
    int i = 0;
    // Four look-ups a step: they do not depend on each other, so they overlap.
    for (; i + 4 <= shown; i += 4) {
        const QRgb a = palette.colours[std::to_integer<unsigned>(in[i])];
        const QRgb b = palette.colours[std::to_integer<unsigned>(in[i + 1])];
        const QRgb c = palette.colours[std::to_integer<unsigned>(in[i + 2])];
        const QRgb d = palette.colours[std::to_integer<unsigned>(in[i + 3])];
        out[i] = a;
        out[i + 1] = b;
        out[i + 2] = c;
        out[i + 3] = d;
    }
    for (; i < shown; ++i)
        out[i] = palette.colours[std::to_integer<unsigned>(in[i])];
    return std::nullopt;
}

// Most runs of a photographic picture are one to a few pixels long. Where the row has room, such a
// run is written as a block of fixed length, which needs no loop: the runs after it in the row
// overwrite the surplus, since every row is written to its end or the image is discarded.
constexpr int shortRun = 8;

void fillRun(QRgb* out, int count, int room, QRgb colour)
{
    if (count <= shortRun && room >= shortRun)
        std::fill_n(out, shortRun, colour);
    else
        std::fill_n(out, std::min(count, room), colour);
}

// Every row must be complete and closed by an end-of-line code, and one end-of-bitmap code must
// end the data, so every pixel of the image is written.
std::optional<DecodeError> decodeRle8(std::span<const std::byte> data, const Palette& palette,
                                      QImage& image)
{
    const int width = image.width();
    const int height = image.height();
    const int rowLength = paddedWidth(width);
    ByteReader in(data);
    int row = 0;
    int x = 0;
    QRgb* pixels = storedRow(image, row);
    for (;;) {
        const auto code = in.take<2>();
        if (!code)
            return decodeError("pixel data ends without an end-of-bitmap code");
        const int count = u8At<0>(*code);
        const int value = u8At<1>(*code);

        // The common case first: a run of one colour that fits its row.
        if (count > 0 && row < height && count <= rowLength - x && palette.holds(value)) {
            if (x < width)
                fillRun(pixels + x, count, width - x, palette.colours[value]);
            x += count;
            continue;
        }

        if (count == 0 && value == endOfBitmap) {
            if (x != 0)
                return decodeError("row ", row, " is not closed by an end-of-line code");
            if (row != height)
                return decodeError("end-of-bitmap code after ", row, " of ", height, " rows");
            if (in.remaining() != 0)
                return decodeError("data continues for ", in.remaining(),
                                   " bytes after the end-of-bitmap code");
            return std::nullopt;
        }
        if (row == height)
            return decodeError("pixel data holds more than ", height, " rows");
        if (count == 0 && value == endOfLine) {
            if (x != rowLength)
                return decodeError("row ", row, " ends after ", x, " of ", rowLength, " pixels");
            if (++row < height)
                pixels = storedRow(image, row);
            x = 0;
            continue;
        }
        if (count == 0 && value == delta)
            return decodeError("RLE8 delta code in row ", row, " is not supported");

        const int runLength = count > 0 ? count : value;
        if (runLength > rowLength - x)
            return decodeError("RLE8 run passes the end of row ", row);
        if (count > 0)
            return outsidePalette(value, row, palette);
        // An absolute run is padded to a whole number of 16-bit words. Pixels past the width are
        // checked like the others but not kept.
        const auto indices = in.take(runLength + (runLength & 1));
        if (!indices)
            return decodeError("pixel data ends inside an absolute run in row ", row);
        const int shown = std::clamp(width - x, 0, runLength);
        if (auto error = writeIndices(indices->first(runLength), shown, palette, row,
                                      pixels + std::min(x, width)))
            return error;
        x += runLength;
    }
}

std::optional<DecodeError> decodeUncompressed(std::span<const std::byte> data,
                                              const Palette& palette, QImage& image)
{
    const int width = image.width();
    const int height = image.height();
    const auto stride = static_cast<std::size_t>(paddedWidth(width));
    if (data.size() != stride * height)
        return decodeError("pixel data holds ", data.size(), " bytes, ", height, " rows need ",
                           stride * height);
    for (int row = 0; row < height; ++row) {
        const auto indices = data.subspan(row * stride, width);
        if (auto error = writeIndices(indices, width, palette, row, storedRow(image, row)))
            return error;
    }
    return std::nullopt;
}

} // namespace

std::variant<QImage, DecodeError> decodeBmp(std::span<const std::byte> file)
{
    ByteReader in(file);
    const auto fileHeader = in.take<fileHeaderSize>();
    if (!fileHeader)
        return decodeError("file ends inside the file header");
    if (u16At<0>(*fileHeader) != bmpMagic)
        return decodeError("file does not start with \"BM\"");
    if (const auto size = u32At<2>(*fileHeader); size != file.size())
        return decodeError("file-size field says ", size, " bytes, the file has ", file.size());
    if (u16At<6>(*fileHeader) != 0 || u16At<8>(*fileHeader) != 0)
        return decodeError("reserved words of the file header are not zero");

    DibHeader header;
    if (auto error = readDibHeader(in, header))
        return *error;
    if (header.bitsPerPixel != 8)
        return decodeError("bit depth ", header.bitsPerPixel, " is not supported, only 8");
    if (header.compression != uncompressed && header.compression != rle8)
        return decodeError("compression ", header.compression, " is not supported, only 0 and 1");

    Palette palette;
    if (auto error = readPalette(in, header, palette))
        return *error;
    if (const auto offset = u32At<10>(*fileHeader); offset != in.position())
        return decodeError("pixel data offset ", offset, " is not the end of the palette, ",
                           in.position());
    const auto data = file.subspan(in.position());
    const bool sizeOmitted = header.imageSize == 0 && header.compression == uncompressed;
    if (header.imageSize != data.size() && !sizeOmitted)
        return decodeError("image-size field says ", header.imageSize,
                           " bytes, the pixel data has ", data.size());

    QImage image(header.width, header.height, QImage::Format_RGB32);
    if (image.isNull())
        return decodeError("no memory for a ", header.width, " x ", header.height, " image");
    const auto error = header.compression == rle8 ? decodeRle8(data, palette, image)
                                                  : decodeUncompressed(data, palette, image);
    if (error)
        return *error;
    return image;
}

} // namespace velmora
