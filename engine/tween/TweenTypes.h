#pragma once
// The small settings of tweens: how loops repeat, how rotation tweens turn, how paths are drawn between
// their waypoints and how an object on a path is oriented.

#include <cstdint>

namespace engine::tween {

/// Restart jumps back to the start each loop; Yoyo runs forwards then backwards; Incremental continues
/// from where the previous loop ended, adding the change again. Sequences treat Incremental as Restart.
enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

/// Fast: each angle takes the shortest way (under 360°). FastBeyond360: the full difference between the
/// start and the goal angles, so turns beyond 360° spin. WorldAxisAdd / LocalAxisAdd: the goal is an
/// amount to turn by, about the world (parent) axes or the object's own axes.
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };

/// Linear: straight lines between waypoints. CatmullRom: a smooth curve through every waypoint.
/// CubicBezier: waypoints in groups of three per segment (first control, second control, end point), each
/// segment starting where the previous one ended.
enum class PathType { Linear, CatmullRom, CubicBezier };

/// Ignore: no turning. Full3D: forward (+Z) along the path. TopDown2D: turns about world Y only, forward
/// along the path's XZ direction. Sidescroller2D: turns about Z only, right (+X) along the XY direction.
enum class PathMode { Ignore, Full3D, TopDown2D, Sidescroller2D };

} // namespace engine::tween
