/*
 * Checks the text format that describes models, from single lines up to the meshes, nodes and
 * error messages they lead to. Most tests put a model of their own among the shipped ones with
 * define, build it through MeshBuilder and look at the resulting points, faces or colours. The
 * shape and outline tests call the builder directly, without any model text.
 */
#include "engine/world3d/mesh_builder.h"
#include "engine/world3d/mesh_renderer.h"
#include "engine/world3d/models.h"
#include "support/engine_test.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;

class Models : public EngineTest {
protected:
    // The models of the test join those of a shipped file.
    std::vector<std::string>& define(const std::string& heading, std::vector<std::string> lines) {
        // The reference given back is to the stored lines themselves, so a test can assign to it
        // and the next build or check reads the new text.
        return data.document<OrderedMap<std::string, std::vector<std::string>>>("models/pieces.json")
            .set(heading, std::move(lines));
    }

    static MeshData meshOf(std::string_view model, Palette overrides = {}) {
        MeshBuilder builder(std::move(overrides));
        builder.addModel(model);
        return builder.mesh;
    }
};

TEST_F(Models, LinesPlaceTheirShapes) {
    auto& lines = define("probe w=2 half=w/2", {});
    // A box stands on its place, centred in x and z. The first has size 2,3,6 at 1,0,-1, so z runs
    // from -4 to 2. Copies by nx spread evenly about the middle, those by ny go up from the
    // ground. A turn comes after the placing and swings 0,0,4 round to 4,0,0. With to: the box
    // spans the two points and is centred on the line between them. The last line counts i from 0
    // to 8 but keeps only 0 and 1.
    const std::pair<const char*, Bounds> cases[] = {
        {"box w,1+2*half,(w+1)*2 red @1,0,-half", {{0, 0, -4}, {2, 3, 2}}},
        {"box 1 red nx:3,2 ny:2,5", {{-2.5f, 0, -0.5f}, {2.5f, 6, 0.5f}}},
        {"box 1 red @3,0,0 mx", {{-3.5f, 0, -0.5f}, {3.5f, 1, 0.5f}}},
        {"box 2,1,1 red @0,0,4 turn:90", {{3.5f, 0, -1}, {4.5f, 1, 1}}},
        {"box 1 red @0,1,0 to:4,1,0", {{0, 0.5f, -0.5f}, {4, 1.5f, 0.5f}}},
        {"box 1 red @i,0,0 n:9 if:i<w", {{-0.5f, 0, -0.5f}, {1.5f, 1, 0.5f}}},
    };
    for (const auto& [line, expected] : cases) {
        lines = {line};
        Bounds built;
        for (Vec3 point : meshOf("probe").points) built.include(point);
        EXPECT_LT(glm::distance(built.min, expected.min) + glm::distance(built.max, expected.max), 1e-4f) << line;
    }
}

TEST_F(Models, EveryShapeFacesOutwardsEvenWhenMirrored) {
    for (Shape shape : enumValues<Shape>()) {
        for (float mirror : {1.f, -1.f}) {
            MeshBuilder builder;
            // Mirroring reverses the order of a triangle's corners, so the builder has to make up
            // for it or the faces would point inwards.
            builder.add({shape, {3, 1, 2}}, {}, glm::scale(Mat4(1), {mirror, 1, 1}));
            const Vec3 inside(0, shape == Shape::tile || shape == Shape::disc ? 0 : 0.3f, -0.1f);
            // Without faces the loop below would pass having checked nothing.
            EXPECT_FALSE(builder.mesh.faces.empty());
            for (const auto& face : builder.mesh.faces)
                EXPECT_GT(glm::dot(face.normal, builder.mesh.points[face.first] - inside), 0) << enumName(shape);
        }
    }
}

