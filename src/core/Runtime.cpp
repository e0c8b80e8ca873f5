/*
 * Keeps one process-wide pointer to the installed Runtime; scopes save and replace it, so nested
 * ones must end in reverse order. Calling rt() with none installed prints a message and aborts.
 */
#include "core/Runtime.hpp"

#include <cassert>
#include <cstdio>
#include <cstdlib>

namespace zm {

namespace {
Runtime* current = nullptr;
}

Runtime& rt() {
    if (current == nullptr) {
        std::fprintf(stderr, "zm::rt(): no runtime is installed\n");
        std::abort();
    }
    return *current;
}

bool hasRuntime() {
    return current != nullptr;
}

double Runtime::random01() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(random);
}

double Runtime::randomRange(double min, double max) {
    return min + random01() * (max - min);
}

RuntimeScope::RuntimeScope(Runtime& runtime) : previous_(current) {
    current = &runtime;
}

RuntimeScope::~RuntimeScope() {
    current = previous_;
}

} // namespace zm
