/*
 * Holds an ordered list of vertex streams for a particle system's renderer; setting replaces the
 * whole list, and getting overwrites the caller's vector with a copy.
 */
#pragma once
// Draws a particle system; carries the vertex streams its material reads.
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

enum class ParticleSystemVertexStream {
    Position,
    Normal,
    Tangent,
    Color,
    UV,
    UV2,
    UV3,
    UV4,
    Custom1XYZW,
    Custom2XYZW
};

class ParticleSystemRenderer : public ComponentOf<ParticleSystemRenderer, Renderer> {
public:
    void GetActiveVertexStreams(std::vector<ParticleSystemVertexStream>& out) const { out = _streams; }
    void SetActiveVertexStreams(const std::vector<ParticleSystemVertexStream>& streams) {
        _streams = streams;
    }

private:
    // The custom data streams are not in the default list, so they must be added through
    // SetActiveVertexStreams.
    std::vector<ParticleSystemVertexStream> _streams{
        ParticleSystemVertexStream::Position, ParticleSystemVertexStream::Normal,
        ParticleSystemVertexStream::Color, ParticleSystemVertexStream::UV};
};

}  // namespace engine
