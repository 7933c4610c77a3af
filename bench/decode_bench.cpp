#include "bmp_decoder.h"
#include "page_content.h"
#include "registration.h"

#include <vector>

#include <QByteArray>
#include <QImage>

#include <benchmark/benchmark.h>

// Our decoder against Qt's own BMP reader on the same embedded bytes, picture by picture and all
// 54 in turn.
namespace velmora {
namespace {

using Pictures = std::vector<std::span<const std::byte>>;

QImage ourDecoder(std::span<const std::byte> bytes)
{
    return std::get<QImage>(decodeBmp(bytes));
}

// Qt's reader gives an indexed image; the page draws RGB32, so the conversion is part of its cost.
QImage qtReader(std::span<const std::byte> bytes)
{
    const QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<qsizetype>(bytes.size()));
    return QImage::fromData(data, "BMP").convertToFormat(QImage::Format_RGB32);
}

void decodeAll(benchmark::State& state, QImage (*decode)(std::span<const std::byte>),
               const Pictures& pictures)
{
    std::int64_t bytes = 0;
    for (auto _ : state) {
        for (const auto picture : pictures) {
            QImage image = decode(picture);
            benchmark::DoNotOptimize(image);
            bytes += static_cast<std::int64_t>(picture.size());
        }
    }
    state.SetBytesProcessed(bytes);
}

} // namespace

void registerDecodeBenchmarks()
{
    const auto add = [](const std::string& name, const Pictures& pictures) {
        benchmark::RegisterBenchmark(("Decode/ours/" + name).c_str(), decodeAll, ourDecoder,
                                     pictures);
        benchmark::RegisterBenchmark(("Decode/qt/" + name).c_str(), decodeAll, qtReader, pictures);
    };
    Pictures all;
    for (const PageId page : allPageIds) {
        if (const auto bytes = pagePictureBytes(page); !bytes.empty())
            all.push_back(bytes);
    }
    add("all", all);
    for (const PageId page : allPageIds) {
        if (const auto bytes = pagePictureBytes(page); !bytes.empty())
            add(std::string(pageName(page)), {bytes});
    }
}

} // namespace velmora
