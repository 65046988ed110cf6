#pragma once
// What a breakable object of a generated line is. Stored in the profile as its integer value.

enum class DestructibleObjectType : int { Bottle = 0, Gift = 1 };
