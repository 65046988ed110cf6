#pragma once
// A run ball.
struct Ball {};
