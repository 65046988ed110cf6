#pragma once
// The log's colour markup as a terminal shows it: <color=#RRGGBB> (or #RRGGBBAA, the alpha ignored) ...
// </color>, nestable, becomes the terminal's 24-bit colour codes, each closing tag bringing back the colour
// around it. A malformed tag or an unmatched </color> stays as written. Only for a terminal: a file or a
// pipe gets the line verbatim, since tools read it so.

#include <string>
#include <string_view>

namespace engine {

class TerminalColours {
public:
    static std::string FromMarkup(std::string_view line);
};

} // namespace engine
