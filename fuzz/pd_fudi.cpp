// Feeds arbitrary bytes to the reader of the patch's text protocol, as a datagram from pd would arrive.
// Whatever it reads must write and read back to the same atoms (numbers at the patch's float precision);
// nothing may crash, hang or leak.
#include "engine/PdMessage.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace {

bool readsAsNumber(const std::string& symbol) {
    char* end = nullptr;
    std::strtod(symbol.c_str(), &end);
    return !symbol.empty() && end == symbol.c_str() + symbol.size();
}

bool sameAtom(const zm::PdAtom& sent, const zm::PdAtom& back) {
    if (sent.isFloat()) {
        const double limit = std::numeric_limits<float>::max();
        const float expected = static_cast<float>(std::fmax(-limit, std::fmin(limit, sent.asFloat())));
        return back.isFloat() && static_cast<float>(back.asFloat()) == expected;
    }
    return !back.isFloat() && back.asSymbol() == sent.asSymbol();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const zm::PdList& message : zm::decodeFudi(text)) {
        bool comparable = true;
        for (const zm::PdAtom& atom : message) {
            // An escaped number or an empty symbol has no plain spelling of its own.
            comparable =
                comparable && (atom.isFloat() || (!atom.asSymbol().empty() && !readsAsNumber(atom.asSymbol())));
        }
        const auto back = zm::decodeFudi(zm::encodeFudi("r", message));
        if (!comparable) {
            continue;
        }
        if (back.size() != 1 || back[0].size() != message.size() + 1) {
            std::abort();
        }
        for (std::size_t i = 0; i < message.size(); ++i) {
            if (!sameAtom(message[i], back[0][i + 1])) {
                std::abort();
            }
        }
    }
    return 0;
}
