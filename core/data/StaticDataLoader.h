#pragma once
// Reads the static-data files of the data folder (docs/data.md). A file that
// does not read is logged as "file: field path: what is wrong" and gives no
// asset; the loader remembers every failure, so that its user (the island)
// can refuse to start on half-read data.
//
// An asset type T is read by T::FromData(const DataReader&), giving a T or a
// shared_ptr<T>; a type that cannot name the loader is read by a function
// passed to Load.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/data/DataError.h"
#include "core/data/DataReader.h"
#include "engine/core/Log.h"

namespace zorez::data {

class StaticDataLoader {
public:
    // Files are read under dataDir; by default the current engine's data folder.
    explicit StaticDataLoader(std::string dataDir = {});

    template <class T, class F>
    std::shared_ptr<const T> Load(const std::string& relativePath, F&& read) {
        const std::string file = FilePath(relativePath);
        try {
            const DataReader::Json document = ReadDocument(relativePath);
            DataReader reader(document, file, {}, this);
            auto made = read(reader);
            if constexpr (std::is_same_v<std::decay_t<decltype(made)>, std::shared_ptr<T>>)
                return made;
            else
                return std::make_shared<const T>(std::move(made));
        } catch (const DataError& e) {
            Report(e.what());
        } catch (const std::exception& e) {
            Report(file + ": " + e.what());
        }
        return nullptr;
    }
    template <class T>
    std::shared_ptr<const T> Load(const std::string& relativePath) {
        return Load<T>(relativePath, [](const DataReader& reader) { return T::FromData(reader); });
    }

    bool HasErrors() const { return !_errors.empty(); }
    // Every failure so far, as logged.
    const std::vector<std::string>& Errors() const { return _errors; }
    const std::string& DataDir() const { return _dataDir; }

    // The file's JSON; throws DataError for a path outside the data folder, a
    // file that cannot be opened or text that is not one JSON object.
    DataReader::Json ReadDocument(const std::string& relativePath) const;
    std::string FilePath(const std::string& relativePath) const { return _dataDir + "/" + relativePath; }

private:
    void Report(const std::string& message);

    std::string _dataDir;
    std::vector<std::string> _errors;
};

}  // namespace zorez::data
