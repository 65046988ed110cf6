#pragma once
// Which ball the balls follower tracks along the line: the leading one, the middle of them, or the last.

enum class FollowType { First = 0, Middle = 1, Last = 2 };
