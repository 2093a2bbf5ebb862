#pragma once
// Textures of sprites by name: the PNG file data/Sprites/<name>.png, read with
// stb_image on first use. A sprite without a file has no texture (and is drawn
// as its image's colour). Needs a current OpenGL context.
#include <string>
#include <unordered_map>

namespace engine {

class SpriteTextures {
public:
    static constexpr const char* kFolder = "Sprites";

    explicit SpriteTextures(std::string dataDir) : _dataDir(std::move(dataDir)) {}
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // The OpenGL texture of the sprite, 0 when it has none.
    unsigned Texture(const std::string& sprite);

private:
    std::string _dataDir;
    std::unordered_map<std::string, unsigned> _textures;
};

}  // namespace engine
