#include "engine/display/GroundCover.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"

namespace engine {
namespace {

// A point on a horizontal plane (x, z); polygons wind counter-clockwise.
struct Point {
    double x;
    double z;
};
using Polygon = std::vector<Point>;

struct Face {
    double height;
    Polygon outline;
    double area;
};

// Same heights closer than this are one plane.
constexpr double kLevel = 1e-4;
// What is left of the view smaller than this share of it is a rounding error, not a hole.
constexpr double kHole = 1e-6;
// More pieces than this left uncovered: the view counts as not covered.
constexpr std::size_t kMaxPieces = 64;

double Area(const Polygon& p) {
    double twice = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Point& a = p[i];
        const Point& b = p[(i + 1) % p.size()];
        twice += a.x * b.z - b.x * a.z;
    }
    return twice * 0.5;
}

Polygon CounterClockwise(Polygon p) {
    if (Area(p) < 0.0)
        std::reverse(p.begin(), p.end());
    return p;
}

// The part of a convex polygon on one side of the line through a and b: the left for side 1, the right for -1.
Polygon Clip(const Polygon& polygon, Point a, Point b, double side) {
    Polygon out;
    auto distance = [&](Point p) { return side * ((b.x - a.x) * (p.z - a.z) - (b.z - a.z) * (p.x - a.x)); };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point& from = polygon[i];
        const Point& to = polygon[(i + 1) % polygon.size()];
        const double df = distance(from);
        const double dt = distance(to);
        if (df >= 0.0)
            out.push_back(from);
        if ((df >= 0.0) != (dt >= 0.0)) {
            const double t = df / (df - dt);
            out.push_back({from.x + (to.x - from.x) * t, from.z + (to.z - from.z) * t});
        }
    }
    return out;
}

// The faces of a unit box that are level and face up.
void UpwardFaces(const Matrix4& box, std::vector<Face>& out) {
    const Vector3 centre = box.MultiplyPoint(Vector3::Zero());
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-0.5f, 0.5f}) {
            Vector3 u{};
            Vector3 v{};
            Vector3 middle{};
            (axis == 0 ? middle.x : axis == 1 ? middle.y : middle.z) = side;
            (axis == 0 ? u.y : u.x) = 0.5f;
            (axis == 2 ? v.y : v.z) = 0.5f;
            const Vector3 corners[4] = {box.MultiplyPoint(middle - u - v), box.MultiplyPoint(middle + u - v),
                                        box.MultiplyPoint(middle + u + v), box.MultiplyPoint(middle - u + v)};
            const float height = corners[0].y;
            if (height <= centre.y ||
                std::any_of(corners, corners + 4, [&](Vector3 c) { return std::fabs(c.y - height) > kLevel; }))
                continue;
            Polygon outline;
            for (const Vector3& c : corners) outline.push_back({c.x, c.z});
            outline = CounterClockwise(std::move(outline));
            const double area = Area(outline);
            if (area > 0.0)
                out.push_back({height, std::move(outline), area});
        }
}

// What is left of the pieces once the face is taken away from them; false when too many are left.
bool Subtract(std::vector<Polygon>& pieces, const Polygon& face, double hole) {
    std::vector<Polygon> left;
    for (const Polygon& piece : pieces) {
        Polygon inside = piece;
        for (std::size_t i = 0; i < face.size() && Area(inside) > hole; ++i) {
            const Point& a = face[i];
            const Point& b = face[(i + 1) % face.size()];
            Polygon outside = Clip(inside, a, b, -1.0);
            if (Area(outside) > hole)
                left.push_back(std::move(outside));
            inside = Clip(inside, a, b, 1.0);
        }
        if (left.size() > kMaxPieces)
            return false;
    }
    pieces = std::move(left);
    return true;
}

}  // namespace

bool GroundCover::Covers(const Camera& camera, const std::vector<Matrix4>& boxes) {
    std::vector<Face> faces;
    for (const Matrix4& box : boxes) UpwardFaces(box, faces);
    if (faces.empty())
        return false;
    const double height =
        std::max_element(faces.begin(), faces.end(), [](const Face& a, const Face& b) { return a.area < b.area; })
            ->height;
    // Where the corners of the view cross that height, between the near and far planes.
    Polygon view;
    for (Vector3 corner : {Vector3{0.f, 0.f, 0.f}, Vector3{1.f, 0.f, 0.f}, Vector3{1.f, 1.f, 0.f}, Vector3{0.f, 1.f, 0.f}}) {
        const Vector3 near = camera.ViewportToWorldPoint({corner.x, corner.y, camera.nearClipPlane()});
        const Vector3 far = camera.ViewportToWorldPoint({corner.x, corner.y, camera.farClipPlane()});
        if (!(near.y > height && far.y < height))
            return false;
        const double t = (near.y - height) / (static_cast<double>(near.y) - far.y);
        view.push_back({near.x + (far.x - near.x) * t, near.z + (far.z - near.z) * t});
    }
    view = CounterClockwise(std::move(view));
    const double hole = Area(view) * kHole;
    std::vector<Polygon> uncovered{view};
    for (const Face& face : faces) {
        if (std::fabs(face.height - height) > kLevel)
            continue;
        if (!Subtract(uncovered, face.outline, hole))
            return false;
        if (uncovered.empty())
            return true;
    }
    return false;
}

}  // namespace engine
