#include "engine/display/SceneDrawer.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uMvp;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec2 vUv;
void main() {
    gl_Position = uMvp * vec4(aPosition, 1.0);
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uLight;
uniform float uHealth;
uniform int uShadow;
out vec4 fragment;
void main() {
    if (uShadow == 1) {
        float d = length(vUv - vec2(0.5)) * 2.0;
        fragment = vec4(0.0, 0.0, 0.0, (1.0 - smoothstep(0.5, 1.0, d)) * 0.35);
        return;
    }
    float diffuse = max(dot(normalize(vNormal), -uLight), 0.0);
    vec3 lit = uColor.rgb * (0.5 + 0.5 * diffuse);
    if (vUv.x > uHealth) lit = vec3(0.12);
    fragment = vec4(lit, uColor.a);
}
)";

unsigned Compile(unsigned kind, const char* source) {
    unsigned shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    int ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[1024] = {};
        glGetShaderInfoLog(shader, sizeof text, nullptr, text);
        Log::ErrorF("the scene shader does not compile: {}", text);
    }
    return shader;
}

// The inverse transpose of the matrix's upper 3 x 3, for normals; false when it has no inverse.
bool NormalMatrix(const Matrix4& m, float out[9]) {
    auto a = [&](int r, int c) { return m.at(r, c); };
    const float det = a(0, 0) * (a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1)) -
                      a(0, 1) * (a(1, 0) * a(2, 2) - a(1, 2) * a(2, 0)) +
                      a(0, 2) * (a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0));
    if (std::fabs(det) < 1e-12f)
        return false;
    const float inv = 1.f / det;
    // Column-major storage of the transpose of the inverse is the row-major storage of the inverse.
    out[0] = (a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1)) * inv;
    out[1] = (a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2)) * inv;
    out[2] = (a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0)) * inv;
    out[3] = (a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2)) * inv;
    out[4] = (a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0)) * inv;
    out[5] = (a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1)) * inv;
    out[6] = (a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1)) * inv;
    out[7] = (a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2)) * inv;
    out[8] = (a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0)) * inv;
    return true;
}

bool Flat(const std::string& mesh) {
    return mesh == "plane" || mesh == "quad";
}

// The size of the puff a particle system shows while it emits.
constexpr float kPuffSize = 0.6f;
// A trail's width at its head when its width multiplier is 1.
constexpr float kTrailWidth = 0.25f;

// The unit quad (facing -z) stretched from a to b, width wide, turned to face the eye.
Matrix4 Ribbon(Vector3 a, Vector3 b, float width, Vector3 eye) {
    const Vector3 along = b - a;
    const Vector3 middle = (a + b) * 0.5f;
    Vector3 across = Vector3::Cross(along, eye - middle);
    if (across.Magnitude() < 1e-6f)
        across = Vector3::Up();
    across = across.Normalized() * width;
    const Vector3 facing = Vector3::Cross(along, across).Normalized();
    Matrix4 m = Matrix4::Identity();
    const Vector3 columns[4] = {along, across, facing, middle};
    for (int c = 0; c < 4; ++c) {
        m.at(0, c) = columns[c].x;
        m.at(1, c) = columns[c].y;
        m.at(2, c) = columns[c].z;
    }
    return m;
}

// A renderer's colour: "_BaseColor", else "_Color", else its material's, with its "_Alpha".
Color ColorOf(const Renderer& renderer, const MaterialColors& materials, Color fallback) {
    Color color = renderer.GetColor("_BaseColor",
                                    renderer.GetColor("_Color", materials.Find(renderer.material()).value_or(fallback)));
    color.a *= renderer.GetFloat("_Alpha", 1.f);
    return color;
}

}  // namespace

