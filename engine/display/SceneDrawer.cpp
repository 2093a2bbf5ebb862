/*
 * Draws one frame of the scene through OpenGL 3.3 instancing. The constructor packs the primitives
 * into one shared vertex and index buffer; Draw then chooses a camera, has Find list the live
 * components, and lets the three collecting passes turn them into items, which Push culls, ranks
 * and keeps. The items are sorted, written out as one float array and drawn in runs that share a
 * mesh and a render state. The order inside Draw matters: the frustum must be set before anything
 * is collected, and Clear looks at the collected items to decide what needs painting. An OpenGL
 * context has to be current for construction, drawing and destruction.
 */
#include "engine/display/SceneDrawer.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/display/DrawnKinds.h"
#include "engine/display/GroundCover.h"
#include "engine/physics/Collider.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Lit once per vertex: the meshes are small on the screen, and the software
// renderer's cost is in the fragments.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
layout(location = 10) in vec4 aColor;
// The health fraction shown; above 1 for a plain mesh.
layout(location = 11) in float aHealth;
uniform mat4 uViewProjection;
uniform vec3 uLight;
out vec4 vColor;
out vec2 vUv;
flat out float vHealth;
void main() {
    gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
    float diffuse = max(dot(normalize(aNormalMatrix * aNormal), -uLight), 0.0);
    vColor = vec4(aColor.rgb * (0.5 + 0.5 * diffuse), aColor.a);
    vUv = aUv;
    vHealth = aHealth;
}
)";

// A plain mesh takes its lit colour; it reads nothing else, as every input costs
// the software renderer an interpolation in each fragment.
constexpr const char* kMeshFragmentShader = R"(#version 330 core
in vec4 vColor;
out vec4 fragment;
void main() {
    fragment = vColor;
}
)";

// A health bar: its colour up to the health fraction of its width, dark beyond.
constexpr const char* kBarFragmentShader = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
flat in float vHealth;
out vec4 fragment;
void main() {
    fragment = vUv.x > vHealth ? vec4(vec3(0.12), vColor.a) : vColor;
}
)";

// A soft dark disc on the ground.
constexpr const char* kShadowFragmentShader = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
out vec4 fragment;
void main() {
    float d = length(vUv - vec2(0.5)) * 2.0;
    fragment = vec4(0.0, 0.0, 0.0, (1.0 - smoothstep(0.5, 1.0, d)) * 0.35);
}
)";

// One item's instance data: model matrix, normal matrix (both column-major), colour, look.
constexpr int kModelFloats = 16;
constexpr int kNormalFloats = 9;
// 16 + 9 + 4 + 1 = 30 floats, so the stride is 120 bytes. The model matrix starts at float 0, the
// normal matrix at 16, the colour at 25 and the health at 29. Draw writes this layout and
// DrawBatch reads it back, so a change here has to reach both and the vertex shader.
constexpr int kInstanceFloats = kModelFloats + kNormalFloats + 4 + 1;
constexpr GLsizei kInstanceStride = kInstanceFloats * sizeof(float);
// These locations repeat the layout numbers in the vertex shader. A mat4 takes four consecutive
// locations, 3 to 6, and a mat3 takes three, 7 to 9, which is why the colour starts at 10.
constexpr GLuint kModelAttribute = 3;
constexpr GLuint kNormalMatrixAttribute = 7;
constexpr GLuint kColorAttribute = 10;
constexpr GLuint kHealthAttribute = 11;

// With a buffer bound, OpenGL reads the pointer argument of its attribute and index calls as a
// byte offset into that buffer; the result is never dereferenced here.
void* Offset(std::size_t bytes) {
    return reinterpret_cast<void*>(bytes);
}

// The shader's name is returned whether or not it compiled; a failure shows up only in the log,
// with the driver's message cut to the 1023 characters that fit before the terminator.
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

unsigned Link(const char* vertexSource, const char* fragmentSource) {
    unsigned vs = Compile(GL_VERTEX_SHADER, vertexSource);
    unsigned fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    unsigned program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting a shader that is still attached only marks it: the program keeps it until the
    // program itself is deleted, so the destructor has no shaders to free.
    glDeleteShader(vs);
    glDeleteShader(fs);
    return program;
}

