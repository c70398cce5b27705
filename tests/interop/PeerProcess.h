// Runs the .NET peer (NrbfPeer.exe under Mono) for the interop tests.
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

#include "persistence/ScratchFolder.h"

namespace InteropTest {

// Runs the peer program through the shell and collects its exit status and both output streams,
// and moves save files to and from disk as raw bytes. The status stays -1 if the pipe cannot be
// opened or the command does not exit normally.
struct PeerRun {
    int status = -1;  // the exit status; 0 on success
    std::string out;  // standard output
    std::string err;  // standard error
};

// A single quote cannot be escaped inside single quotes, so it closes the string, adds an escaped
// quote and reopens it: it's becomes 'it'\''s'.
inline std::string Quoted(const std::string& argument) {
    std::string out = "'";
    for (const char c : argument) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

// Runs `mono NrbfPeer.exe ARGS...`; standard error goes through a file in `scratch`.
inline PeerRun RunPeer(const std::vector<std::string>& args,
                       const NrbfTest::ScratchFolder& scratch) {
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
    // Reads to the end before closing, so the peer is not cut off while still writing.
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        run.out.append(buffer, got);
    }
    // Waits for the command to finish, so the error file is complete when read below.
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream err(errFile);
    run.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
    return run;
}

// A file that cannot be opened gives an empty vector.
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
