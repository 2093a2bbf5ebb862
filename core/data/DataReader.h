#pragma once
// Reads one value of a static-data file and knows where it is: the file and
// the field path from the file's top ("levels[2].nextLevelPrice"). Every
// reading that does not fit throws DataError naming both.
//
// Conventions of the files: enums by member name ("Soft"), amounts as compact
// text ("1.5a") or a whole number, polymorphic objects as an object with a
// "type" tag and its own fields, templates of scene objects as an object
// description (see engine/scene/SceneReader.h) or the path of a file under the
// data folder holding { "objects": [ one object ] }.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/data/TypeRegistry.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "framework/numbers/BigValue.h"

namespace zorez::data {

class StaticDataLoader;

class DataReader {
public:
    // Objects keep their fields in file order.
    using Json = nlohmann::ordered_json;

    // The node must outlive the reader and every reader taken from it. Template
    // files are read through the loader (by default one over the current
    // engine's data folder).
    DataReader(const Json& node, std::string file, std::string path = {}, const StaticDataLoader* loader = nullptr);

    const std::string& File() const { return _file; }
    const std::string& Path() const { return _path; }
    const Json& Node() const { return *_node; }
    [[noreturn]] void Fail(const std::string& problem) const;

    // Object fields: Field fails on a missing key; the forms with a fallback
    // give it for a missing key (a present one must still be right).
    bool Has(std::string_view key) const;
    DataReader Field(std::string_view key) const;
    int Int(std::string_view key) const { return Field(key).Int(); }
    int Int(std::string_view key, int fallback) const { return Has(key) ? Int(key) : fallback; }
    float Float(std::string_view key) const { return Field(key).Float(); }
    float Float(std::string_view key, float fallback) const { return Has(key) ? Float(key) : fallback; }
    bool Bool(std::string_view key) const { return Field(key).Bool(); }
    bool Bool(std::string_view key, bool fallback) const { return Has(key) ? Bool(key) : fallback; }
    std::string String(std::string_view key) const { return Field(key).String(); }
    std::string String(std::string_view key, const std::string& fallback) const {
        return Has(key) ? String(key) : fallback;
    }
    numbers::BigValue Amount(std::string_view key) const { return Field(key).Amount(); }
    template <class T>
    T Enum(std::string_view key) const { return Field(key).Enum<T>(); }

    // This value.
    int Int() const;
    std::int64_t Long() const;
    float Float() const;
    bool Bool() const;
    std::string String() const;
    // Compact text or a whole number, never negative.
    numbers::BigValue Amount() const;
    // [x, y, z].
    engine::Vector3 Vec3() const;
    // [r, g, b] or [r, g, b, a], each 0 to 1.
    engine::Color Color() const;
    // A picture by its name; an empty name is none.
    engine::SpritePtr Sprite() const;
    // A template object (outside every scene), built from its description.
    std::shared_ptr<engine::GameObject> Template() const;
    // An enum by member name, through the id's TryParse(name, value).
    template <class T>
    T Enum() const {
        const std::string name = String();
        T value{};
        if (!TryParse(name, value)) Fail("'" + name + "' is not a member name");
        return value;
    }

    // Arrays.
    std::size_t Size() const;
    DataReader At(std::size_t index) const;
    // Each element read by read(DataReader) into a list.
    template <class F>
    auto List(F&& read) const {
        using T = std::decay_t<decltype(read(std::declval<const DataReader&>()))>;
        std::vector<T> out;
        const std::size_t size = Size();
        out.reserve(size);
        for (std::size_t i = 0; i < size; ++i) out.push_back(read(At(i)));
        return out;
    }
    template <class F>
    auto List(std::string_view key, F&& read) const {
        return Field(key).List(std::forward<F>(read));
    }
    // An array that must hold at least one element.
    template <class F>
    auto NonEmptyList(std::string_view key, F&& read) const {
        auto out = List(key, std::forward<F>(read));
        if (out.empty()) Field(key).Fail("must not be empty");
        return out;
    }
    // An object's fields in file order, as (key, reader).
    template <class F>
    void ForEachField(F&& each) const {
        if (!_node->is_object()) Fail("must be an object");
        for (const auto& [key, value] : _node->items()) each(key, DataReader(value, _file, Join(key), _loader));
    }

    // An object's fields keyed by enum member names, in file order, as (key, reader).
    template <class K, class F>
    void ForEachEnumField(F&& each) const {
        ForEachField([&](const std::string& key, const DataReader& value) {
            K id{};
            if (!TryParse(key, id)) value.Fail("'" + key + "' is not a member name");
            each(id, value);
        });
    }

    // An object with a "type" tag, built by the factory registered for that tag.
    template <class Base>
    std::shared_ptr<Base> Polymorphic() const {
        const std::string type = Field("type").String();
        const auto* factory = TypeRegistry<Base>::Find(type);
        if (factory == nullptr) Field("type").Fail("no type '" + type + "' is known here");
        auto made = (*factory)(*this);
        if (!made) Fail("the type '" + type + "' built nothing");
        return made;
    }
    template <class Base>
    std::shared_ptr<Base> Polymorphic(std::string_view key) const {
        return Field(key).Polymorphic<Base>();
    }

private:
    std::string Join(std::string_view key) const;
    const Json* _node;
    std::string _file;
    std::string _path;
    const StaticDataLoader* _loader;
};

}  // namespace zorez::data
