#pragma once
// A glyph sheet's layout and the emission of a text as one particle: each
// character becomes a cell (column, row) of the sheet, row 0 at the bottom,
// and the cells of the text travel in the particle's two custom data streams,
// three cells to a float (six decimal digits), the text's length in the last
// two digits.
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"
#include "engine/particles/ParticleSystem.h"

namespace zorez::plugins::particle_text {

class TextParticleConfig {
public:
    // The cells shared by every emission: 23 characters and the length cell.
    static constexpr int kBufferSize = 24;

    // Not read by the code; the material carries the sheet.
    std::string symbolTexture;
    std::string material;
    int columnCount = 10;
    int rowsCount = 10;
    std::string symbols;
    bool forceLowerInvariant = false;

    void SpawnParticle(engine::ParticleSystem& particleSystem, std::string_view message,
                       engine::Vector3 position, engine::Color color, float size);
    void SpawnParticle(engine::ParticleSystem& particleSystem, std::string_view message,
                       engine::Vector3 position, float size);
    void SpawnParticle(engine::ParticleSystem& particleSystem, std::string_view message,
                       engine::ParticleEmitParams emitParams);

    // The cell of a character; (0, 0) for one not on the sheet.
    engine::Vector2 GetTextureCoordinates(char symbol);
    void LazyInitialize();

    // x0·100000 + y0·10000 + x1·1000 + y1·100 + x2·10 + y2 of up to three cells.
    static float PackFloat(const engine::Vector2* cells, int count);
    // Packs the cells from offset on, three to a component, into one vector.
    static engine::Vector4 CreateCustomData(const engine::Vector2* cells, int cellCount, int offset);

    // The cells of the last emission, as a shader would be handed them.
    static const std::array<engine::Vector2, kBufferSize>& TextureCoordinatesBuffer() { return Buffer(); }

private:
    static std::array<engine::Vector2, kBufferSize>& Buffer();
    static std::vector<engine::Vector4>& CustomDataBuffer();
    static char Lower(char c);

    bool _initialized = false;
    std::unordered_map<char, engine::Vector2> _charToUV;
};

}  // namespace zorez::plugins::particle_text