// The inverse transpose of the matrix's upper 3 x 3, for normals; gives that 3 x 3's
// determinant, 0 when it has no inverse.
float NormalMatrix(const Matrix4& m, float out[9]) {
    auto a = [&](int r, int c) { return m.at(r, c); };
    // Expanded along the first row. Push relies on the sign as well as the size: a negative
    // determinant means the placement mirrors the mesh, as a scale of (-1, 1, 1) does with its
    // determinant of -1.
    const float det = a(0, 0) * (a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1)) -
                      a(0, 1) * (a(1, 0) * a(2, 2) - a(1, 2) * a(2, 0)) +
                      a(0, 2) * (a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0));
    // The limit is on volume, so a uniform scale s is refused once s cubed falls below 1e-12,
    // which is about s = 0.0001. The output array is left untouched then, and the caller must not
    // use it.
    if (std::fabs(det) < 1e-12f)
        return 0.f;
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
    return det;
}

// The six planes of the view volume of a view-projection matrix, each (normal, distance)
// with the normal of length 1 pointing inwards.
std::array<Vector4, 6> FrustumPlanes(const Matrix4& m) {
    // Clip space keeps a point when -w <= x, y, z <= w. Each bound becomes a plane by adding or
    // subtracting one of the first three rows to or from the fourth: x >= -w gives row 3 + row 0,
    // and x <= w gives row 3 - row 0.
    std::array<Vector4, 6> planes;
    for (int axis = 0; axis < 3; ++axis)
        for (int side = 0; side < 2; ++side) {
            const float sign = side == 0 ? 1.f : -1.f;
            Vector4 p{m.at(3, 0) + sign * m.at(axis, 0), m.at(3, 1) + sign * m.at(axis, 1),
                      m.at(3, 2) + sign * m.at(axis, 2), m.at(3, 3) + sign * m.at(axis, 3)};
            // Dividing all four numbers by the normal's length makes the plane equation yield a
            // true distance, which ViewRadius compares with a radius in world units. A normal of
            // length zero is left as it is to avoid dividing by zero.
            const float length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
            if (length > 0.f)
                p = {p.x / length, p.y / length, p.z / length, p.w / length};
            planes[static_cast<std::size_t>(axis * 2 + side)] = p;
        }
    return planes;
}

// Alpha from which a part is drawn opaque.
constexpr float kOpaque = 0.999f;
// Opaque parts larger than this round (the ground's pieces) are drawn after the
// other opaque parts, so that the depth test spares the pixels those cover.
constexpr float kBackdropRadius = 10.f;

// Draw order: 0 opaque parts, 1 opaque backdrop, 2 shadows, 3 see-through parts.
int Rank(bool shadow, float alpha, bool backdrop) {
    // The shadow test comes first because a shadow blends whatever alpha its item carries: Collect
    // gives it plain black. Alpha is tested before size, so a large see-through part is sorted
    // with the see-through ones and never becomes backdrop.
    if (shadow)
        return 2;
    if (alpha < kOpaque)
        return 3;
    return backdrop ? 1 : 0;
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
    // The matrix columns are where the quad's own axes go: x runs the whole way from a to b, y
    // spans the width, z is the normal and the last column is the middle. As the quad is 1 x 1, a
    // column's length is directly the size in the world.
    const Vector3 along = b - a;
    const Vector3 middle = (a + b) * 0.5f;
    Vector3 across = Vector3::Cross(along, eye - middle);
    // The cross product vanishes when the segment has no length or points straight at the eye, and
    // normalising it would have no direction to give. Should the resulting columns still be
    // degenerate, the determinant is 0 and Push drops the ribbon.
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
    // The lookups are nested as defaults, so the innermost is the last resort: the material's
    // colour, or the caller's fallback when the material has none.
    Color color = renderer.GetColor("_BaseColor",
                                    renderer.GetColor("_Color", materials.Find(renderer.material()).value_or(fallback)));
    // "_Alpha" multiplies the colour's own alpha instead of replacing it: a colour with alpha 0.5
    // and an "_Alpha" of 0.5 is drawn at 0.25.
    color.a *= renderer.GetFloat("_Alpha", 1.f);
    return color;
}

}  // namespace

