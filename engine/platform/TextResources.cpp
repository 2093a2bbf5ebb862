/*
 * Loads the files of one data subfolder into memory as named texts. LoadAll first checks the
 * folder with IsInsideFolder, then lists, sorts and reads; a file that fails does not stop the
 * others.
 */
#include "engine/platform/TextResources.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

// Works on the text alone, without touching the disk. An empty folder passes and means the data
// directory itself; "a/../b" is refused although it would stay inside, while "a/..b" passes.
bool TextResources::IsInsideFolder(std::string_view folder) {
    if (std::any_of(folder.begin(), folder.end(), [](char c) { return static_cast<unsigned char>(c) < ' '; }))
        return false;
    std::filesystem::path path(folder);
    if (path.has_root_name() || path.has_root_directory())
        return false;
    return std::none_of(path.begin(), path.end(),
                        [](const std::filesystem::path& part) { return part == ".."; });
}

std::vector<TextResource> TextResources::LoadAll(std::string_view folder) const {
    namespace fs = std::filesystem;
    std::vector<TextResource> resources;
    if (!IsInsideFolder(folder)) {
        Log::ErrorF(
            "[Resources] Refused resource folder '{}': it must be a relative path inside the data "
            "directory.",
            folder);
        return resources;
    }
    fs::path directory = _dataDir / fs::path(folder);
    std::error_code ec;
    if (!fs::is_directory(directory, ec)) {
        Log::WarningF("[Resources] Resource folder '{}' does not exist.", directory.string());
        return resources;
    }

    std::vector<fs::path> files;
    // A listing error ends the loop, but the files found so far are still loaded.
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, so one entry of unknown type is skipped without ending the listing.
        std::error_code typeError;
        if (!it->is_regular_file(typeError))
            continue;
        if (it->path().filename().string().starts_with('.'))
            continue;
        files.push_back(it->path());
    }
    if (ec)
        Log::ErrorF("[Resources] Cannot list resource folder '{}': {}", directory.string(), ec.message());
    // Directory order is unspecified. Names compare as text, so "a10" comes before "a2".
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        return a.filename().string() < b.filename().string();
    });

    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            Log::ErrorF("[Resources] Cannot read resource file '{}'; skipping it.", file.string());
            continue;
        }
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Only the last extension goes: "menu.en.txt" becomes "menu.en".
        resources.push_back({file.stem().string(), std::move(text)});
    }
    return resources;
}

}  // namespace engine
