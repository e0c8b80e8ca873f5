/*
 * Turns lists of numbers and symbols into the patch's text and back. Log lines and wire messages
 * share one number format, but only the wire form escapes symbols. Decoding gathers characters
 * into tokens, then judges each as number or symbol; the receiver that encodeFudi writes first
 * comes back as the first atom.
 */
#include "engine/PdMessage.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace zm {

namespace {

std::string formatNumber(double number) {
    if (!std::isfinite(number)) {
        return "0";
    }
    // Beyond the float range the patch would read "inf" as a symbol: send the largest float instead.
    const double limit = std::numeric_limits<float>::max();
    // Clamped while still a double, since casting a value outside the float range is undefined. As
    // a float, 0.1 prints as 0.1 and 1e300 as 3.4028235e+38.
    const float value = static_cast<float>(std::clamp(number, -limit, limit));
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

bool needsEscape(char c) {
    return c == ';' || c == ',' || c == '$' || c == '\\' || c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

void appendEscaped(std::string& out, std::string_view symbol) {
    for (const char c : symbol) {
        if (needsEscape(c)) {
            out += '\\';
        }
        out += c;
    }
}

PdAtom readToken(const std::string& token, bool escaped) {
    if (!escaped) {
        char* end = nullptr;
        const double number = std::strtod(token.c_str(), &end);
        // strtod has to use up the whole token, so 12px stays a symbol; it also reads inf and nan,
        // which the finite test keeps as symbols.
        if (end == token.c_str() + token.size() && std::isfinite(number)) {
            return PdAtom(number);
        }
    }
    return PdAtom(token);
}

} // namespace

const std::string& PdAtom::asSymbol() const {
    // Gives the returned reference something that outlives the call when the atom is a number.
    static const std::string none;
    return isFloat() ? none : std::get<std::string>(value_);
}

std::string formatPdList(const PdList& list) {
    std::string out;
    for (const PdAtom& atom : list) {
        if (!out.empty()) {
            out += ' ';
        }
        out += atom.isFloat() ? formatNumber(atom.asFloat()) : atom.asSymbol();
    }
    return out;
}

std::string encodeFudi(std::string_view receiver, const PdList& list) {
    std::string out;
    appendEscaped(out, receiver);
    for (const PdAtom& atom : list) {
        out += ' ';
        if (atom.isFloat()) {
            out += formatNumber(atom.asFloat());
        } else {
            appendEscaped(out, atom.asSymbol());
        }
    }
    out += ";\n";
    return out;
}

std::vector<PdList> decodeFudi(std::string_view text) {
    std::vector<PdList> messages;
    PdList current;
    std::string token;
    bool inToken = false;
    bool escaped = false;
    const auto endToken = [&] {
        if (inToken) {
            current.push_back(readToken(token, escaped));
        }
        token.clear();
        inToken = false;
        escaped = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A backslash at the very end has nothing to escape and is kept as an ordinary character.
        if (c == '\\' && i + 1 < text.size()) {
            token += text[++i];
            inToken = true;
            escaped = true;
        } else if (c == ';' || c == ',') {
            endToken();
            if (!current.empty()) {
                messages.push_back(std::move(current));
            }
            current.clear();
        } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            endToken();
        } else {
            token += c;
            inToken = true;
        }
    }
    // Text that ends without a terminator still yields its last message.
    endToken();
    if (!current.empty()) {
        messages.push_back(std::move(current));
    }
    return messages;
}

} // namespace zm