SceneDrawer::SceneDrawer(MeshLibrary library, MaterialColors materials)
    : _library(std::move(library)), _materials(std::move(materials)) {
    unsigned vs = Compile(GL_VERTEX_SHADER, kVertexShader);
    unsigned fs = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    _program = glCreateProgram();
    glAttachShader(_program, vs);
    glAttachShader(_program, fs);
    glLinkProgram(_program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    _mvp = glGetUniformLocation(_program, "uMvp");
    _normalMatrix = glGetUniformLocation(_program, "uNormalMatrix");
    _color = glGetUniformLocation(_program, "uColor");
    _light = glGetUniformLocation(_program, "uLight");
    _health = glGetUniformLocation(_program, "uHealth");
    _shadow = glGetUniformLocation(_program, "uShadow");
}

SceneDrawer::~SceneDrawer() {
    for (auto& [name, mesh] : _meshes) {
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(1, &mesh.vbo);
        glDeleteBuffers(1, &mesh.ebo);
    }
    glDeleteProgram(_program);
}

const Camera& SceneDrawer::ViewCamera() {
    if (const Camera* camera = Camera::MainOrFirst(); camera && camera->transform())
        return *camera;
    if (!_overview) {
        _overview = Engine::CreateTemplate("Overview Camera");
        _overview->transform()->SetPosition({0.f, 40.f, -38.f});
        _overview->transform()->LookAt({0.f, 0.f, -2.f});
        _overview->AddComponent<Camera>();
    }
    return *_overview->GetComponent<Camera>();
}

std::string SceneDrawer::MeshNameOf(const Renderer& renderer) {
    if (!renderer.mesh().empty())
        return renderer.mesh();
    GameObject* object = renderer.gameObject();
    if (auto* filter = object ? object->GetComponent<MeshFilter>() : nullptr; filter && filter->mesh() &&
                                                                              !filter->mesh()->name().empty())
        return filter->mesh()->name();
    if (dynamic_cast<const MeshRenderer*>(&renderer) || dynamic_cast<const SkinnedMeshRenderer*>(&renderer))
        return "box";
    if (dynamic_cast<const SpriteRenderer*>(&renderer))
        return "quad";
    return {};
}

const SceneDrawer::GpuMesh& SceneDrawer::Mesh(const std::string& primitive) {
    auto it = _meshes.find(primitive);
    if (it != _meshes.end())
        return it->second;
    const MeshData data = MeshLibrary::Primitive(primitive);
    GpuMesh mesh;
    mesh.count = static_cast<int>(data.indices.size());
    glGenVertexArrays(1, &mesh.vao);
    glBindVertexArray(mesh.vao);
    glGenBuffers(1, &mesh.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &mesh.ebo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, u)));
    glBindVertexArray(0);
    return _meshes.emplace(primitive, mesh).first->second;
}

void SceneDrawer::Collect(const Engine& engine, const Matrix4& view, std::vector<Item>& items) {
    for (Renderer* renderer : engine.FindObjectsByType<Renderer>()) {
        if (!renderer->isActiveAndEnabled() || !renderer->isVisible())
            continue;
        GameObject* object = renderer->gameObject();
        if (object->GetComponentInParent<Canvas>())
            continue;
        const std::string name = MeshNameOf(*renderer);
        if (name.empty())
            continue;
        const std::vector<ShapePart>* parts = _library.Parts(name);
        if (!parts) {
            if (_unknownNames.insert(name).second)
                Log::WarningF("{}: no mesh is called '{}'; it is drawn as a box", object->name(), name);
            parts = _library.Parts("box");
        }
        const Color color = ColorOf(*renderer, _materials, kDefaultColor);
        const float health = renderer->HasFloat("_Health") ? renderer->GetFloat("_Health") : 2.f;
        const Transform* t = object->transform();
        const Vector3 position = t->position();
        const Vector3 scale = t->lossyScale();
        Matrix4 model = Matrix4::TRS(position, t->rotation(), scale);
        // A stand-in box fills its object's collider.
        const auto* collider = object->GetComponent<Collider>();
        Vector3 footprint = scale;
        if (collider && renderer->mesh().empty() && name == "box") {
            model = model * Matrix4::TRS(Vector3::Zero(), Quaternion::Identity(), collider->size());
            footprint = Vector3::Scale(scale, collider->size());
        }
        const float depth = view.MultiplyPoint(position).z;
        for (const ShapePart& part : *parts) {
            Color partColor = part.color.value_or(color);
            partColor.a = color.a;
            items.push_back({&Mesh(part.mesh),
                             model * Matrix4::TRS(part.position, Quaternion::Euler(part.rotation), part.scale),
                             partColor, health, false, depth,
                             {Drawn::Kind::Mesh, object->name(), position, partColor}});
        }
        if (!Flat(name) && color.a > 0.f && position.y + footprint.y * 0.5f > 0.05f) {
            const float size = std::max(std::fabs(footprint.x), std::fabs(footprint.z)) * 0.14f;
            items.push_back({&Mesh("plane"),
                             Matrix4::TRS({position.x, 0.02f, position.z}, Quaternion::Identity(), {size, 1.f, size}),
                             Color::Black(), 2.f, true, depth, {}});
        }
    }
}

