#pragma once
// A sound asset: a name and a length in seconds. Shared by reference.
#include <memory>
#include <string>

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, float length)
        : _name(std::move(name)), _length(length < 0.f ? 0.f : length) {}
    static std::shared_ptr<const AudioClip> Create(std::string name, float length) {
        return std::make_shared<const AudioClip>(std::move(name), length);
    }

    const std::string& name() const { return _name; }
    float length() const { return _length; }

private:
    std::string _name;
    float _length;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
