#include "generator_run.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora::test {

GeneratorRun runGenerator(const std::filesystem::path& folder,
                          const std::vector<std::string>& pictures, const std::string& environment)
{
    std::string command =
        environment + " \"" VELMORA_ARTWORK_TOOL "\" --out \"" + folder.string() + "\"";
    for (const std::string& picture : pictures)
        command += " " + picture;

    GeneratorRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 4096> buffer;
    for (std::size_t read; (read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        run.output.append(buffer.data(), read);
    const int status = ::pclose(pipe);
    run.exited = status != -1 && WIFEXITED(status);
    run.exitCode = run.exited ? WEXITSTATUS(status) : 0;
    return run;
}

ScratchFolder::ScratchFolder(const std::string& name)
    : m_path(std::filesystem::temp_directory_path() /
             ("velmora_" + name + "_" + std::to_string(::getpid())))
{
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
}

ScratchFolder::~ScratchFolder()
{
    std::filesystem::remove_all(m_path);
}

} // namespace velmora::test
