/*
 * Turns arithmetic text into a double in one left-to-right pass over two stacks, one of values and
 * one of operators that cannot be applied yet. Evaluate trims the text and hands it to a Machine,
 * whose Parse tracks whether an operand or an operator is due next. A waiting operator is applied
 * when a following operator, a closing parenthesis or the end of the text allows it, so 1+2*3
 * holds the + back until 2*3 has become 6. The first failure ends the pass, and its position
 * counts bytes of the untrimmed text.
 */
#include "Gearbox/Formula/ExpressionEvaluator.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace Gearbox::Formula {

namespace {

// The order matters: IsPrefix tests the range Negate to Round, so a new function belongs inside it
// and a new binary operator before it. OpenParenthesis is only a marker on the operator stack.
enum class Op : unsigned char {
    Add,
    Subtract,
    Multiply,
    Divide,
    Remainder,
    Power,
    Negate,
    Sqrt,
    Sin,
    Cos,
    Tan,
    Floor,
    Ceil,
    Round,
    OpenParenthesis,
};

// A new binary operator needs its own case here, or the default ranks it with the functions.
int Precedence(Op op) {
    switch (op) {
    case Op::Add:
    case Op::Subtract:
        return 2;
    case Op::Multiply:
    case Op::Divide:
    case Op::Remainder:
        return 3;
    case Op::Power:
    case Op::Negate:
        return 5;
    case Op::OpenParenthesis:
        return 0;
    default:
        return 4; // the functions
    }
}

bool IsPrefix(Op op) {
    return op >= Op::Negate && op <= Op::Round;
}

// These tests compare plain ASCII values, so the locale has no say and a byte of an accented
// letter matches none of them.
bool IsOperatorChar(char c) {
    return c == '+' || c == '-' || c == '*' || c == '/' || c == '%' || c == '^';
}
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsWordStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool IsWordChar(char c) {
    return IsWordStart(c) || IsDigit(c);
}

// Matches the whole word with its case, so "Sin" and "sin2" are unknown. `op` is left untouched
// when nothing matches.
bool FunctionNamed(std::string_view word, Op& op) {
    static constexpr struct {
        std::string_view name;
        Op op;
    } functions[] = {{"sqrt", Op::Sqrt},   {"sin", Op::Sin},   {"cos", Op::Cos},    {"tan", Op::Tan},
                     {"floor", Op::Floor}, {"ceil", Op::Ceil}, {"round", Op::Round}};
    for (const auto& f : functions) {
        if (f.name == word) {
            op = f.op;
            return true;
        }
    }
    return false;
}

// Halves go to the even neighbour whatever the floating-point environment's rounding mode is.
double RoundHalfToEven(double x) {
    const double nearest = std::round(x); // halves away from zero
    // An exact half is halved, rounded and doubled, which can only give an even number: 2.5 goes
    // through 1.25 and 1 to 2, and 3.5 through 1.75 and 2 to 4.
    if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
    return nearest;
}

// The position is kept because an operator can fail long after it was read: in 1/(2-2) the
// division runs at the end, yet the error points at the slash.
struct PendingOp {
    Op op;
    std::size_t position;
};

class Machine {
public:
    // Clearing drops what a failed evaluation left behind but keeps the vectors' capacity. Both
    // vectors must outlive the Machine.
    Machine(std::vector<double>& values, std::vector<PendingOp>& ops) : _values(values), _ops(ops) {
        _values.clear();
        _ops.clear();
    }

    Evaluation Run(std::string_view text, std::size_t offset) {
        Parse(text, offset);
        return _result;
    }

private:
    // Returns false so that callers can record the error and leave in one statement.
    bool Fail(EvaluationError error, std::size_t position) {
        _result.error = error;
        _result.position = position;
        return false;
    }
    bool Apply(const PendingOp& pending);
    // Applies the operators on the stack that bind at least as tightly as an incoming binary operator.
    bool Reduce(int precedence, bool rightAssociative) {
        while (!_ops.empty() && _ops.back().op != Op::OpenParenthesis) {
            const int top = Precedence(_ops.back().op);
            // Equal precedence applies the earlier operator first, so 8-3-2 is 3, unless the
            // incoming one is ^, so 2^3^2 is 2^9. Negate ranks equal to ^ and therefore waits too:
            // -2^2 is -4.
            if (top > precedence || (top == precedence && !rightAssociative)) {
                PendingOp p = _ops.back();
                _ops.pop_back();
                if (!Apply(p)) return false;
            } else {
                break;
            }
        }
        return true;
    }
    bool Parse(std::string_view text, std::size_t offset);
    bool ReadNumber(std::string_view text, std::size_t& i, std::size_t offset);