SceneDrawer::SceneDrawer(MeshLibrary library, MaterialColors materials)
    : _library(std::move(library)), _materials(std::move(materials)) {
    _meshProgram = Link(kVertexShader, kMeshFragmentShader);
    _barProgram = Link(kVertexShader, kBarFragmentShader);
    _shadowProgram = Link(kVertexShader, kShadowFragmentShader);

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    // _meshNames and _ranges grow together, so one index serves both; MeshIndex and the mesh field
    // of an item depend on that. The order of the names also becomes the order in which opaque
    // meshes are drawn.
    for (const char* name : MeshLibrary::PrimitiveNames()) {
        const MeshData data = MeshLibrary::Primitive(name);
        // Each primitive's indices count from its own first vertex, so they are shifted by the
        // vertices already stored. If 24 vertices came before, index 0 of the next primitive
        // becomes 24.
        const auto base = static_cast<std::uint32_t>(vertices.size());
        _meshNames.emplace_back(name);
        float radius = 0.f;
        // The radius is measured from the mesh's origin, not from the middle of its vertices,
        // because ViewRadius takes the placement's translation as the sphere's centre.
        for (const MeshVertex& v : data.vertices) radius = std::max(radius, v.position.Magnitude());
        _ranges.push_back({static_cast<int>(indices.size()), static_cast<int>(data.indices.size()), radius,
                           MeshLibrary::IsClosed(name)});
        vertices.insert(vertices.end(), data.vertices.begin(), data.vertices.end());
        for (std::uint32_t i : data.indices) indices.push_back(base + i);
    }
    glGenVertexArrays(1, &_vao);
    glBindVertexArray(_vao);
    glGenBuffers(1, &_vbo);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &_ebo);
    // The vertex array object records the element buffer bound while it is itself bound, so Draw
    // only has to bind _vao to get the indices back.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, u)));
    glGenBuffers(1, &_instanceBuffer);
    // A divisor of 1 advances these attributes once per instance instead of once per vertex. Their
    // pointers are not set here, since DrawBatch points them at a different place in the instance
    // buffer for each batch.
    for (GLuint a = kModelAttribute; a <= kHealthAttribute; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
}

SceneDrawer::~SceneDrawer() {
    glDeleteVertexArrays(1, &_vao);
    glDeleteBuffers(1, &_vbo);
    glDeleteBuffers(1, &_ebo);
    glDeleteBuffers(1, &_instanceBuffer);
    glDeleteProgram(_meshProgram);
    glDeleteProgram(_barProgram);
    glDeleteProgram(_shadowProgram);
}

