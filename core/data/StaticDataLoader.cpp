/*
 * Reads JSON documents from one data folder and records failures. ReadDocument throws for a bad
 * path, an unreadable file or a wrong shape; Load turns those throws into Report calls and a null
 * result.
 */
#include "core/data/StaticDataLoader.h"

#include <fstream>
#include <sstream>

#include "engine/runtime/Engine.h"

namespace zorez::data {
namespace {

// Compares whole path segments, so "a..b/c.json" passes while "a/../b.json" is refused.
bool IsInsideDataDir(const std::string& path) {
    if (path.empty() || path.front() == '/') return false;
    std::istringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/'))
        if (part == "..") return false;
    return true;
}

}  // namespace

StaticDataLoader::StaticDataLoader(std::string dataDir) : _dataDir(std::move(dataDir)) {
    if (_dataDir.empty()) {
        // Without a running engine the folder falls back to "data", relative to the working
        // directory.
        engine::Engine* e = engine::Engine::TryCurrent();
        _dataDir = e ? e->options().dataDir : std::string("data");
    }
}

DataReader::Json StaticDataLoader::ReadDocument(const std::string& relativePath) const {
    const std::string file = FilePath(relativePath);
    if (!IsInsideDataDir(relativePath))
        throw DataError(relativePath, {}, "a static-data file is named by a relative path inside the data folder");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataError(file, {}, "the file could not be opened");
    std::ostringstream text;
    text << in.rdbuf();
    // The false argument turns parse exceptions off; bad text yields a discarded value, tested
    // next.
    DataReader::Json document = DataReader::Json::parse(text.str(), nullptr, false);
    if (document.is_discarded()) throw DataError(file, {}, "the file is not valid JSON");
    if (!document.is_object()) throw DataError(file, {}, "the file must hold one JSON object");
    return document;
}

void StaticDataLoader::Report(const std::string& message) {
    engine::Log::Error(message);
    _errors.push_back(message);
}

}  // namespace zorez::data
