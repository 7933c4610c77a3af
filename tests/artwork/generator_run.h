#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmora::test {

// What one run of the generator program did.
struct GeneratorRun {
    bool exited = false; // false when a signal ended it
    int exitCode = 0;
    std::string output; // its standard output
};

// Runs the generator into `folder` on the pictures named (all of them when none are), with
// `environment`, shell words of the form NAME=value, set for it alone.
GeneratorRun runGenerator(const std::filesystem::path& folder,
                          const std::vector<std::string>& pictures = {},
                          const std::string& environment = {});

// An empty folder of its own under the temporary one, removed with everything in it.
class ScratchFolder final {
public:
    explicit ScratchFolder(const std::string& name);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace velmora::test
