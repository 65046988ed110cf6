/*
 * Appends a std::string to JSON text as a quoted literal, escaping the quote, the backslash and
 * the control characters and copying the other bytes unchanged, so UTF-8 passes through as it is.
 */
#include "Quillon/GameSaver/RecordJson.h"

namespace Quillon::GameSaver {

void RecordJson::WriteString(std::string& out, const std::string& text) {
    static const char* hex = "0123456789abcdef";
    out += '"';
    // Unsigned, so that a byte such as 0xC3 does not count as negative and reach the
    // control-character branch.
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 0xF];
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    out += '"';
}

} // namespace Quillon::GameSaver