void SceneDrawer::CollectParticles(const Engine& engine, const Camera& camera, const Matrix4& view,
                                   std::vector<Item>& items) {
    const Quaternion facing = camera.transform()->rotation();
    for (ParticleSystem* system : engine.FindObjectsByType<ParticleSystem>()) {
        if (!system->isActiveAndEnabled())
            continue;
        GameObject* object = system->gameObject();
        const auto* renderer = object->GetComponent<ParticleSystemRenderer>();
        if ((renderer && (!renderer->isActiveAndEnabled() || !renderer->isVisible())) ||
            object->GetComponentInParent<Canvas>())
            continue;
        const Color tint = renderer ? ColorOf(*renderer, _materials, Color::White()) : Color::White();
        auto billboard = [&](Vector3 position, float size, Color color) {
            if (color.a <= 0.f || size <= 0.f)
                return;
            items.push_back({&Mesh("quad"), Matrix4::TRS(position, facing, {size, size, size}), color, 2.f, false,
                             view.MultiplyPoint(position).z, {Drawn::Kind::Particle, object->name(), position, color}});
        };
        for (const Particle& p : system->Particles()) {
            const Color c = p.startColor;
            billboard(p.position, p.startSize.x,
                      {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
        }
        if (system->isEmitting() && system->Particles().empty()) {
            const Transform* t = object->transform();
            const Vector3 scale = t->lossyScale();
            const float grow = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
            Color puff = tint;
            // A non-looping effect fades over its duration.
            if (!system->looping && system->duration > 0.f)
                puff.a *= std::clamp(1.f - system->time() / system->duration, 0.f, 1.f);
            billboard(t->position(), kPuffSize * system->startSizeMultiplier * grow, puff);
        }
    }
}

void SceneDrawer::CollectTrails(const Engine& engine, const Camera& camera, const Matrix4& view,
                                std::vector<Item>& items) {
    const Vector3 eye = camera.transform()->position();
    for (TrailRenderer* trail : engine.FindObjectsByType<TrailRenderer>()) {
        if (!trail->isActiveAndEnabled() || !trail->isVisible() || trail->gameObject()->GetComponentInParent<Canvas>())
            continue;
        const auto& points = trail->points();
        if (points.size() < 2)
            continue;
        const Color color = ColorOf(*trail, _materials, Color::White());
        const float width = kTrailWidth * trail->widthMultiplier();
        for (std::size_t i = 1; i < points.size(); ++i) {
            // Thin and faint at the tail, full at the head.
            const float along = static_cast<float>(i) / static_cast<float>(points.size() - 1);
            const Vector3 a = points[i - 1].position;
            const Vector3 b = points[i].position;
            Color c = color;
            c.a *= along;
            const Vector3 middle = (a + b) * 0.5f;
            items.push_back({&Mesh("quad"), Ribbon(a, b, width * along, eye), c, 2.f, false,
                             view.MultiplyPoint(middle).z,
                             {Drawn::Kind::Trail, trail->gameObject()->name(), middle, c}});
        }
    }
}

void SceneDrawer::DrawItem(const Item& item, const Matrix4& viewProjection) {
    float normal[9];
    if (!NormalMatrix(item.model, normal))
        return;
    const Matrix4 mvp = viewProjection * item.model;
    glUniformMatrix4fv(_mvp, 1, GL_FALSE, mvp.data());
    glUniformMatrix3fv(_normalMatrix, 1, GL_FALSE, normal);
    glUniform4f(_color, item.color.r, item.color.g, item.color.b, item.color.a);
    glUniform1f(_health, item.health);
    glUniform1i(_shadow, item.shadow ? 1 : 0);
    glBindVertexArray(item.mesh->vao);
    glDrawElements(GL_TRIANGLES, item.mesh->count, GL_UNSIGNED_INT, nullptr);
}

void SceneDrawer::Draw(const Engine& engine, const CanvasFit& pixels, int framebufferWidth, int framebufferHeight) {
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, framebufferWidth, framebufferHeight);
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The canvas's rectangle, in OpenGL's rows from the bottom.
    const int x = static_cast<int>(std::lround(pixels.x));
    const int y = static_cast<int>(std::lround(static_cast<float>(framebufferHeight) - pixels.y - pixels.height));
    const int w = static_cast<int>(std::lround(pixels.width));
    const int h = static_cast<int>(std::lround(pixels.height));
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glClearColor(kBackdrop.r, kBackdrop.g, kBackdrop.b, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    _lastDrawn.clear();
    const Camera& camera = ViewCamera();
    const Matrix4 view = Matrix4::ViewOf(camera);
    const Matrix4 viewProjection = Matrix4::ProjectionOf(camera) * view;
    std::vector<Item> items;
    Collect(engine, view, items);
    CollectParticles(engine, camera, view, items);
    CollectTrails(engine, camera, view, items);
    // Opaque meshes first, then shadows, then see-through meshes from far to near.
    auto rank = [](const Item& i) { return i.shadow ? 1 : (i.color.a < 0.999f ? 2 : 0); };
    std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        if (rank(a) != rank(b))
            return rank(a) < rank(b);
        return rank(a) == 2 && a.depth > b.depth;
    });

    glUseProgram(_program);
    const Vector3 light = Vector3{0.4f, -1.f, 0.3f}.Normalized();
    glUniform3f(_light, light.x, light.y, light.z);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const Item& item : items) {
        glDepthMask(rank(item) == 0 ? GL_TRUE : GL_FALSE);
        DrawItem(item, viewProjection);
        if (!item.shadow)
            _lastDrawn.push_back(item.drawn);
    }
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
