#pragma once
// The binary archives of the saved game: cereal archives over a byte string.
//
// Numbers are written in the machine's byte order, as cereal's binary archive
// does; a flag is one byte, 0 or 1. Reading is bounded by the input: reading
// past the end, a flag byte other than 0 or 1, or a collection whose stored
// size exceeds the bytes left (every element takes at least one byte) throws
// cereal::Exception, so a damaged or hostile entry never makes the reader
// allocate more than the entry's own size.
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include <cereal/cereal.hpp>

namespace zorez::saves {

class SaveOutputArchive : public cereal::OutputArchive<SaveOutputArchive, cereal::AllowEmptyClassElision> {
public:
    explicit SaveOutputArchive(std::string& out)
        : cereal::OutputArchive<SaveOutputArchive, cereal::AllowEmptyClassElision>(this), _out(out) {}

    void saveBinary(const void* data, std::size_t size) { _out.append(static_cast<const char*>(data), size); }

private:
    std::string& _out;
};

class SaveInputArchive : public cereal::InputArchive<SaveInputArchive, cereal::AllowEmptyClassElision> {
public:
    explicit SaveInputArchive(std::string_view bytes)
        : cereal::InputArchive<SaveInputArchive, cereal::AllowEmptyClassElision>(this), _bytes(bytes) {}

    void loadBinary(void* data, std::size_t size) {
        if (size > Remaining())
            throw cereal::Exception("the data ends early: " + std::to_string(size) + " bytes wanted at offset " +
                                    std::to_string(_at) + " of " + std::to_string(_bytes.size()));
        if (size > 0) std::memcpy(data, _bytes.data() + _at, size);
        _at += size;
    }

    std::size_t Remaining() const { return _bytes.size() - _at; }
    std::size_t Offset() const { return _at; }

private:
    std::string_view _bytes;
    std::size_t _at = 0;
};

template <class T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
void CEREAL_SAVE_FUNCTION_NAME(SaveOutputArchive& archive, const T& value) {
    archive.saveBinary(std::addressof(value), sizeof(value));
}

template <class T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
void CEREAL_LOAD_FUNCTION_NAME(SaveInputArchive& archive, T& value) {
    archive.loadBinary(std::addressof(value), sizeof(value));
}

inline void CEREAL_SAVE_FUNCTION_NAME(SaveOutputArchive& archive, const bool& value) {
    const unsigned char byte = value ? 1 : 0;
    archive.saveBinary(&byte, 1);
}

inline void CEREAL_LOAD_FUNCTION_NAME(SaveInputArchive& archive, bool& value) {
    unsigned char byte = 0;
    archive.loadBinary(&byte, 1);
    if (byte > 1) throw cereal::Exception("a flag holds " + std::to_string(byte) + " at offset " + std::to_string(archive.Offset() - 1));
    value = byte == 1;
}

template <class T>
void CEREAL_SAVE_FUNCTION_NAME(SaveOutputArchive& archive, const cereal::NameValuePair<T>& pair) {
    archive(pair.value);
}

template <class T>
void CEREAL_LOAD_FUNCTION_NAME(SaveInputArchive& archive, cereal::NameValuePair<T>& pair) {
    archive(pair.value);
}

template <class T>
void CEREAL_SAVE_FUNCTION_NAME(SaveOutputArchive& archive, const cereal::SizeTag<T>& tag) {
    archive(tag.size);
}

template <class T>
void CEREAL_LOAD_FUNCTION_NAME(SaveInputArchive& archive, cereal::SizeTag<T>& tag) {
    archive(tag.size);
    if (tag.size > archive.Remaining())
        throw cereal::Exception("a stored size of " + std::to_string(tag.size) + " exceeds the " +
                                std::to_string(archive.Remaining()) + " bytes left");
}

template <class T>
void CEREAL_SAVE_FUNCTION_NAME(SaveOutputArchive& archive, const cereal::BinaryData<T>& data) {
    archive.saveBinary(data.data, static_cast<std::size_t>(data.size));
}

template <class T>
void CEREAL_LOAD_FUNCTION_NAME(SaveInputArchive& archive, cereal::BinaryData<T>& data) {
    archive.loadBinary(data.data, static_cast<std::size_t>(data.size));
}

}  // namespace zorez::saves

CEREAL_SETUP_ARCHIVE_TRAITS(zorez::saves::SaveInputArchive, zorez::saves::SaveOutputArchive)
