#pragma once
// Text resources: the files of a folder of the data directory, read whole.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextResource {
    // The file name without its extension.
    std::string name;
    std::string text;
};

class TextResources {
public:
    explicit TextResources(std::filesystem::path dataDir) : _dataDir(std::move(dataDir)) {}

    const std::filesystem::path& DataDir() const { return _dataDir; }

    // Every regular file directly in dataDir/folder, in file-name order (hidden
    // files skipped). A folder that is absolute, holds "..", or is missing gives
    // none, with a logged message; an unreadable file is logged and skipped.
    std::vector<TextResource> LoadAll(std::string_view folder) const;

    // Whether the folder names a place inside the data directory.
    static bool IsInsideFolder(std::string_view folder);

private:
    std::filesystem::path _dataDir;
};

}  // namespace engine
