#pragma once

// Made-up person names for developers who need a few on hand; the game never loads it.

#include <array>
#include <random>
#include <string>
#include <string_view>

namespace zm::nameGen {

/// First names of several languages, and titles.
extern const std::array<std::string_view, 80> namesFirst;
/// Surname prefixes; "Van ", "Von ", "de " and "le " keep a space before the rest.
extern const std::array<std::string_view, 6> namesSecondPre;
/// Surname endings, each put after "Pug".
extern const std::array<std::string_view, 35> namesSecondPost;

/// A first name, a space, one time in seven a prefix, then "Pug" and an ending. Draws the first name, the
/// prefix, the ending and then the one-in-seven chance from random, in that order.
std::string getName(std::mt19937_64& random);

} // namespace zm::nameGen