const Camera& SceneDrawer::ViewCamera() {
    // A camera without a transform is passed over, as everything after this reads the view from
    // its transform.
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
    // The renderer's own mesh name wins, then a named mesh in the object's MeshFilter, then a
    // default by renderer type. An empty result tells Collect to skip the renderer, which is how a
    // trail without a mesh is left to CollectTrails.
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

int SceneDrawer::MeshIndex(const std::string& primitive) const {
    // A name that is not listed yields the size of the list, one past the last valid range.
    // Callers index _ranges with the result unchecked, so they must pass the name of a primitive.
    const auto it = std::find(_meshNames.begin(), _meshNames.end(), primitive);
    return static_cast<int>(it - _meshNames.begin());
}

const std::vector<SceneDrawer::PlacedPart>& SceneDrawer::PartsOf(const std::string& name,
                                                                  const std::string& objectName) {
    // Placements are worked out once per mesh name and then served from the cache. An unknown name
    // is cached too, with the box's parts, so its warning is logged once and names only the first
    // object that asked for it.
    if (auto it = _shapes.find(name); it != _shapes.end())
        return it->second;
    const std::vector<ShapePart>* parts = _library.Parts(name);
    if (!parts) {
        Log::WarningF("{}: no mesh is called '{}'; it is drawn as a box", objectName, name);
        parts = _library.Parts("box");
    }
    std::vector<PlacedPart> placed;
    for (const ShapePart& part : *parts)
        placed.push_back({MeshIndex(part.mesh), Matrix4::TRS(part.position, Quaternion::Euler(part.rotation), part.scale),
                          part.color});
    return _shapes.emplace(name, std::move(placed)).first->second;
}

float SceneDrawer::ViewRadius(int mesh, const Matrix4& m) const {
    const Vector3 centre{m.at(0, 3), m.at(1, 3), m.at(2, 3)};
    float stretch = 0.f;
    // The longest matrix column gives the greatest scale along an axis, compared as squares so
    // that one square root is enough. A unit box has radius 0.87; scaled by (2, 1, 1) it is tested
    // as a sphere of radius 1.73.
    for (int c = 0; c < 3; ++c)
        stretch = std::max(stretch, m.at(0, c) * m.at(0, c) + m.at(1, c) * m.at(1, c) + m.at(2, c) * m.at(2, c));
    const float radius = _ranges[static_cast<std::size_t>(mesh)].radius * std::sqrt(stretch);
    // Normals point inwards, so a negative distance lies outside. The mesh is rejected only when
    // its whole sphere is beyond one plane; near a corner of the view an unseen mesh can still
    // pass, which costs a draw but loses nothing.
    for (const Vector4& plane : _frustum)
        if (plane.x * centre.x + plane.y * centre.y + plane.z * centre.z + plane.w < -radius)
            return -1.f;
    return radius;
}

void SceneDrawer::Push(std::vector<Item>& items, Item item) {
    // Callers leave the normal matrix, the mirrored flag and the rank to be filled in here. The
    // frustum test comes first because it is what spares off-screen items the remaining work.
    const float radius = ViewRadius(item.mesh, item.model);
    if (radius < 0.f)
        return;
    const float det = NormalMatrix(item.model, item.normal);
    // A placement squashed to nothing along an axis has no inverse and is dropped. For this reason
    // even flat quads are given a depth scale other than zero.
    if (det == 0.f)
        return;
    item.mirrored = det < 0.f;
    // The size used is the bounding radius in the world: a box 30 x 1 x 30 counts as 0.87 * 30 =
    // 26, above 10, and goes to the backdrop, whereas a box 10 long counts as 8.7 and does not.
    item.rank = Rank(item.shadow, item.color.a, radius > kBackdropRadius);
    items.push_back(std::move(item));
}

void SceneDrawer::Find(const Engine& engine) {
    // The lists hold plain pointers to components and are rebuilt for each frame, so they must not
    // be used once the scene has changed.
    _found.renderers.clear();
    _found.systems.clear();
    _found.trails.clear();
    _found.texts.clear();
    _underCanvas.clear();
    engine.VisitActiveObjects([this](GameObject* object) {
        GameObject* parent = object->parent();
        // Anything at or below a canvas is left out. Only the direct parent is looked up, so a
        // deeper descendant is caught because its parent was added before it; that needs parents
        // to be visited ahead of their children.
        if ((parent && _underCanvas.count(parent)) || DrawnKinds::HasCanvas(*object)) {
            _underCanvas.insert(object);
            return false;
        }
        for (const auto& component : object->components()) {
            const std::uint8_t kinds = DrawnKinds::Of(*component);
            if (kinds == 0 || !component->IsAlive())
                continue;
            Component* c = component.get();
            // The kind bits decide the casts, with no check at run time, so DrawnKinds has to
            // agree with the real types. A trail is listed twice, as a renderer and as a trail.
            if (kinds & DrawnKinds::kRenderer) {
                _found.renderers.push_back(static_cast<Renderer*>(c));
                if (kinds & DrawnKinds::kTrail)
                    _found.trails.push_back(static_cast<TrailRenderer*>(c));
            } else if (kinds & DrawnKinds::kParticleSystem) {
                _found.systems.push_back(static_cast<ParticleSystem*>(c));
            } else if (kinds & DrawnKinds::kText) {
                _found.texts.push_back(static_cast<Text*>(c));
            }
        }
        return false;
    });
}

void SceneDrawer::Collect(const Matrix4& view, std::vector<Item>& items) {
    const int plane = MeshIndex("plane");
    for (Renderer* renderer : _found.renderers) {
        if (!renderer->isActiveAndEnabled() || !renderer->isVisible())
            continue;
        GameObject* object = renderer->gameObject();
        const std::string name = MeshNameOf(*renderer);
        if (name.empty())
            continue;
        const std::vector<PlacedPart>& parts = PartsOf(name, object->name());
        const Transform* t = object->transform();
        const Vector3 position = t->position();
        const Vector3 scale = t->lossyScale();
        Matrix4 model = Matrix4::TRS(position, t->rotation(), scale);
        // A stand-in box fills its object's collider.
        const auto* collider = object->GetComponent<Collider>();
        Vector3 footprint = scale;
        if (collider && renderer->mesh().empty() && name == "box") {
            // The collider's size is applied before the object's scale. With a scale of 2 and a
            // collider of (1, 3, 1), the box drawn is 2 x 6 x 2, and the footprint below is
            // multiplied to match.
            model = model * Matrix4::TRS(Vector3::Zero(), Quaternion::Identity(), collider->size());
            footprint = Vector3::Scale(scale, collider->size());
        }
        // Only something whose top rises above 0.05 casts a shadow. A slab 1 high centred at y
        // -0.5 has its top at 0 and casts none, which keeps ground pieces from darkening
        // themselves.
        const bool casts = !Flat(name) && position.y + footprint.y * 0.5f > 0.05f;
        // The plane primitive is 10 wide, so a factor of 0.14 makes the shadow 1.4 times the
        // longer horizontal side. It is laid at y 0.02 so that it does not share its depth with
        // ground at y 0.
        const float size = std::max(std::fabs(footprint.x), std::fabs(footprint.z)) * 0.14f;
        const Matrix4 shadow = Matrix4::TRS({position.x, 0.02f, position.z}, Quaternion::Identity(), {size, 1.f, size});
        // Most of an island lies outside the view: its colour is looked up only when something of it shows.
        bool seen = casts && ViewRadius(plane, shadow) >= 0.f;
        for (std::size_t i = 0; i < parts.size() && !seen; ++i)
            seen = ViewRadius(parts[i].mesh, model * parts[i].local) >= 0.f;
        if (!seen)
            continue;
        const Color color = ColorOf(*renderer, _materials, kDefaultColor);
        // A health of 2 marks a mesh without a health bar: texture coordinates stay within 1, and
        // values above 1 mean a plain mesh to the shaders.
        const float health = renderer->HasFloat("_Health") ? renderer->GetFloat("_Health") : 2.f;
        // Depth is taken at the object's position, not at each part's, so the parts of one shape
        // tie in the sort and, being sorted stably, see-through ones keep the order the shape
        // lists them in.
        const float depth = view.MultiplyPoint(position).z;
        for (const PlacedPart& part : parts) {
            // A part's own colour supplies only red, green and blue. Alpha comes from the
            // renderer, so fading an object fades its whole shape, including the parts with fixed
            // colours.
            Color partColor = part.color.value_or(color);
            partColor.a = color.a;
            Push(items, {part.mesh, model * part.local, {}, partColor, health, false, depth,
                         {Drawn::Kind::Mesh, object->name(), position, partColor}});
        }
        // The shadow shader uses a fixed strength, so a half-transparent object casts as dark a
        // shadow as a solid one, and only an alpha of 0 or less removes it. The last field stays
        // empty because shadows are not reported in _lastDrawn.
        if (casts && color.a > 0.f)
            Push(items, {plane, shadow, {}, Color::Black(), 2.f, true, depth, {}});
    }
}

void SceneDrawer::CollectParticles(const Camera& camera, const Matrix4& view, std::vector<Item>& items) {
    const int quad = MeshIndex("quad");
    // All billboards share the camera's rotation instead of each turning towards the eye. The quad
    // faces -z, so this turns its front back towards the viewer.
    const Quaternion facing = camera.transform()->rotation();
    for (ParticleSystem* system : _found.systems) {
        if (!system->isActiveAndEnabled())
            continue;
        GameObject* object = system->gameObject();
        const auto* renderer = object->GetComponent<ParticleSystemRenderer>();
        // The particle renderer is optional: without one the system is still drawn, tinted white,
        // but one that is present and disabled or hidden suppresses it.
        if (renderer && (!renderer->isActiveAndEnabled() || !renderer->isVisible()))
            continue;
        const Color tint = renderer ? ColorOf(*renderer, _materials, Color::White()) : Color::White();
        auto billboard = [&](Vector3 position, float size, Color color) {
            if (color.a <= 0.f || size <= 0.f)
                return;
            Push(items, {quad, Matrix4::TRS(position, facing, {size, size, size}), {}, color, 2.f, false,
                         view.MultiplyPoint(position).z, {Drawn::Kind::Particle, object->name(), position, color}});
        };
        for (const Particle& p : system->Particles()) {
            const Color c = p.startColor;
            billboard(p.position, p.startSize.x,
                      {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a});
        }
        // A system that emits but holds no particles yet shows a single puff at its object, so the
        // effect can be seen. For a one-shot effect of duration 4 at time 3, the puff has a
        // quarter of its alpha; the clamp keeps later times at 0.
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

void SceneDrawer::CollectTrails(const Camera& camera, const Matrix4& view, std::vector<Item>& items) {
    const int quad = MeshIndex("quad");
    const Vector3 eye = camera.transform()->position();
    for (TrailRenderer* trail : _found.trails) {
        if (!trail->isActiveAndEnabled() || !trail->isVisible())
            continue;
        const auto& points = trail->points();
        // One segment needs two points, and this check also keeps the division below from dividing
        // by zero. Five points give four segments with factors 0.25, 0.5, 0.75 and 1, each segment
        // having one width and one alpha along its length.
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
            Push(items, {quad, Ribbon(a, b, width * along, eye), {}, c, 2.f, false, view.MultiplyPoint(middle).z,
                         {Drawn::Kind::Trail, trail->gameObject()->name(), middle, c}});
        }
    }
}

void SceneDrawer::DrawBatch(const std::vector<Item>& items, std::size_t first, std::size_t last) {
    // OpenGL 3.3 has no base instance: the placements are read from the batch's first item on.
    const std::size_t base = first * static_cast<std::size_t>(kInstanceStride);
    // The caller must have bound _vao and the instance buffer, because each pointer call records
    // the array buffer bound at that moment. For first = 3 the base is 360 bytes and the colour is
    // read from 360 + 25 * 4 = 460.
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(kModelAttribute + c, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                              Offset(base + (c * 4) * sizeof(float)));
    for (GLuint c = 0; c < 3; ++c)
        glVertexAttribPointer(kNormalMatrixAttribute + c, 3, GL_FLOAT, GL_FALSE, kInstanceStride,
                              Offset(base + (kModelFloats + c * 3) * sizeof(float)));
    glVertexAttribPointer(kColorAttribute, 4, GL_FLOAT, GL_FALSE, kInstanceStride,
                          Offset(base + (kModelFloats + kNormalFloats) * sizeof(float)));
    glVertexAttribPointer(kHealthAttribute, 1, GL_FLOAT, GL_FALSE, kInstanceStride,
                          Offset(base + (kModelFloats + kNormalFloats + 4) * sizeof(float)));
    const MeshRange& range = _ranges[static_cast<std::size_t>(items[first].mesh)];
    glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                            Offset(static_cast<std::size_t>(range.firstIndex) * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(last - first));
    ++_lastDrawCalls;
}

void SceneDrawer::Clear(const Camera& camera, const CanvasFit& pixels, int framebufferWidth, int framebufferHeight) {
    // The canvas's rectangle, in OpenGL's rows from the bottom.
    const int x = static_cast<int>(std::lround(pixels.x));
    // The canvas is measured from the top and OpenGL from the bottom. In a framebuffer 1080 high,
    // a canvas at y 100 with height 800 starts at row 1080 - 100 - 800 = 180.
    const int y = static_cast<int>(std::lround(static_cast<float>(framebufferHeight) - pixels.y - pixels.height));
    const int w = static_cast<int>(std::lround(pixels.width));
    const int h = static_cast<int>(std::lround(pixels.height));
    const bool bars = x > 0 || y > 0 || w < framebufferWidth || h < framebufferHeight;
    _opaqueBoxes.clear();
    const int box = MeshIndex("box");
    for (const Item& item : _items)
        if (item.mesh == box && !item.shadow && item.color.a >= kOpaque)
            _opaqueBoxes.push_back(item.model);
    // Where the ground fills the view, it paints every pixel of the sea over.
    const bool sea = !GroundCover::Covers(camera, _opaqueBoxes);
    // glClear obeys the scissor rectangle but not the viewport, so the scissor must be off for the
    // clear to reach the bars around the canvas.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, framebufferWidth, framebufferHeight);
    const Color whole = bars ? Color::Black() : kBackdrop;
    glClearColor(whole.r, whole.g, whole.b, 1.f);
    // Depth is cleared in each case. Colour can be skipped only when there are no bars and the
    // ground covers the view; with bars the whole framebuffer goes black first, and the sea colour
    // is then laid inside the scissor rectangle if it will show.
    glClear(bars || sea ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    if (bars && sea) {
        glClearColor(kBackdrop.r, kBackdrop.g, kBackdrop.b, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void SceneDrawer::Draw(const Engine& engine, const CanvasFit& pixels, int framebufferWidth, int framebufferHeight) {
    _lastDrawn.clear();
    _lastDrawCalls = 0;
    const Camera& camera = ViewCamera();
    const Matrix4 view = Matrix4::ViewOf(camera);
    const Matrix4 viewProjection = Matrix4::ProjectionOf(camera) * view;
    // ViewRadius tests against these planes, so they have to belong to the current camera before
    // any item is pushed.
    _frustum = FrustumPlanes(viewProjection);
    Find(engine);
    std::vector<Item>& items = _items;
    items.clear();
    Collect(view, items);
    CollectParticles(camera, view, items);
    CollectTrails(camera, view, items);
    // Opaque meshes first, by primitive and near to far, then the backdrop alike, then shadows, then
    // see-through meshes from far to near.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        // Shadows are all black, and blending them in any order darkens a pixel equally, so they
        // compare as equal and keep their collected order.
        if (a.rank == 2)
            return false;
        if (a.rank == 3)
            return a.depth > b.depth;
        // Mesh, mirroring and bar come before depth because the batch loop below breaks on those
        // same values; grouping them keeps the draw calls few. Near to far then applies only
        // within a group.
        if (a.mesh != b.mesh)
            return a.mesh < b.mesh;
        if (a.mirrored != b.mirrored)
            return a.mirrored < b.mirrored;
        if (a.bar() != b.bar())
            return a.bar() < b.bar();
        return a.depth < b.depth;
    });

    Clear(camera, pixels, framebufferWidth, framebufferHeight);

    _instances.resize(items.size() * kInstanceFloats);
    float* out = _instances.data();
    // Instances are written in sorted order, one for each item, because DrawBatch finds its data
    // from an item's position in the list. A new field or a skipped item here would shift all that
    // follow.
    for (const Item& item : items) {
        std::copy_n(item.model.data(), kModelFloats, out);
        std::copy_n(item.normal, kNormalFloats, out + kModelFloats);
        float* look = out + kModelFloats + kNormalFloats;
        look[0] = item.color.r;
        look[1] = item.color.g;
        look[2] = item.color.b;
        look[3] = item.color.a;
        look[4] = item.health;
        out += kInstanceFloats;
        if (!item.shadow)
            _lastDrawn.push_back(item.drawn);
    }

    const Vector3 light = Vector3{0.4f, -1.f, 0.3f}.Normalized();
    // Uniform values belong to a program, so each of the three needs its own copy. A uniform that
    // a program does not use has location -1, and OpenGL ignores writes to that.
    for (unsigned program : {_meshProgram, _barProgram, _shadowProgram}) {
        glUseProgram(program);
        glUniformMatrix4fv(glGetUniformLocation(program, "uViewProjection"), 1, GL_FALSE, viewProjection.data());
        glUniform3f(glGetUniformLocation(program, "uLight"), light.x, light.y, light.z);
    }
    glEnable(GL_DEPTH_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(_vao);
    // The buffer must stay bound through the loop below, where DrawBatch sets its attribute
    // pointers against it.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instances.size() * sizeof(float)), _instances.data(),
                 GL_STREAM_DRAW);
    for (std::size_t first = 0; first < items.size();) {
        const Item& head = items[first];
        std::size_t last = first + 1;
        // A run ends where the mesh or any value that selects a program, blending, depth or
        // culling state changes. See-through items are sorted by depth alone, so different meshes
        // that alternate in depth each cost a draw call.
        while (last < items.size() && items[last].mesh == head.mesh && items[last].mirrored == head.mirrored &&
               items[last].rank == head.rank && items[last].bar() == head.bar())
            ++last;
        glUseProgram(head.shadow ? _shadowProgram : head.bar() ? _barProgram : _meshProgram);
        // Opaque meshes write depth and replace what lies behind; the others blend over it. The
        // backdrop, drawn after the parts standing on it, leaves them the pixels they share with it.
        const bool opaque = head.rank <= 1;
        glDepthMask(opaque ? GL_TRUE : GL_FALSE);
        glDepthFunc(head.rank == 1 ? GL_LESS : GL_LEQUAL);
        if (opaque)
            glDisable(GL_BLEND);
        else
            glEnable(GL_BLEND);
        // Closed meshes show their outer faces only. Their triangles' normals by the right-hand rule
        // point outwards, which this left-handed world shows clockwise on the screen; a mirrored
        // placement turns that round.
        if (_ranges[static_cast<std::size_t>(head.mesh)].closed) {
            glEnable(GL_CULL_FACE);
            glFrontFace(head.mirrored ? GL_CCW : GL_CW);
        } else {
            glDisable(GL_CULL_FACE);
        }
        DrawBatch(items, first, last);
        first = last;
    }
    // The state changed by the loop is put back. The depth mask matters to the next frame too:
    // glClear leaves the depth buffer alone while the mask is off, and the last batch drawn may
    // well have been a see-through one.
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
