/*
 * Evaluates the expressions and words of a drawing against nested scopes of variables.
 * Scope::number runs a recursive parser that computes while it reads and turns its first fault
 * into an error on the line. Scope::value tries the same parser but falls back to text, resolving
 * a colour's shift and opacity on the way. The parser looks names up through the scope chain, and
 * a scope made by inside() shares its parent's random state, so the order of evaluation affects
 * later random numbers.
 */
#include "picture/scope.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <sstream>

namespace content::picture {
namespace {

using Arguments = std::vector<double>;

struct Function {
    std::string_view name;
    size_t arity;
    double (*call)(const Arguments&, Random&);
};

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// Arguments are computed before the call, so `if` evaluates both branches: a `rand` in the unused
// one still advances the state, and an unknown name there is still a fault. `rand` includes both
// ends: rand(1, 3) adds 0, 1 or 2 to 1.
constexpr Function kFunctions[] = {
    {"sin", 1, [](const Arguments& a, Random&) { return std::sin(a[0] * kRadiansPerDegree); }},
    {"cos", 1, [](const Arguments& a, Random&) { return std::cos(a[0] * kRadiansPerDegree); }},
    {"abs", 1, [](const Arguments& a, Random&) { return std::abs(a[0]); }},
    {"sqrt", 1, [](const Arguments& a, Random&) { return std::sqrt(std::max(0.0, a[0])); }},
    {"floor", 1, [](const Arguments& a, Random&) { return std::floor(a[0]); }},
    {"round", 1, [](const Arguments& a, Random&) { return std::floor(a[0] + 0.5); }},
    {"min", 2, [](const Arguments& a, Random&) { return std::min(a[0], a[1]); }},
    {"max", 2, [](const Arguments& a, Random&) { return std::max(a[0], a[1]); }},
    {"mix", 3, [](const Arguments& a, Random&) { return a[0] + (a[1] - a[0]) * a[2]; }},
    {"if", 3, [](const Arguments& a, Random&) { return a[0] != 0 ? a[1] : a[2]; }},
    {"rand", 2,
     [](const Arguments& a, Random& r) { return a[0] + std::floor(r.next() * (a[1] - a[0] + 1)); }},
};

// A higher precedence binds tighter. `%` follows the sign of the divisor, so -1 % 4 is 3, which
// suits wrapping. Dividing by zero is no fault here; parse() refuses an infinite or undefined
// final result.
struct Operator {
    std::string_view sign;
    int precedence;
    double (*apply)(double, double);
};

// A sign stands before the shorter signs it begins with.
constexpr Operator kOperators[] = {
    {"||", 1, [](double a, double b) -> double { return a != 0 || b != 0; }},
    {"&&", 2, [](double a, double b) -> double { return a != 0 && b != 0; }},
    {"==", 3, [](double a, double b) -> double { return a == b; }},
    {"!=", 3, [](double a, double b) -> double { return a != b; }},
    {"<=", 3, [](double a, double b) -> double { return a <= b; }},
    {">=", 3, [](double a, double b) -> double { return a >= b; }},
    {"<", 3, [](double a, double b) -> double { return a < b; }},
    {">", 3, [](double a, double b) -> double { return a > b; }},
    {"+", 4, [](double a, double b) { return a + b; }},
    {"-", 4, [](double a, double b) { return a - b; }},
    {"*", 5, [](double a, double b) { return a * b; }},
    {"/", 5, [](double a, double b) { return a / b; }},
    {"%", 5, [](double a, double b) { return a - b * std::floor(a / b); }},
};

// Empty unless the text starts with a letter or '#'. "red+1" gives "red" and "3a" gives nothing.
std::string_view leadingName(std::string_view text) {
    if (text.empty() || !(std::isalpha(static_cast<unsigned char>(text[0])) || text[0] == '#')) return {};
    const auto end = std::find_if(text.begin() + 1, text.end(),
                                  [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
    return text.substr(0, end - text.begin());
}

// Precedence climbing. The first fault is kept and the rest of the text dropped.
class Parser {
public:
    Parser(std::string_view text, const Scope& scope) : rest_(text), scope_(scope) {}

    std::optional<double> parse() {
        const double result = binary(1);
        if (!rest_.empty()) fail("unexpected '" + std::string(rest_) + "'");
        // Written as a negated comparison so that NaN, which fails every ordering test, is refused
        // as well.
        if (!(std::abs(result) < 1e6)) fail("the result is out of range");
        return fault_.empty() ? std::optional(result) : std::nullopt;
    }

    const std::string& fault() const { return fault_; }

private:
    // Emptying rest_ makes the callers run out of signs to take, so the recursion unwinds without
    // further checks. The 0 is a filler; parse() drops it because a fault is set.
    double fail(const std::string& what) {
        if (fault_.empty()) fault_ = what;
        rest_ = {};
        return 0;
    }

    // Skips spaces even when the sign does not match. operand() relies on that before it reads a
    // name or number, and parse() for spaces at the end.
    bool take(std::string_view sign) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(sign.size());
        return true;
    }

    double binary(int lowest) {
        double left = operand();
        for (;;) {
            // Precedence is tested before take(), as take() consumes the sign and a weaker one
            // must be left for the outer call.
            const auto found = std::ranges::find_if(
                kOperators, [&](const Operator& op) { return op.precedence >= lowest && take(op.sign); });
            if (found == std::end(kOperators)) return left;
            // Asking for one level more keeps equal operators grouped from the left: in 10 - 4 - 3
            // the right side stops after 4, giving 6 and then 3.
            left = found->apply(left, binary(found->precedence + 1));
        }
    }

    // Leading signs apply to the next operand alone, so !a == b means (!a) == b. Names are tried
    // before numbers, which keeps from_chars from reading "inf" or "nan" as values.
    double operand() {
        if (take("-")) return -operand();
        if (take("+")) return operand();
        if (take("!")) return operand() == 0;
        if (take("(")) {
            const double inner = binary(1);
            return take(")") ? inner : fail("a bracket is not closed");
        }
        if (const std::string_view name = leadingName(rest_); !name.empty()) {
            rest_.remove_prefix(name.size());
            return take("(") ? call(name) : variable(name);
        }
        double literal = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), literal);
        if (error != std::errc()) return fail("a number is missing");
        rest_.remove_prefix(end - rest_.data());
        return literal;
    }

