#include <cstdio>

int main() {
    std::puts("zellmorvo: the game is being built");
    return 0;
}