TEST_F(Models, AConcaveOutlineIsCoveredExactly) {
    // A U of 4 by 3 with a notch of 2 by 2, so its area is 12 - 4 = 8. The point at 2,0 lies on a
    // straight edge and makes a corner of no angle.
    std::vector<Vec2> outline{{0, 0}, {2, 0}, {4, 0}, {4, 3}, {3, 3}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
    for (int direction = 0; direction < 2; ++direction) {
        std::ranges::reverse(outline);
        MeshBuilder builder;
        builder.addGround(outline, 0, {});
        float area = 0;
        for (const auto& face : builder.mesh.faces) {
            const Vec3* corner = &builder.mesh.points[face.first];
            // Half the length of the cross product is a triangle's area. A triangle across the
            // notch or one laid over another would push the sum above 8.
            area += glm::length(glm::cross(corner[1] - corner[0], corner[2] - corner[0])) / 2;
            EXPECT_GT(face.normal.y, 0.99f);
        }
        EXPECT_FLOAT_EQ(area, 8);
    }
}

TEST_F(Models, ColoursComeFromArgumentsThenOverridesThenThePalette) {
    define("inner", {"tile 1 leaf"});
    define("outer color=red", {"inner", "tile 1 color|#000000 nx:2,1"});
    const auto colorsOf = [](const MeshData& mesh) {
        std::vector<Color> colors;
        for (const auto& face : mesh.faces) colors.push_back(face.color);
        return colors;
    };
    const Palette& base = basePalette();
    const Color dry = Color::hex(0xaaaa00), black = Color::hex(0);

    // The faces are the inner tile, then two copies that take the colours split by | in turn. An
    // override also reaches a colour named through an argument, so both leaf and color=leaf turn
    // dry; leaf=blue given with the model wins over the override, even inside inner.
    EXPECT_EQ(colorsOf(meshOf("outer")), (std::vector{base.at("leaf"), base.at("red"), black}));
    EXPECT_EQ(colorsOf(meshOf("outer color=leaf", {{"leaf", dry}})), (std::vector{dry, dry, black}));
    EXPECT_EQ(colorsOf(meshOf("outer leaf=blue", {{"leaf", dry}})),
              (std::vector{base.at("blue"), base.at("red"), black}));
}

TEST_F(Models, LoosePiecesBecomeNodesAndLeaveTheMesh) {
    define("cart size=.5", {"tile 1 red", "wheel d=size*2 @1,.5,2 mx loose"});
    auto& cart = root().spawn<MeshRenderer>("cart", "cart");
    const auto wheels = cart.detachLoosePieces();

    ASSERT_EQ(wheels.size(), 2);
    // The second wheel is the mirrored one, hence x = -1. Its d is worked out from the cart's
    // size: 0.5 * 2 = 1.
    EXPECT_EQ(wheels[1]->name, "wheel");
    EXPECT_EQ(wheels[1]->position, Vec3(-1, 0.5f, 2));
    EXPECT_FLOAT_EQ(modelBounds(wheels[1]->get<MeshRenderer>()->model()).size().y, 1);
    MeshBuilder rest;
    (*cart.recipe())(rest);
    EXPECT_EQ(rest.mesh.faces.size(), 1);
}

TEST_F(Models, AMistakeIsNamedWithItsFileAndModel) {
    auto& lines = define("probe w=2", {});
    // With no lines yet the probe is valid, so each error below comes from the line put into it.
    EXPECT_NO_THROW(checkModels());
    for (const auto& [line, reason] : {std::pair{"box 1 rad", "rad is neither"},
                                       {"box h red if:0", "h is neither"},
                                       {"box 1", "needs a size and a colour"},
                                       {"box 1 w", "w is not a colour"},
                                       {"box 1/(w-2) red", "divides by zero"},
                                       {"box 1 red @1,2", "should be 3 numbers"},
                                       {"box 1 red spin:3", "no option spin"},
                                       {"windo", "no shape or model windo"},
                                       {"window q=1", "no parameter q"},
                                       {"window w=red", "is a number"},
                                       {"probe", "contains itself"}}) {
        lines = {line};
        using testing::HasSubstr;
        EXPECT_THAT(checkModels,
                    testing::ThrowsMessage<DataError>(AllOf(HasSubstr("pieces.json, field probe"), HasSubstr(reason))))
            << line;
    }
    // The probe still contains itself here, but hasModel answers for the named model alone, its
    // parameters included.
    EXPECT_TRUE(hasModel("window w=1"));
    EXPECT_FALSE(hasModel("window q=1"));
}

} // namespace
