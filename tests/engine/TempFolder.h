// A fresh folder for one test (under OH_TEST_TMP when ctest sets it), removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

class TempFolder {
public:
    TempFolder() {
        const char* base = std::getenv("OH_TEST_TMP");
        const std::filesystem::path root =
            base != nullptr ? std::filesystem::path(base) : std::filesystem::temp_directory_path();
        // Null when no test is running; the folder is then named "engine".
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "engine";
        if (info != nullptr) {
            name = std::string(info->test_suite_name()) + "." + info->name();
        }
        // Parameterised tests have slashes in their names, which would otherwise nest folders.
        for (char& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        // The process id keeps test processes running in parallel apart. Within one test the path
        // is the same each time, so hold only one TempFolder at once: a second would empty the
        // first.
        _path = root / (name + "." + std::to_string(::getpid()));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        // The error_code overload reports failure without throwing, which in a destructor would
        // end the program.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};
