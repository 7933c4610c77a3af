#include "page_content.h"

#include <algorithm>
#include <cstdint>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QResource>
#include <QString>

namespace velmora {
namespace {

// Content is embedded uncompressed, so the resource's bytes are used in place.
std::span<const std::byte> resourceBytes(const QString& path)
{
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return std::as_bytes(std::span(resource.data(), static_cast<std::size_t>(resource.size())));
}

// Whole memory pages, from first to one before last.
struct PageRange {
    std::uintptr_t first = 0;
    std::uintptr_t last = 0;
};

struct SegmentSearch {
    std::uintptr_t address;
    std::uintptr_t pageSize;
    PageRange found;
};

// Finds the loaded segment that holds the address and, where it is read-only, its whole pages.
int findReadOnlySegment(dl_phdr_info* file, std::size_t, void* data)
{
    auto& search = *static_cast<SegmentSearch*>(data);
    for (int i = 0; i < file->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = file->dlpi_phdr[i];
        const std::uintptr_t start = file->dlpi_addr + segment.p_vaddr;
        const std::uintptr_t stop = start + segment.p_memsz;
        if (segment.p_type != PT_LOAD || search.address < start || search.address >= stop)
            continue;
        if (!(segment.p_flags & PF_W)) {
            const std::uintptr_t mask = ~(search.pageSize - 1);
            search.found = {(start + search.pageSize - 1) & mask, stop & mask};
        }
        return 1;
    }
    return 0;
}

// The pages of a read-only segment of a loaded file are clean copies of the file: dropping them
// loses nothing, whatever else they hold. An address in no such segment gets no pages.
PageRange readOnlySegmentOf(const void* address)
{
    SegmentSearch search{reinterpret_cast<std::uintptr_t>(address),
                         static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE)),
                         {}};
    dl_iterate_phdr(findReadOnlySegment, &search);
    return search.found;
}

QString contentPath(PageId page, const char* file)
{
    const auto name = pageName(page);
    return QStringLiteral(":/content/%1/%2")
        .arg(QLatin1String(name.data(), static_cast<qsizetype>(name.size())), QLatin1String(file));
}

} // namespace

std::string_view pageTextBytes(PageId page)
{
    const auto bytes = resourceBytes(contentPath(page, "text.txt"));
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::span<const std::byte> pagePictureBytes(PageId page)
{
    return resourceBytes(contentPath(page, "picture.bmp"));
}

std::span<const std::byte> appIconBytes()
{
    return resourceBytes(QStringLiteral(":/content/icon/app.ico"));
}

void releaseContentPages(std::span<const std::byte> read)
{
    const PageRange pages = readOnlySegmentOf(read.data());
    if (pages.first < pages.last)
        madvise(reinterpret_cast<void*>(pages.first), pages.last - pages.first, MADV_DONTNEED);
}

} // namespace velmora