    std::vector<double>& _values;
    std::vector<PendingOp>& _ops;
    Evaluation _result;
};

// Replaces the operands on top of the value stack with the result. Callers pop the operator first
// and never pass an open parenthesis.
bool Machine::Apply(const PendingOp& pending) {
    ++_result.steps;
    const bool unary = IsPrefix(pending.op);
    if (_values.size() < (unary ? 1u : 2u)) return Fail(EvaluationError::MissingOperand, pending.position);
    double right = _values.back();
    // The result overwrites the left operand, or the only one of a prefix operator. The reference
    // survives the pop below because only the element after it is removed.
    double& slot = unary ? _values.back() : _values[_values.size() - 2];
    const double left = slot;
    if (!unary) _values.pop_back();
    switch (pending.op) {
    case Op::Add:
        slot = left + right;
        break;
    case Op::Subtract:
        slot = left - right;
        break;
    case Op::Multiply:
        slot = left * right;
        break;
    case Op::Divide:
        if (right == 0) return Fail(EvaluationError::DivisionByZero, pending.position);
        slot = left / right;
        break;
    case Op::Remainder:
        // fmod keeps the sign of the dividend: -7 % 3 is -1.
        if (right == 0) return Fail(EvaluationError::DivisionByZero, pending.position);
        slot = std::fmod(left, right);
        break;
    case Op::Power:
        slot = std::pow(left, right);
        break;
    case Op::Negate:
        slot = -right;
        break;
    case Op::Sqrt:
        // A negative operand gives 0 instead of NaN, so sqrt(-4) evaluates to 0 and reports no
        // error.
        slot = right > 0 ? std::sqrt(right) : 0.0;
        break;
    case Op::Sin:
        slot = std::sin(right);
        break;
    case Op::Cos:
        slot = std::cos(right);
        break;
    case Op::Tan:
        slot = std::tan(right);
        break;
    case Op::Floor:
        slot = std::floor(right);
        break;
    case Op::Ceil:
        slot = std::ceil(right);
        break;
    case Op::Round:
        slot = RoundHalfToEven(right);
        break;
    case Op::OpenParenthesis:
        return Fail(EvaluationError::UnbalancedParenthesis, pending.position);
    }
    return true;
}

bool Machine::ReadNumber(std::string_view text, std::size_t& i, std::size_t offset) {
    const std::size_t start = i;
    // Takes every digit and point in the run, so that "1.2.3" is rejected as one number:
    // from_chars stops after "1.2", short of `last`. Signs and exponents are not part of a number
    // here.
    while (i < text.size() && (IsDigit(text[i]) || text[i] == '.'))
        ++i;
    const char* first = text.data() + start;
    const char* last = text.data() + i;
    double value = 0;
    auto [end, ec] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        // Too many digits for a double: an integer part that is not all zeros overflowed, otherwise the
        // number is too small to tell from zero.
        bool overflow = false;
        for (const char* p = first; p < last && *p != '.'; ++p)
            overflow = overflow || *p != '0';
        if (overflow) return Fail(EvaluationError::NotFinite, offset + start);
        value = 0;
        end = last;
    } else if (ec != std::errc() || end != last) {
        return Fail(EvaluationError::BadNumber, offset + start);
    }
    _values.push_back(value);
    return true;
}

