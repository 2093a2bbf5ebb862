/*
 * Turns a text into sheet cells, packs the cells into two vectors and emits one stretched particle
 * that carries them. The position overloads of SpawnParticle fill emit parameters and pass them to
 * the last overload, which does the work. The character map is built once per config on first use,
 * while the cell and custom data buffers are static and shared by all configs, so emissions must
 * not run on several threads at once.
 */
#include "framework/feedback/TextParticleConfig.h"

#include <algorithm>

namespace zorez::plugins::particle_text {

std::array<engine::Vector2, TextParticleConfig::kBufferSize>& TextParticleConfig::Buffer() {
    static std::array<engine::Vector2, kBufferSize> buffer{};
    return buffer;
}

std::vector<engine::Vector4>& TextParticleConfig::CustomDataBuffer() {
    static std::vector<engine::Vector4> buffer;
    return buffer;
}

char TextParticleConfig::Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Runs its body once. Changes to symbols, columnCount, rowsCount or forceLowerInvariant after the
// first lookup or emission do not reach the map.
void TextParticleConfig::LazyInitialize() {
    if (_initialized)
        return;
    _initialized = true;
    // Keeps the modulo and division below from dividing by zero.
    const int columns = std::max(1, columnCount);
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        const char c = forceLowerInvariant ? Lower(symbols[i]) : symbols[i];
        const int index = static_cast<int>(i);
        // Symbols fill the sheet from the top left, so the row is flipped to count from the
        // bottom: on a 10 by 10 sheet index 23 becomes column 3, row 9 - 2 = 7. try_emplace keeps
        // the first cell of a repeated symbol, which also decides between 'A' and 'a' when
        // lowering is on.
        _charToUV.try_emplace(c, engine::Vector2(static_cast<float>(index % columns),
                                                 static_cast<float>(rowsCount - 1 - index / columns)));
    }
}

engine::Vector2 TextParticleConfig::GetTextureCoordinates(char symbol) {
    LazyInitialize();
    if (forceLowerInvariant)
        symbol = Lower(symbol);
    auto it = _charToUV.find(symbol);
    return it == _charToUV.end() ? engine::Vector2::Zero() : it->second;
}

// Cells (3,7), (1,9), (0,4) pack to 371904. The digits stay apart only while each coordinate is 0
// to 9, which limits a sheet to 10 by 10. Six digits are within what a float holds exactly.
float TextParticleConfig::PackFloat(const engine::Vector2* cells, int count) {
    if (cells == nullptr || count <= 0)
        return 0.f;
    engine::Vector2 c[3];
    for (int i = 0; i < std::min(count, 3); ++i)
        c[i] = cells[i];
    return c[0].x * 100000.f + c[0].y * 10000.f + c[1].x * 1000.f + c[1].y * 100.f + c[2].x * 10.f + c[2].y;
}

engine::Vector4 TextParticleConfig::CreateCustomData(const engine::Vector2* cells, int cellCount,
                                                     int offset) {
    float components[4] = {0.f, 0.f, 0.f, 0.f};
    for (int k = 0; k < 4; ++k) {
        const int start = offset + 3 * k;
        // Components past the last cell stay 0. With 24 cells, offset 0 packs cells 0 to 11 and
        // offset 12 packs cells 12 to 23, so neither call stops early.
        if (start >= cellCount)
            break;
        const int present = std::min(3, cellCount - start);
        components[k] = PackFloat(cells + start, present);
        if (present < 3)
            break;
    }
    return {components[0], components[1], components[2], components[3]};
}

void TextParticleConfig::SpawnParticle(engine::ParticleSystem& particleSystem, std::string_view message,
                                       engine::Vector3 position, engine::Color color, float size) {
    engine::ParticleEmitParams params;
    params.position = position;
    params.applyShapeToPosition = true;
    // The size is relative to the particle system's own start size multiplier, not absolute.
    params.startSize3D = engine::Vector3::One() * (particleSystem.startSizeMultiplier * size);
    params.startColor = color;
    SpawnParticle(particleSystem, message, params);
}

void TextParticleConfig::SpawnParticle(engine::ParticleSystem& particleSystem, std::string_view message,
                                       engine::Vector3 position, float size) {
    engine::ParticleEmitParams params;
    params.position = position;
    params.applyShapeToPosition = true;
    params.startSize3D = engine::Vector3::One() * (particleSystem.startSizeMultiplier * size);
    SpawnParticle(particleSystem, message, params);
}

void TextParticleConfig::SpawnParticle(engine::ParticleSystem& particleSystem, std::string_view message,
                                       engine::ParticleEmitParams emitParams) {
    LazyInitialize();
    auto& buffer = Buffer();
    // A message longer than 23 characters is cut, because the last cell is reserved for the
    // length. That cell's x stays 0 so a two-digit length can use both of its digits: 12 packs as
    // ...12. Cells between the text and the last one are not cleared, so the length alone tells
    // which belong to this message.
    const int length = std::min(static_cast<int>(message.size()), kBufferSize - 1);
    buffer[kBufferSize - 1] = engine::Vector2(0.f, static_cast<float>(length));
    for (int i = 0; i < length; ++i)
        buffer[static_cast<std::size_t>(i)] = GetTextureCoordinates(message[static_cast<std::size_t>(i)]);
    const engine::Vector4 first = CreateCustomData(buffer.data(), kBufferSize, 0);
    const engine::Vector4 second = CreateCustomData(buffer.data(), kBufferSize, 12);

    engine::Vector3 startSize =
        emitParams.startSize3D.value_or(engine::Vector3::One() * particleSystem.startSizeMultiplier);
    // One particle shows the whole text, so its width grows with the length: size 0.2 with three
    // characters gives 0.6 by 0.2 at a multiplier of 1.
    startSize.x *= static_cast<float>(length);
    emitParams.startSize3D = startSize;
    particleSystem.Emit(emitParams, 1);

    auto& data = CustomDataBuffer();
    // Read after Emit so that the array includes the new particle, whose entry is taken to be the
    // last. The whole array is written back with the other entries unchanged. The empty check
    // matters because back() on an empty vector is undefined.
    particleSystem.GetCustomParticleData(data, engine::ParticleSystemCustomData::Custom1);
    if (!data.empty()) {
        data.back() = first;
        particleSystem.SetCustomParticleData(data, engine::ParticleSystemCustomData::Custom1);
    }
    particleSystem.GetCustomParticleData(data, engine::ParticleSystemCustomData::Custom2);
    if (!data.empty()) {
        data.back() = second;
        particleSystem.SetCustomParticleData(data, engine::ParticleSystemCustomData::Custom2);
    }
}

}  // namespace zorez::plugins::particle_text
