/*
 * Fills the {...} places of a text with variables or with arithmetic on them. Substitute scans
 * left to right and hands what is not a plain variable name to Expr, whose levels Sum, Product,
 * Unary and Atom call each other over one shared read position. A failure at any level travels up
 * as an empty optional, and the place then stays in the text as written.
 */
#include "platform/scene/expression.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <string_view>

#include "platform/scene/fields.h"

namespace pf {
namespace {

// A small recursive-descent evaluator: + - * / % and parentheses over numbers and variables.
class Expr {
  public:
    // Keeps references only, so the string and the map must outlive the evaluator.
    Expr(const std::string& s, const std::map<std::string, std::string>& vars) : s_(s), vars_(vars) {}
    std::optional<double> Run() {
        auto v = Sum();
        Skip();
        // Leftover input is a failure: "2 3" stops before the 3 and gives nothing.
        if (!v || pos_ != s_.size()) return std::nullopt;
        return v;
    }
    bool usedVariable() const { return used_; }

  private:
    void Skip() {
        while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
    }
    std::optional<double> Sum() {
        auto v = Product();
        // Looping rather than recursing groups from the left: 7 - 2 - 1 is 5 - 1 = 4.
        while (v) {
            Skip();
            if (pos_ >= s_.size() || (s_[pos_] != '+' && s_[pos_] != '-')) break;
            char op = s_[pos_++];
            auto r = Product();
            if (!r) return std::nullopt;
            v = op == '+' ? *v + *r : *v - *r;
        }
        return v;
    }
    std::optional<double> Product() {
        auto v = Unary();
        while (v) {
            Skip();
            if (pos_ >= s_.size() || (s_[pos_] != '*' && s_[pos_] != '/' && s_[pos_] != '%')) break;
            char op = s_[pos_++];
            auto r = Unary();
            if (!r) return std::nullopt;
            // All arithmetic is on doubles, so 7 / 2 is 3.5. A zero divisor fails for / and %
            // alike, and fmod keeps the dividend's sign: -7 % 3 is -1.
            if (op == '*')
                v = *v * *r;
            else if (*r == 0)
                return std::nullopt;
            else if (op == '/')
                v = *v / *r;
            else
                v = std::fmod(*v, *r);
        }
        return v;
    }
    std::optional<double> Unary() {
        Skip();
        if (pos_ < s_.size() && s_[pos_] == '-') {
            ++pos_;
            // Calls itself, so "--2" is 2. There is no unary plus: "+2" fails in Atom.
            auto v = Unary();
            return v ? std::optional<double>(-*v) : std::nullopt;
        }
        return Atom();
    }
    std::optional<double> Atom() {
        Skip();
        if (pos_ >= s_.size()) return std::nullopt;
        if (s_[pos_] == '(') {
            ++pos_;
            auto v = Sum();
            Skip();
            if (pos_ >= s_.size() || s_[pos_] != ')') return std::nullopt;
            ++pos_;
            return v;
        }
        size_t start = pos_;
        // Dots count as part of a name after its first character, so "c.money" is a single
        // variable.
        if (std::isalpha(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_') {
            while (pos_ < s_.size() &&
                   (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_' || s_[pos_] == '.'))
                ++pos_;
            auto it = vars_.find(s_.substr(start, pos_ - start));
            if (it == vars_.end()) return std::nullopt;
            used_ = true;
            double v;
            if (!ParseNumber(it->second, v)) return std::nullopt;
            return v;
        }
        // Exponents are not read: "1e3" stops at the e, and Run then rejects the rest.
        while (pos_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '.'))
            ++pos_;
        double v;
        if (start == pos_ || !ParseNumber(s_.substr(start, pos_ - start), v)) return std::nullopt;
        return v;
    }

    const std::string& s_;
    const std::map<std::string, std::string>& vars_;
    size_t pos_ = 0;
    bool used_ = false;
};

std::string Number(double v) {
    // The bound keeps the cast within long long. Other values get six significant digits:
    // 1234.5678 becomes "1234.57".
    if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

constexpr std::string_view kGrouped = ":n0";

// A whole number in groups of three digits, "1,500,000"; other numbers as Number writes them.
std::string Grouped(double v) {
    std::string digits = Number(v);
    // The second test catches whole numbers too large for Number's plain form, such as "1e+15",
    // where commas would make nonsense.
    if (v != std::floor(v) || digits.find_first_not_of("-0123456789") != std::string::npos) return digits;
    std::string out;
    const size_t first = digits[0] == '-' ? 1 : 0;
    for (size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits still to come: in "-123456" the comma falls at i = 4, with 7 - 4 = 3
        // left, giving "-123,456". Starting past `first` prevents "-,123".
        if (i > first && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

}  // namespace

std::string Substitute(const std::string& text, const std::map<std::string, std::string>& vars) {
    if (vars.empty() || text.find('{') == std::string::npos) return text;
    std::string out;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t open = text.find('{', pos);
        // Carries npos over, so one test covers both a missing brace and an unclosed one; the rest
        // is then copied as it is.
        size_t close = open == std::string::npos ? open : text.find('}', open);
        if (close == std::string::npos) {
            out += text.substr(pos);
            break;
        }
        out += text.substr(pos, open - pos);
        std::string inner = text.substr(open + 1, close - open - 1);
        // Tried before arithmetic, so a variable named "a-b" wins over a subtraction.
        if (auto it = vars.find(inner); it != vars.end()) {
            out += it->second;  // a plain variable keeps its text, numbers or not
        } else {
            // "{c.money:n0}" writes the number with its thousands grouped, as prices are shown.
            const bool grouped = inner.ends_with(kGrouped);
            if (grouped) inner.resize(inner.size() - kGrouped.size());
            Expr e(inner, vars);
            auto v = e.Run();
            // A place that uses no variable, such as "{1 + 2}", is left alone, braces included.
            // With price = "1500", "{price * 2:n0}" gives "3,000".
            if (!v || !e.usedVariable())
                out += text.substr(open, close - open + 1);
            else
                out += grouped ? Grouped(*v) : Number(*v);
        }
        // Goes on after the brace in the source text, so braces inside an inserted value are not
        // expanded again.
        pos = close + 1;
    }
    return out;
}

}  // namespace pf