bool Machine::Parse(std::string_view text, std::size_t offset) {
    // True at the start and after an operator, a function name or an open parenthesis; false after
    // a number or a closing parenthesis.
    bool expectOperand = true;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (IsSpace(c)) {
            ++i;
            continue;
        }
        ++_result.steps;
        const std::size_t at = offset + i;
        if (IsDigit(c) || c == '.') {
            if (!expectOperand) return Fail(EvaluationError::LeftoverOperand, at);
            if (!ReadNumber(text, i, offset)) return false;
            expectOperand = false;
        } else if (IsWordStart(c)) {
            const std::size_t start = i;
            while (i < text.size() && IsWordChar(text[i]))
                ++i;
            Op function;
            // The name is checked before the order of operands, so "2 x" reports the unknown word
            // rather than a leftover operand.
            if (!FunctionNamed(text.substr(start, i - start), function))
                return Fail(EvaluationError::UnknownWord, at);
            if (!expectOperand) return Fail(EvaluationError::LeftoverOperand, at);
            std::size_t next = i;
            while (next < text.size() && IsSpace(text[next]))
                ++next;
            if (next >= text.size() || text[next] != '(')
                return Fail(EvaluationError::FunctionNeedsParenthesis, at);
            // Only the name is consumed; the parenthesis is read as the next token and an operand
            // is still due.
            _ops.push_back({function, at});
        } else if (c == '(') {
            if (!expectOperand) return Fail(EvaluationError::LeftoverOperand, at);
            _ops.push_back({Op::OpenParenthesis, at});
            ++i;
        } else if (c == ')') {
            if (expectOperand) return Fail(EvaluationError::MissingOperand, at);
            while (!_ops.empty() && _ops.back().op != Op::OpenParenthesis) {
                PendingOp p = _ops.back();
                _ops.pop_back();
                if (!Apply(p)) return false;
            }
            if (_ops.empty()) return Fail(EvaluationError::UnbalancedParenthesis, at);
            // The group's value now counts as an operand. A function before it stays on the stack,
            // so a following ^ is applied first.
            _ops.pop_back();
            ++i;
        } else if (IsOperatorChar(c)) {
            if (expectOperand) {
                // A minus where an operand is due is a negation; any other operator lacks its left operand.
                if (c != '-') return Fail(EvaluationError::MissingOperand, at);
                // Nothing is reduced here: in 2^-1 the ^ still lacks its right operand. An operand
                // stays due, so --2 is 2.
                _ops.push_back({Op::Negate, at});
            } else {
                Op op = c == '+'   ? Op::Add
                        : c == '-' ? Op::Subtract
                        : c == '*' ? Op::Multiply
                        : c == '/' ? Op::Divide
                        : c == '%' ? Op::Remainder
                                   : Op::Power;
                if (!Reduce(Precedence(op), op == Op::Power)) return false;
                _ops.push_back({op, at});
                expectOperand = true;
            }
            ++i;
        } else {
            return Fail(EvaluationError::UnexpectedCharacter, at);
        }
    }
    // Trailing operators were trimmed, so an expression that ends here still expecting an operand
    // ends in an open parenthesis.
    if (expectOperand) return Fail(EvaluationError::MissingOperand, offset + text.size());
    while (!_ops.empty()) {
        PendingOp p = _ops.back();
        _ops.pop_back();
        // Operators above the parenthesis have already run, so "(1/0" reports the division
        // instead.
        if (p.op == Op::OpenParenthesis) return Fail(EvaluationError::UnbalancedParenthesis, p.position);
        if (!Apply(p)) return false;
    }
    if (_values.size() != 1) return Fail(EvaluationError::LeftoverOperand, offset);
    // Only the final value is tested. An infinity on the way may vanish again: 1/10^400 gives 0.
    if (!std::isfinite(_values.back())) return Fail(EvaluationError::NotFinite, offset);
    _result.value = _values.back();
    return true;
}

/// The part of `text` that is evaluated, from byte `begin`: without the white space at both ends and the
/// trailing run of operator characters.
std::string_view Expression(std::string_view text, std::size_t& begin) {
    begin = 0;
    while (begin < text.size() && IsSpace(text[begin]))
        ++begin;
    std::size_t end = text.size();
    // Only the end loses operators, since a leading minus has a meaning: "-5+ -" becomes "-5", and
    // "-" alone becomes empty.
    while (end > begin && (IsSpace(text[end - 1]) || IsOperatorChar(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

} // namespace

Evaluation ExpressionEvaluator::Evaluate(std::string_view text) {
    std::size_t begin = 0;
    const std::string_view expression = Expression(text, begin);
    // The default Evaluation is a success with value 0.
    if (expression.empty()) return {};
    // Evaluation runs on the main thread many times a level; the stacks are kept between calls.
    thread_local std::vector<double> values;
    // Each thread has its own pair of stacks, so concurrent calls share no state.
    thread_local std::vector<PendingOp> ops;
    Machine machine(values, ops);
    return machine.Run(expression, begin);
}

bool ExpressionEvaluator::IsEmpty(std::string_view text) {
    std::size_t begin = 0;
    // Uses the same trimming as Evaluate, so both agree on what is empty.
    return Expression(text, begin).empty();
}

// `text` must be the text that was evaluated, because the position indexes into it.
std::string ExpressionEvaluator::Describe(const Evaluation& evaluation, std::string_view text) {
    const char* what = "";
    switch (evaluation.error) {
    case EvaluationError::None:
        return "evaluates to " + std::to_string(evaluation.value);
    case EvaluationError::UnknownWord:
        what = "unknown word";
        break;
    case EvaluationError::UnexpectedCharacter:
        what = "unexpected character";
        break;
    case EvaluationError::BadNumber:
        what = "malformed number";
        break;
    case EvaluationError::MissingOperand:
        what = "missing operand";
        break;
    case EvaluationError::LeftoverOperand:
        what = "operand without an operator";
        break;
    case EvaluationError::UnbalancedParenthesis:
        what = "unbalanced parenthesis";
        break;
    case EvaluationError::FunctionNeedsParenthesis:
        what = "a function must be followed by a parenthesised argument";
        break;
    case EvaluationError::DivisionByZero:
        what = "division by zero";
        break;
    case EvaluationError::NotFinite:
        what = "the result is not a finite number";
        break;
    }
    std::string out = what;
    // A position at the very end, as for "(", has no character to quote, so the column is left
    // out.
    if (evaluation.position < text.size()) {
        out += " at column " + std::to_string(evaluation.position + 1) + " (\"";
        out += text.substr(evaluation.position, 12);
        out += "\")";
    }
    return out;
}

} // namespace Gearbox::Formula
