#pragma once
// Mesh geometry, headless known by its name and by the pose last baked into it.
#include <memory>
#include <string>

namespace engine {

class Mesh {
public:
    explicit Mesh(std::string name = {}) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    // The renderer object whose pose was last baked in, and when (game time).
    const std::string& bakedFrom() const { return _bakedFrom; }
    double bakedAt() const { return _bakedAt; }
    int bakeCount() const { return _bakeCount; }
    void RecordBake(std::string source, double time) {
        _bakedFrom = std::move(source);
        _bakedAt = time;
        ++_bakeCount;
    }

private:
    std::string _name;
    std::string _bakedFrom;
    double _bakedAt = 0.0;
    int _bakeCount = 0;
};

}  // namespace engine
