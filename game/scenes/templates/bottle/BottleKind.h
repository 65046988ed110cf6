#pragma once
// One kind of breakable bottle as BottleLook.json lists it: its name (the template family `<Name>_<level>`),
// its silhouette (a body profile with an optional foot, shoulder, handle and a crate's small bottles; a neck
// with an optional lip; an optional cork) and how it breaks (the cut of its body into shards, how hard they
// fly, and whether its liquid spills). Sizes are in world units; the shape stands on its origin.

#include <string>
#include <vector>

#include "engine/assets/AssetReader.h"
#include "engine/core/Math.h"

class BottleKind {
public:
    /// The body's silhouette: a cylinder (with a rounded shoulder), a round belly, or a box.
    enum class Profile { Cylinder, Round, Box };
    /// How the body comes apart: curved panes around it in rows, or the flat slats of a box's sides.
    enum class Cut { Panes, Slats };

    /// Small bottles of another kind standing inside a box body in a grid, each a piece of its own at the
    /// break.
    struct Holds {
        std::string kind;
        int rows = 0;
        int columns = 0;
        /// Their size against the held kind's own.
        float scale = 0.4f;
        void Read(engine::AssetReader& reader);
    };

    struct Break {
        Cut cut = Cut::Panes;
        /// One pre-broken variant per entry: that many panes around the body in each row (or slats on
        /// each side of a box).
        std::vector<int> around{4, 5};
        int rows = 2;
        /// The shards' thickness as a share of ShatterConfig's: thick pottery, thin glass.
        float thickness = 1;
        /// How hard the shards are thrown sideways and upwards, as shares of ShatterConfig's.
        float force = 1;
        float lift = 1;
        /// Whether the liquid it held splashes where it stood.
        bool splash = true;
        void Read(engine::AssetReader& reader);
    };

    std::string name;
    Profile profile = Profile::Cylinder;
    float bodyDiameter = 0.6f;
    /// A box body's depth; 0 makes it as deep as it is wide.
    float bodyDepth = 0;
    float bodyHeight = 0.9f;
    /// Height of the rounded top of a cylindrical body, from the body's top edge up.
    float shoulderHeight = 0;
    /// A narrower foot the body stands on (height 0: none); the body starts on top of it.
    float footDiameter = 0;
    float footHeight = 0;
    float neckDiameter = 0.22f;
    /// Height 0: no neck (and then no cork either).
    float neckHeight = 0.35f;
    /// A flared rim around the neck's top (0: none).
    float lipDiameter = 0;
    /// Height 0: no cork.
    float corkDiameter = 0.26f;
    float corkHeight = 0.14f;
    /// A loop on the body's side to carry it by.
    bool handle = false;
    /// The body's own colour (wood, clay) instead of the level's glass tint, which then shows on the neck,
    /// the lip and what it holds.
    bool ownBodyColor = false;
    engine::Color bodyColor = engine::Color::White();
    Holds holds;
    Break breaks;

    void Read(engine::AssetReader& reader);
    /// Fails naming `key` (the entry's path in the file) and the kind for a value no shape can be built of.
    void Check(engine::AssetReader& reader, const std::string& key) const;

    static void RegisterEnumNames();

    float Depth() const { return bodyDepth > 0 ? bodyDepth : bodyDiameter; }
    /// Where the body starts, on top of its foot.
    float BodyBottom() const { return footHeight; }
    float NeckBottom() const { return footHeight + bodyHeight; }
    float NeckTop() const { return NeckBottom() + neckHeight; }
    /// From the ground to the top of the cork (or the neck's rim).
    float Height() const { return NeckTop() + corkHeight; }
    /// The widest the shape gets, the foot and lip included.
    float Width() const;
    /// A crate's walls, as thick as a share of its width.
    float Wall() const { return 0.08f * bodyDiameter; }
    /// Where the small bottle of that row and column stands inside the crate.
    engine::Vec3 HeldAt(int row, int column) const;
};
