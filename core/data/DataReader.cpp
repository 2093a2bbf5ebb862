/*
 * Turns JSON nodes into checked, typed values whose errors carry the file and field path. A reader
 * only points at its node; Field and At derive child readers that extend the path and pass the
 * file name and loader along. The scalar reads test the JSON type before calling get, so a
 * mismatch surfaces as a DataError through Fail and not as a library exception. Template goes
 * furthest, handing a description to a SceneReader and accepting exactly one root built without
 * errors.
 */
#include "core/data/DataReader.h"

#include <limits>

#include "core/data/DataError.h"
#include "core/data/StaticDataLoader.h"
#include "engine/scene/SceneReader.h"
#include "framework/numbers/BigNumberParser.h"

namespace zorez::data {

DataReader::DataReader(const Json& node, std::string file, std::string path, const StaticDataLoader* loader)
    : _node(&node), _file(std::move(file)), _path(std::move(path)), _loader(loader) {}

void DataReader::Fail(const std::string& problem) const { throw DataError(_file, _path, problem); }

// An empty path is the file's top, so no dot is put in front: "price" there, "levels[2].price"
// under "levels[2]".
std::string DataReader::Join(std::string_view key) const {
    return _path.empty() ? std::string(key) : _path + "." + std::string(key);
}

bool DataReader::Has(std::string_view key) const {
    return _node->is_object() && _node->find(key) != _node->end();
}

DataReader DataReader::Field(std::string_view key) const {
    if (!_node->is_object()) Fail("must be an object");
    auto it = _node->find(key);
    // The temporary reader carries the missing key's own path, so the error names the absent field
    // and not its parent. Fail never returns, so the end iterator is not dereferenced below.
    if (it == _node->end()) DataReader(*_node, _file, Join(key), _loader).Fail("is missing");
    return DataReader(*it, _file, Join(key), _loader);
}

int DataReader::Int() const {
    const std::int64_t value = Long();
    // Compared in 64 bits before narrowing: 3000000000 passes Long but is above 2147483647, so it
    // fails here instead of changing value in the cast.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        Fail("is out of the 32-bit range");
    return static_cast<int>(value);
}

std::int64_t DataReader::Long() const {
    // The parser stores non-negative integers as unsigned, so they need their own upper check:
    // 9223372036854775808 fits 64 unsigned bits but not the signed result.
    if (_node->is_number_unsigned()) {
        if (_node->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            Fail("is out of the 64-bit range");
        return static_cast<std::int64_t>(_node->get<std::uint64_t>());
    }
    // Negative integers pass here, while 2.0 is stored as floating point and is refused although
    // its value is whole.
    if (!_node->is_number_integer()) Fail("must be a whole number");
    return _node->get<std::int64_t>();
}

float DataReader::Float() const {
    if (!_node->is_number()) Fail("must be a number");
    const double value = _node->get<double>();
    // Tested as a double because casting a value outside float's range is undefined; 1e39 stops
    // here.
    if (value > std::numeric_limits<float>::max() || value < -std::numeric_limits<float>::max())
        Fail("is out of the float range");
    return static_cast<float>(value);
}

bool DataReader::Bool() const {
    if (!_node->is_boolean()) Fail("must be true or false");
    return _node->get<bool>();
}

std::string DataReader::String() const {
    if (!_node->is_string()) Fail("must be a text");
    return _node->get<std::string>();
}

numbers::BigValue DataReader::Amount() const {
    if (_node->is_number_integer()) {
        // Taking the unsigned value directly keeps amounts above the signed 64-bit maximum, which
        // Long would refuse.
        if (_node->is_number_unsigned()) return numbers::BigValue(_node->get<std::uint64_t>());
        const std::int64_t value = _node->get<std::int64_t>();
        if (value < 0) Fail("must not be negative");
        return numbers::BigValue(value);
    }
    if (!_node->is_string()) Fail("must be an amount: compact text such as \"1.5a\" or a whole number");
    const std::string text = _node->get<std::string>();
    // Looks past leading blanks so that "  -5" is caught as negative before parsing; the npos test
    // must precede the indexing.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) Fail("must be an amount, not blank text");
    if (text[first] == '-') Fail("must not be negative");
    try {
        return numbers::BigNumberParser::Parse(text);
    } catch (const numbers::FormatException& e) {
        Fail(std::string("is not an amount: ") + e.what());
    }
}

engine::Vector3 DataReader::Vec3() const {
    if (!_node->is_array() || _node->size() != 3) Fail("must be [x, y, z]");
    return {At(0).Float(), At(1).Float(), At(2).Float()};
}

engine::Color DataReader::Color() const {
    if (!_node->is_array() || (_node->size() != 3 && _node->size() != 4)) Fail("must be [r, g, b] or [r, g, b, a]");
    // Alpha starts at 1, so [0.5, 0, 0] becomes the opaque (0.5, 0, 0, 1).
    float c[4] = {1.f, 1.f, 1.f, 1.f};
    for (std::size_t i = 0; i < _node->size(); ++i) {
        c[i] = At(i).Float();
        // Failing through the element's reader puts its index in the reported path.
        if (c[i] < 0.f || c[i] > 1.f) At(i).Fail("must be between 0 and 1");
    }
    return engine::Color(c[0], c[1], c[2], c[3]);
}

engine::SpritePtr DataReader::Sprite() const {
    const std::string name = String();
    return name.empty() ? nullptr : engine::Sprite::Create(name);
}

std::shared_ptr<engine::GameObject> DataReader::Template() const {
    nlohmann::json description;
    std::string where = _file + ": " + _path;
    if (_node->is_string()) {
        const std::string path = _node->get<std::string>();
        try {
            const DataReader::Json document =
                _loader ? _loader->ReadDocument(path) : StaticDataLoader().ReadDocument(path);
            // DataReader::Json keeps field order and is a different type from the description, so
            // the tree is converted by writing it out and parsing it again.
            description = nlohmann::json::parse(document.dump());
        } catch (const DataError& e) {
            Fail(std::string("the template file does not read: ") + e.what());
        }
        where = path;
    } else if (_node->is_object()) {
        description = nlohmann::json::object();
        // Wraps an inline object in the shape of a template file, so both forms share the checks
        // and the build below.
        description["objects"] = nlohmann::json::array({nlohmann::json::parse(_node->dump())});
    } else {
        Fail("must be an object description or the path of a template file");
    }
    const auto objects = description.find("objects");
    if (objects == description.end() || !objects->is_array() || objects->size() != 1)
        Fail("a template file holds \"objects\" with exactly one object");
    engine::SceneReader reader(where);
    auto roots = reader.Build(description);
    reader.ResolveReferences(roots);
    // The error count is read after both building and resolving, so a failure in either step
    // rejects the template.
    if (reader.ErrorCount() > 0 || roots.size() != 1) Fail("the template object does not build (see the lines above)");
    return roots.front();
}

std::size_t DataReader::Size() const {
    if (!_node->is_array()) Fail("must be a list");
    return _node->size();
}

DataReader DataReader::At(std::size_t index) const {
    if (!_node->is_array() || index >= _node->size()) Fail("has no element " + std::to_string(index));
    return DataReader((*_node)[index], _file, _path + "[" + std::to_string(index) + "]", _loader);
}

}  // namespace zorez::data
