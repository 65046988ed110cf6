#pragma once
// A part a scene is built from.
struct Part {};
