// A fresh folder for a test's files, below the test build's scratch folder (OH_TEST_TMP),
// removed when it goes.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace NrbfTest {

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

}  // namespace NrbfTest
