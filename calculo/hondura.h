#pragma once
// How deep the TOML parser's tree of a text can be, known without reading the
// text as TOML. The parser builds its tree and drops it again (also half built,
// at an error) one call per level, so a file of a few hundred thousand levels
// overflows the stack. A reading of the text that follows its quotes could be
// fooled by a form of string it gets wrong; this one cannot, since it looks at
// no string at all: every level of the tree below its first is opened by one
// '.', '[' or '{' (a dot of a dotted key or of a [table.header], the bracket of
// a header, of a list or the second of a [[list of tables]], the brace of an
// inline table), so the tree is at most one level deeper than the number of
// these characters, wherever they stand. A line whose first character after
// spaces and tabs is '#' is left out: TOML reads such a line as a comment or
// as part of a multi-line text, never as structure.
#include <cstddef>
#include <string_view>

namespace haberes {

// How many levels below the first the scale reader lets the parser build at
// most: a scale opens about a hundred, and a thousand take a small part of
// the stack, under the sanitizers too, where the parser overflowed eight
// megabytes at about 13 000.
constexpr std::size_t mayoraperturas = 1000;

// How many characters of the text may open a level of the tree.
std::size_t aperturastoml(std::string_view texto);

// The place of the character that opens level `limite` + 2, the first the
// tree may not reach; npos when the text opens at most `limite` levels below
// the first.
std::size_t pasadelimite(std::string_view texto, std::size_t limite);

// The depth of the tree is at most this (its root's children at depth 1).
inline std::size_t honduramaxima(std::string_view texto) { return aperturastoml(texto) + 1; }

}  // namespace haberes
