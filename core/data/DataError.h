#pragma once
// A static-data file that does not read. The message is
// "file: field path: what is wrong" (the path is left out for the whole file).
#include <stdexcept>
#include <string>

namespace zorez::data {

class DataError : public std::runtime_error {
public:
    DataError(const std::string& file, const std::string& fieldPath, const std::string& problem);

    const std::string& File() const { return _file; }
    const std::string& FieldPath() const { return _fieldPath; }
    const std::string& Problem() const { return _problem; }

private:
    std::string _file;
    std::string _fieldPath;
    std::string _problem;
};

}  // namespace zorez::data
