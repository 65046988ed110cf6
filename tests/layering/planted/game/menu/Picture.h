#pragma once
// A picture the menu draws.
struct Picture {};
