#pragma once
// The profile.
struct Profile {};
