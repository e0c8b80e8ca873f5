#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zm {

/// One element of a list message to the audio patch: a number or a symbol.
class PdAtom {
public:
    PdAtom(double number) : value_(number) {}
    PdAtom(int number) : value_(static_cast<double>(number)) {}
    PdAtom(std::string symbol) : value_(std::move(symbol)) {}
    PdAtom(std::string_view symbol) : value_(std::string(symbol)) {}
    PdAtom(const char* symbol) : value_(std::string(symbol)) {}

    bool isFloat() const { return std::holds_alternative<double>(value_); }
    /// The number; 0 for a symbol.
    double asFloat() const { return isFloat() ? std::get<double>(value_) : 0.0; }
    /// The symbol; empty for a number.
    const std::string& asSymbol() const;

    bool operator==(const PdAtom&) const = default;

private:
    std::variant<double, std::string> value_;
};

/// A list message: the selector symbol first, then its arguments.
using PdList = std::vector<PdAtom>;

/// The list as one line of text, atoms separated by single spaces: numbers in the shortest form that reads
/// back as the same 32-bit float (the patch's precision), symbols as they stand. For logs and test output.
std::string formatPdList(const PdList& list);

/// One message in the patch's text protocol (FUDI): "receiver atom atom...;\n". Symbols have spaces and
/// the characters ; , $ \ escaped with a backslash; a number that is not finite is sent as 0, one beyond
/// the float range as the largest float of its sign.
std::string encodeFudi(std::string_view receiver, const PdList& list);

/// Splits FUDI text into its messages (ended by ';' or ','). A token that reads wholly as a number is a number,
/// anything else a symbol (backslash escapes removed); empty messages are skipped.
std::vector<PdList> decodeFudi(std::string_view text);

} // namespace zm