    double variable(std::string_view name) {
        const Value* value = scope_.find(name);
        if (!value) return fail("there is no variable '" + std::string(name) + "'");
        if (const double* number = std::get_if<double>(value)) return *number;
        return fail("'" + std::string(name) + "' is '" + toText(*value) + "', not a number");
    }

    double call(std::string_view name) {
        Arguments arguments;
        do arguments.push_back(binary(1));
        while (take(","));
        if (!take(")")) return fail("a bracket is not closed");
        // The first value is a truncated, unsigned index that wraps round the rest: pick(4, a, b,
        // c) takes 4 % 3 = 1, which is b.
        if (name == "pick" && arguments.size() > 1) {
            return arguments[1 + static_cast<size_t>(std::abs(arguments[0])) % (arguments.size() - 1)];
        }
        const Function* function = std::ranges::find(kFunctions, name, &Function::name);
        if (function == std::end(kFunctions)) return fail("there is no function '" + std::string(name) + "'");
        if (function->arity != arguments.size())
            return fail("wrong number of values for " + std::string(name));
        return function->call(arguments, scope_.random());
    }

    std::string_view rest_;
    const Scope& scope_;
    std::string fault_;
};

}  // namespace

// The state moves on by a fixed step, and unsigned overflow simply wraps. The final shift leaves
// 53 bits, which a double holds exactly, so the result stays below 1.
double Random::next() {
    uint64_t z = state += 0x9e3779b97f4a7c15;
    z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
    z = (z ^ z >> 27) * 0x94d049bb133111eb;
    return static_cast<double>((z ^ z >> 31) >> 11) / (uint64_t{1} << 53);
}

// The child keeps a pointer to its parent, which must stay in place for as long as the child is
// used.
Scope Scope::inside(const Scope& parent) {
    Scope scope(*parent.random_);
    scope.parent_ = &parent;
    return scope;
}

// The nearest scope wins, so an inner variable hides an outer one of the same name without
// changing it.
const Value* Scope::find(std::string_view name) const {
    const auto found = values_.find(name);
    if (found != values_.end()) return &found->second;
    return parent_ ? parent_->find(name) : nullptr;
}

double Scope::number(const std::string& expression, const Line& line) const {
    Parser parser(expression, *this);
    const auto result = parser.parse();
    if (!result) line.fail("in '" + expression + "': " + parser.fault());
    return *result;
}

Value Scope::value(const std::string& given, const Line& line) const {
    std::string word = interpolate(given, line);
    if (const auto result = Parser(word, *this).parse()) return *result;

    const std::string_view first = leadingName(word);
    // The held text may carry a shift of its own: if skin is "red+1", then "skin+1" becomes
    // "red+1+1" and later "red+2".
    if (const Value* held = find(first); held && std::holds_alternative<std::string>(*held)) {
        word.replace(0, first.size(), std::get<std::string>(*held));
    }
    // A colour's shift and opacity may name variables that the receiver cannot see.
    const std::string name(leadingName(word));
    const size_t at = std::min(word.find('@'), word.size());
    if (name.empty() || name.size() == word.size()) return word;
    const std::string shiftText = word.substr(name.size(), at - name.size());
    if (!shiftText.empty() && shiftText[0] != '+' && shiftText[0] != '-') return word;
    const auto shift = shiftText.empty() ? 0.0 : Parser(shiftText, *this).parse();
    // A shift that cannot be computed leaves the word as it is, and "red+0" shrinks to "red". A
    // faulty opacity, in contrast, fails the line through number().
    if (!shift || (!shiftText.empty() && *shift == 0 && at == word.size())) return shift ? name : word;
    return name + (shiftText.empty() ? "" : (*shift < 0 ? "-" : "+") + toText(std::abs(*shift))) +
           (at == word.size() ? "" : "@" + toText(number(word.substr(at + 1), line)));
}

std::string Scope::text(const std::string& word, const Line& line) const {
    const Value* held = find(word);
    return held ? toText(*held) : interpolate(word, line);
}

// Handles the first pair of braces and recurses on the rest: with i at 2 and n at 4, "a{i+1}_{n}"
// gives "a3_4". Variables are looked up before arithmetic because number() refuses those that hold
// text. Inserted text is not searched for braces again.
std::string Scope::interpolate(const std::string& word, const Line& line) const {
    const size_t open = word.find('{');
    if (open == std::string::npos) return word;
    const size_t close = word.find('}', open);
    if (close == std::string::npos) line.fail("a brace is not closed in '" + word + "'");
    const std::string inner = word.substr(open + 1, close - open - 1);
    const Value* held = find(inner);
    return word.substr(0, open) + toText(held ? *held : number(inner, line)) +
           interpolate(word.substr(close + 1), line);
}

std::string toText(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    std::ostringstream out;
    // Adding 0.0 turns -0 into 0. The stream keeps six significant digits, enough for whole
    // results of parse(), which stay below a million.
    out << std::get<double>(value) + 0.0;
    return out.str();
}

}  // namespace content::picture
