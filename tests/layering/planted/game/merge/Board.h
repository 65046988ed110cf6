#pragma once
// The board.
struct Board {};
