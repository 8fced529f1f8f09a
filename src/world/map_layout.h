#pragma once

#include "engine/base/record.h"
#include "engine/world3d/palette.h"
#include "engine/world3d/particle_system.h"
#include "world/building_type.h"
#include "world/map_type.h"

namespace haulton {

// Spin turns the loose pieces of a model.
ENGINE_ENUM(PropMotion, None, Spin, Bob, Graze, Circle);

// What a map looks like and where things stand on it; docs/maps.md describes the file. Points on
// the ground are (x, z).
struct MapLayout {
    static std::string fileOf(MapType map);
    static const MapLayout& of(MapType map);

    // Straight from point to point. Streets join wherever they touch.
    struct Street {
        int lv = 1;
        std::vector<engine::Vec2> points;
        ENGINE_FIELDS(lv, points)
    };

    struct Plot {
        BuildingType building = BuildingType::None;
        engine::Vec2 at{0};
        // Its front faces +x instead of +z.
        bool turned = false;
        ENGINE_FIELDS(building, at, turned)
    };

    // Tracks along x through the whole map, the first at `z` and each further one behind it.
    struct Railway {
        static constexpr float TrackSpacing = 2.4f, RailHeight = 0.05f;

        int tracks = 0;
        float z = 0;
        ENGINE_FIELDS(tracks, z)

        float trackZ(int index) const { return z - TrackSpacing * static_cast<float>(index); }
    };

    // A smoothed shape: a band of that width along its points or, without a width, what they enclose.
    struct Shape {
        std::vector<engine::Vec2> points;
        float width = 0;
        // Of a body of water: how wide its sand is.
        float shore = 1.2f;
        // Of a patch of ground.
        std::string color;
        ENGINE_FIELDS(points, width, shore, color)
    };

    // Furrows along x, or along z when turned.
    struct Field {
        engine::Vec2 at{0}, size{0};
        std::string color;
        bool turned = false;
        ENGINE_FIELDS(at, size, color, turned)
    };

    struct Prop {
        std::string model;
        // One stands at each.
        std::vector<engine::Vec2> at;
        float yaw = 0, scale = 1;
        // There until the player reaches this level, or once this building is bought.
        int until = 0;
        BuildingType with = BuildingType::None;
        PropMotion motion = PropMotion::None;
        ENGINE_FIELDS(model, at, yaw, scale, until, with, motion)

        bool isThereAt(int lv) const { return until == 0 || lv < until; }
        // It can be merged with the plants around it.
        bool isStill() const { return motion == PropMotion::None && with == BuildingType::None; }
    };

    // What grows by itself. A model that is listed twice is twice as common.
    struct Flora {
        std::vector<std::string> woods, meadow, shore, small;
        // How much of the land is wooded, from 0 to 1.
        float cover = 0.5f;
        ENGINE_FIELDS(woods, meadow, shore, small, cover)
    };

    // Where the camera starts, and the area (x min, x max, z min, z max) that it may look at.
    engine::Vec2 center{0};
    engine::Vec4 bounds{0};
    // How far a drag pans, at the nearest and at the widest zoom (see BoundProfile).
    engine::Vec3 translateMultiplier_min{-0.2f, 0.2f, -0.2f}, translateMultiplier_max{-0.8f, 0.2f, -0.8f};
    // The highest player level that changes the roads or clears a plot.
    int maxLvWithOutlookDifference = 24;
    engine::Palette palette;
    std::vector<Street> streets;
    std::vector<Plot> plots;
    Railway railway;
    std::vector<Shape> waters, patches;
    std::vector<Field> fields;
    std::vector<Prop> props;
    Flora flora;
    std::vector<engine::ParticleProfile> effects;
    ENGINE_FIELDS(center, bounds, translateMultiplier_min, translateMultiplier_max, maxLvWithOutlookDifference, palette,
                  streets, plots, railway, waters, patches, fields, props, flora, effects)

    // Null when the building does not stand on this map.
    const Plot* plotOf(BuildingType building) const;
};

} // namespace haulton
