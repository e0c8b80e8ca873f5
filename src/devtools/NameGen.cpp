/*
 * Makes up comic surnames and full names from three word tables. `getName` draws one entry from
 * each table through `pick`, then decides by a further draw whether the prefix is used. The caller
 * owns the generator, so its state alone carries over from one name to the next.
 */
#include "devtools/NameGen.hpp"

namespace zm::nameGen {

// `to_array` takes its size from the list, so a list that does not have exactly 80 entries fails
// to compile rather than being padded with empty names.
const std::array<std::string_view, 80> namesFirst = std::to_array<std::string_view>({
    "Baron",    "Lord",     "Sergeant",    "Doctor",  "Squire", "Citizen",    "Captain", "Madame",   "Professor",
    "Duchess",  "Agnes",    "Bartholomew", "Cosima",  "Dmitri", "Elif",       "Fenna",   "Giacomo",  "Hilde",
    "Ignatius", "Jovana",   "Kenji",       "Lucinda", "Mateus", "Nadia",      "Oskar",   "Pilar",    "Quentin",
    "Rosalind", "Sven",     "Tamsin",      "Ulrike",  "Vasco",  "Wilhelmina", "Xaver",   "Yusuf",    "Zofia",
    "Anouk",    "Bruno",    "Carmela",     "Dagny",   "Emeric", "Flavia",     "Gunnar",  "Hortense", "Ilse",
    "Jarek",    "Kalani",   "Leopold",     "Marisol", "Niamh",  "Otto",       "Priya",   "Radek",    "Solveig",
    "Teodor",   "Ursula",   "Valentin",    "Wanda",   "Ximena", "Yara",       "Zeno",    "Aurelio",  "Beatrix",
    "Casimir",  "Delphine", "Esteban",     "Freya",   "Gregor", "Henrike",    "Ivo",     "Juniper",  "Klaus",
    "Lorena",   "Mirko",    "Noor",        "Odile",   "Pavel",  "Renata",     "Silas",   "Tiago",
});

const std::array<std::string_view, 6> namesSecondPre =
    std::to_array<std::string_view>({"Van ", "Mc", "Mac", "Von ", "de ", "le "});

const std::array<std::string_view, 35> namesSecondPost = std::to_array<std::string_view>({
    "ington", "son",  "ski",  "owicz", "inho",  "tapu",   "worth", "berg",  "ley",   "ford", "ston", "mann",
    "ssen",   "ez",   "elli", "escu",  "ovic",  "ard",    "ridge", "combe", "hurst", "wick", "shaw", "ton",
    "ini",    "akis", "oglu", "stein", "strom", "dottir", "ama",   "uchi",  "ey",    "nell", "bury",
});

namespace {

// The distribution includes both ends, hence N - 1 as the upper bound.
template <std::size_t N> std::string_view pick(const std::array<std::string_view, N>& table, std::mt19937_64& random) {
    return table[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

} // namespace

std::string getName(std::mt19937_64& random) {
    const std::string_view first = pick(namesFirst, random);
    // Drawn even when it is dropped later, so each name makes the same four draws. Reordering them
    // would change the names a given seed yields. With "Otto", "Mc" and "ley", a chance draw of 0
    // gives "Otto McPugley" and 1 to 6 give "Otto Pugley".
    const std::string_view prefix = pick(namesSecondPre, random);
    const std::string_view ending = pick(namesSecondPost, random);
    std::string name = std::string(first) + " ";
    if (std::uniform_int_distribution<int>(0, 6)(random) == 0) {
        name += prefix;
    }
    return name + "Pug" + std::string(ending);
}

} // namespace zm::nameGen
