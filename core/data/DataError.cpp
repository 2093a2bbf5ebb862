/*
 * Builds the error's text once for what() and keeps its three parts for callers that want them
 * separately.
 */
#include "core/data/DataError.h"

namespace zorez::data {
namespace {

// A free function because the base is constructed before the members exist.
std::string Message(const std::string& file, const std::string& fieldPath, const std::string& problem) {
    return fieldPath.empty() ? file + ": " + problem : file + ": " + fieldPath + ": " + problem;
}

}  // namespace

DataError::DataError(const std::string& file, const std::string& fieldPath, const std::string& problem)
    : std::runtime_error(Message(file, fieldPath, problem)), _file(file), _fieldPath(fieldPath), _problem(problem) {}

}  // namespace zorez::data
