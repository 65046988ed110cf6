#pragma once
// Evaluates the arithmetic text of a formula in double precision: decimal numbers, + - * / % ^, unary minus,
// parentheses and the functions sqrt, sin, cos, tan, floor, ceil and round written before a parenthesised
// argument. Every tunable number of the game goes through here, so the grammar is deliberately small and
// fixed.
//
// Precedence (high binds first): ^ and unary minus 5 (^ groups to the right), functions 4, * / % 3, + - 2.
// Functions are prefix operators of precedence 4, so floor(2.5)^2 is floor(6.25). White space at both ends
// and a trailing run of operator characters are ignored ("10-" is 10); an empty text is 0. Division or
// remainder by zero and a result that is not a finite number fail. Work is linear in the text's length.

#include <cstddef>
#include <string>
#include <string_view>

namespace Gearbox::Formula {

enum class EvaluationError {
    None,
    UnknownWord,           // a name that is not one of the functions (variables included)
    UnexpectedCharacter,   // a character outside the grammar (braces, letters with accents, ...)
    BadNumber,             // "1.2.3", "."
    MissingOperand,        // "2*", "(2+)", "*3", "()"
    LeftoverOperand,       // "2 3", "(1)(2)", "2sqrt(4)"
    UnbalancedParenthesis, // "(2", "2)"
    FunctionNeedsParenthesis,
    DivisionByZero,
    NotFinite,
};

struct Evaluation {
    double value = 0;
    EvaluationError error = EvaluationError::None;
    /// Byte offset of the offending token in the evaluated text (0 when there is none).
    std::size_t position = 0;
    /// Tokens read plus operators applied: bounded by a small multiple of the text's length.
    std::size_t steps = 0;

    bool ok() const { return error == EvaluationError::None; }
};

class ExpressionEvaluator {
public:
    static Evaluation Evaluate(std::string_view text);
    /// Whether `text` holds no expression at all (blank, or only operator characters), so that it
    /// evaluates to 0 whatever it is given.
    static bool IsEmpty(std::string_view text);
    /// A one-line explanation of a failed evaluation of `text`, for designers.
    static std::string Describe(const Evaluation& evaluation, std::string_view text);
};

} // namespace Gearbox::Formula
