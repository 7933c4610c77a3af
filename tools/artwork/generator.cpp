#include "generator.h"

#include "encode/ico_file.h"
#include "encode/quantiser.h"
#include "encode/rle8_encoder.h"
#include "picture_table.h"
#include "pictures/pictures.h"

#include <exception>

namespace velmora {
namespace {

constexpr PaletteEntry black{0, 0, 0};
constexpr int opaqueAlpha = 128; // icon pixels at least this opaque are drawn, the rest masked

GeneratedPicture renderAndEncode(const PictureSpec& spec)
{
    GeneratedPicture result;
    const QImage rendered = spec.render(QSize(spec.width, spec.height));
    if (rendered.width() != spec.width || rendered.height() != spec.height) {
        result.error = "rendered at the wrong size";
        return result;
    }
    IndexedImage image = quantise(rendered, spec.paletteEntries, spec.fixedEntries);
    const std::size_t budget = spec.pixelDataBytes();
    result.report.budget = budget;

    std::vector<std::uint8_t> pixelData;
    if (spec.compression == BmpCompression::Rle8) {
        const Rle8Encoder encoder(image);
        result.report.shortest = encoder.shortestSize();
        auto encoded = encoder.encode(budget);
        if (!encoded) {
            result.error = encoder.shortestSize() > budget
                               ? "too busy for its byte budget"
                               : "byte budget beyond the longest encoding";
            return result;
        }
        pixelData = std::move(*encoded);
    } else {
        pixelData = uncompressedPixelData(image);
        result.report.shortest = pixelData.size();
        if (pixelData.size() != budget) {
            result.error = "uncompressed size differs from the byte budget";
            return result;
        }
    }

    GeneratedFile file;
    file.path = std::string(pageName(spec.page)) + "/picture.bmp";
    file.bytes = bmpFile(image, spec.compression, pixelData, spec.coloursUsed);
    file.image = std::move(image);
    result.file = std::move(file);
    return result;
}

} // namespace

GeneratedPicture generatePicture(const PictureSpec& spec)
{
    try {
        return renderAndEncode(spec);
    } catch (const std::exception& error) {
        GeneratedPicture failed;
        failed.error = error.what();
        return failed;
    }
}

GeneratedFile generateIcon()
{
    const QImage rendered = renderAppIcon().convertToFormat(QImage::Format_ARGB32);
    QImage opaque(rendered.size(), QImage::Format_RGB32);
    std::vector<bool> transparent;
    for (int y = 0; y < rendered.height(); ++y) {
        for (int x = 0; x < rendered.width(); ++x) {
            const QRgb pixel = rendered.pixel(x, y);
            const bool masked = qAlpha(pixel) < opaqueAlpha;
            transparent.push_back(masked);
            opaque.setPixel(x, y, masked ? qRgb(0, 0, 0) : (pixel | 0xFF000000u));
        }
    }
    const PaletteEntry fixed[] = {black};
    IndexedImage image = quantise(opaque, iconColours, fixed);
    for (std::size_t i = 0; i < transparent.size(); ++i) {
        if (transparent[i])
            image.pixels[i] =
                0; // the mask lets the screen through where colour 0, black, adds nothing
    }

    GeneratedFile file;
    file.path = "icon/app.ico";
    file.bytes = icoFile(image, transparent);
    file.image = std::move(image);
    return file;
}

} // namespace velmora
