/*
 * Checks the geometry of the built-in primitive meshes and the two JSON loaders, MeshLibrary and
 * MaterialColors. The loader tests write a small file into the temp folder, load it and compare
 * the fixture's log with the exact messages expected. They hold both loaders to one rule: a bad
 * entry is logged with its file and field and skipped, while its good neighbours survive. The
 * authored data files go through the same loaders and must log nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/display/MaterialColors.h"
#include "engine/display/MeshLibrary.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::MeshLibrary;
using engine::Vector3;

class MeshLibraryTest : public zorez::testing::EngineTest {
protected:
    std::string Write(const std::string& text) {
        const std::string path = ::testing::TempDir() + "/zorez_shapes_test.json";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a test loads it.
        std::ofstream(path) << text;
        return path;
    }
};

TEST_F(MeshLibraryTest, PrimitivesAreClosedTrianglesWithinTheirDocumentedBounds) {
    // Half sizes measured from the origin: the cylinder and capsule are 2 high, the plane is 10 by
    // 10 in x and z, and the quad is upright in x and y.
    const struct {
        const char* name;
        Vector3 half;
    } cases[] = {
        {"box", {0.5f, 0.5f, 0.5f}},    {"sphere", {0.5f, 0.5f, 0.5f}}, {"cylinder", {0.5f, 1.f, 0.5f}},
        {"capsule", {0.5f, 1.f, 0.5f}}, {"cone", {0.5f, 0.5f, 0.5f}},   {"plane", {5.f, 0.f, 5.f}},
        {"quad", {0.5f, 0.5f, 0.f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(MeshLibrary::IsPrimitive(c.name));
        const engine::MeshData mesh = MeshLibrary::Primitive(c.name);
        ASSERT_FALSE(mesh.indices.empty());
        EXPECT_EQ(mesh.indices.size() % 3, 0u);
        Vector3 extent;
        for (const auto& v : mesh.vertices) {
            // Keeps the largest absolute coordinate on each axis, which for a mesh centred on the
            // origin is its half size.
            extent = {std::max(extent.x, std::fabs(v.position.x)), std::max(extent.y, std::fabs(v.position.y)),
                      std::max(extent.z, std::fabs(v.position.z))};
            EXPECT_NEAR(v.normal.Magnitude(), 1.f, 1e-4f);
        }
        // Fatal, so that one bad index ends the test instead of reporting a failure for each index
        // after it.
        for (auto i : mesh.indices) ASSERT_LT(i, mesh.vertices.size());
        EXPECT_NEAR(extent.x, c.half.x, 1e-4f);
        EXPECT_NEAR(extent.y, c.half.y, 1e-4f);
        EXPECT_NEAR(extent.z, c.half.z, 1e-4f);
    }
    EXPECT_FALSE(MeshLibrary::IsPrimitive("tree"));
    // An unknown name gives an empty mesh rather than an error.
    EXPECT_TRUE(MeshLibrary::Primitive("tree").vertices.empty());
}

// The window leaves out the faces a closed mesh turns away from the camera, so
// every triangle of one must wind counter-clockwise seen from outside (its
// normal's side); the flat ones are drawn from both sides.
TEST_F(MeshLibraryTest, ClosedPrimitivesWindCounterClockwiseSeenFromOutside) {
    // The names come from the library, so a newly added primitive is tested as well. If it is
    // flat, its name must also be added to the condition below.
    for (const char* name : MeshLibrary::PrimitiveNames()) {
        SCOPED_TRACE(name);
        const bool flat = std::string(name) == "plane" || std::string(name) == "quad";
        EXPECT_EQ(MeshLibrary::IsClosed(name), !flat);
        if (flat)
            continue;
        const engine::MeshData mesh = MeshLibrary::Primitive(name);
        int facing = 0;
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            const auto& a = mesh.vertices[mesh.indices[t]];
            const auto& b = mesh.vertices[mesh.indices[t + 1]];
            const auto& c = mesh.vertices[mesh.indices[t + 2]];
            // The cross product takes its direction from the index order, so swapping two corners
            // flips its sign. Its length is twice the triangle's area, which is what the check for
            // triangles without area measures.
            const Vector3 face = Vector3::Cross(b.position - a.position, c.position - a.position);
            // The poles' triangles have no area.
            if (face.Magnitude() < 1e-6f)
                continue;
            // The sum is left unnormalized, since just the sign of the dot product matters.
            const Vector3 outward = a.normal + b.normal + c.normal;
            EXPECT_GT(Vector3::Dot(face, outward), 0.f) << "triangle " << t / 3;
            ++facing;
        }
        // Without this, a mesh whose triangles were all skipped would pass.
        EXPECT_GT(facing, 0);
    }
    EXPECT_FALSE(MeshLibrary::IsClosed("tree"));
}

TEST_F(MeshLibraryTest, TheAuthoredShapesLoadCleanlyFromPrimitiveParts) {
    const MeshLibrary library = MeshLibrary::Load(engine().options().dataDir + "/" + MeshLibrary::kFileName);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_GT(library.ShapeCount(), 0u);
    for (const char* name : {"character", "animal", "tree", "sapling", "stump", "pad", "coin"}) {
        const auto* parts = library.Parts(name);
        ASSERT_NE(parts, nullptr) << name;
        for (const auto& part : *parts) EXPECT_TRUE(MeshLibrary::IsPrimitive(part.mesh)) << name;
    }
    // A primitive's name also works as a shape name, so callers can look up both kinds through
    // Parts; an unknown name gives null.
    ASSERT_NE(library.Parts("box"), nullptr);
    EXPECT_EQ(library.Parts("nothing"), nullptr);
}

TEST_F(MeshLibraryTest, BadEntriesAreLoggedWithTheFileAndFieldAndSkipped) {
    // Shapes 0, 1 and 3 are each wrong as a whole. Shape 2 has one good part and two bad ones,
    // which shows that parts are skipped one by one without losing the shape.
    const std::string path = Write(R"({"shapes": [
        {"parts": []},
        {"name": "box", "parts": []},
        {"name": "good", "parts": [{"mesh": "box", "color": [1, 0, 0]}, {"mesh": "teapot"},
                                   {"mesh": "sphere", "scale": [1, 2]}]},
        {"name": "partless"}
    ]})");
    const MeshLibrary library = MeshLibrary::Load(path);
    // Messages come in file order, and their indices count entries as written: the sphere stays
    // parts[2] although parts[1] was skipped before it.
    const std::vector<std::string> expected = {
        path + ": shapes[0] field 'name': a shape needs a name; the shape is skipped",
        path + ": shapes[1] field 'name': 'box' is already a mesh; the shape is skipped",
        path + ": shapes[2].parts[1] field 'mesh': must name a primitive; the part is skipped",
        path + ": shapes[2].parts[2] field 'scale': must be [x, y, z]; the part is skipped",
        path + ": shapes[3] field 'parts': must be an array; the shape is skipped",
    };
    // The sizes must match before the loop indexes both lists.
    ASSERT_EQ(log.Entries().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(log.Entries()[i].text, expected[i]);
    ASSERT_NE(library.Parts("good"), nullptr);
    ASSERT_EQ(library.Parts("good")->size(), 1u);
    EXPECT_EQ(library.Parts("good")->front().color, engine::Color(1.f, 0.f, 0.f));
    EXPECT_EQ(library.Parts("partless"), nullptr);
}

}  // namespace

namespace {

class MaterialColorsTest : public zorez::testing::EngineTest {};

TEST_F(MaterialColorsTest, ColoursByMaterialNameWithBadEntriesLoggedAndSkipped) {
    const std::string path = ::testing::TempDir() + "/zorez_material_colors_test.json";
    // A and B cover the two accepted lengths; C has the wrong type and D too few numbers, and both
    // get the same message.
    std::ofstream(path) << R"({"colors": {"A": [1, 0, 0], "B": [0, 1, 0, 0.5], "C": "red", "D": [1, 2]}})";
    const engine::MaterialColors colors = engine::MaterialColors::Load(path);
    EXPECT_EQ(colors.Find("A"), engine::Color(1.f, 0.f, 0.f));
    EXPECT_EQ(colors.Find("B"), engine::Color(0.f, 1.f, 0.f, 0.5f));
    EXPECT_FALSE(colors.Find("C").has_value());
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].text, path + ": field 'colors.C': must be [r, g, b] or [r, g, b, a]; the colour is skipped");
    EXPECT_EQ(log.Entries()[1].text, path + ": field 'colors.D': must be [r, g, b] or [r, g, b, a]; the colour is skipped");

    // Drops the two expected messages, so that the empty log below speaks for the authored file
    // alone.
    log.Clear();
    const engine::MaterialColors authored =
        engine::MaterialColors::Load(engine().options().dataDir + "/" + engine::MaterialColors::kFileName);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_TRUE(authored.Find("Ground/Grass").has_value());
}

}  // namespace
