/*
 * Gives tests a private directory and whole-file reads and writes that leave the bytes
 * unconverted. TempDir owns its directory from construction to destruction, so anything that uses
 * a path inside it should be destroyed first.
 */
#pragma once
// A fresh directory under the system's temporary folder, removed with its contents.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::testing {

class TempDir {
public:
    TempDir() {
        // mkdtemp replaces the six trailing X characters in place, so it needs a writable string,
        // and the real name is known only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "zorez-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        _path = pattern;
    }
    ~TempDir() {
        // With an error code, remove_all reports a failed removal instead of throwing, which must
        // not happen in a destructor. The result is ignored.
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    // A copy would delete the directory while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(std::string_view name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

// Creates missing parent folders and replaces an existing file's content.
inline void WriteFile(const std::filesystem::path& file, std::string_view content) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << content;
}

// A file that cannot be opened reads as an empty string, the same as an empty file.
inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace engine::testing
