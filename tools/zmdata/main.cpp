// zmdata FILE: reads a table-literal file and prints its value as the writer writes it (exit 0), or prints
// why the file cannot be read (exit 1). Names the file assigns without "local" are printed too, one text each,
// before the returned value, so that files defining tables by name can be checked as well.
#include "core/DataDumper.hpp"
#include "core/TableReader.hpp"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zmdata FILE\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << argv[1] << ": cannot open\n";
        return 1;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const zm::ReadResult read = zm::readTableLiteral(bytes.str());
    if (!read) {
        std::cerr << argv[1] << ": " << read.error << '\n';
        return 1;
    }
    for (const auto& [name, value] : read.text->globals) {
        std::cout << zm::DataDumper(value, name) << '\n';
    }
    if (!read.text->value.isNil() || read.text->globals.empty()) {
        std::cout << zm::DataDumper(read.text->value) << '\n';
    }
    return 0;
}
