// Runs the .NET peer (NrbfPeer.exe under Mono) for the interop tests and a scratch folder
// for the files it reads and writes.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace InteropTest {

struct PeerRun {
    int status = -1;  // the exit status; 0 on success
    std::string out;  // standard output
    std::string err;  // standard error
};

// A fresh folder below the test build's scratch folder, removed when it goes.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name) {
        const char* root = std::getenv("OH_TEST_TMP");
        _path =
            std::filesystem::path(root != nullptr ? root : std::filesystem::temp_directory_path()) /
            (name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::string File(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};

inline std::string Quoted(const std::string& argument) {
    std::string out = "'";
    for (const char c : argument) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

// Runs `mono NrbfPeer.exe ARGS...`; standard error goes through a file in `scratch`.
inline PeerRun RunPeer(const std::vector<std::string>& args, const ScratchFolder& scratch) {
    const std::string errFile = scratch.File("peer-stderr.txt");
    std::string command = Quoted(OH_MONO) + " " + Quoted(OH_NRBF_PEER);
    for (const std::string& arg : args) {
        command += " " + Quoted(arg);
    }
    command += " 2>" + Quoted(errFile);
    PeerRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        run.out.append(buffer, got);
    }
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errFile);
    run.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
    return run;
}

inline std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

}  // namespace InteropTest
