#pragma once
// Values a hand-edited save may hold: the edges of each kind, raw bit patterns, long and broken strings.
#include <string>

#include "fuzz/byte_reader.h"

namespace fuzz {

int hostile_int(ByteReader& in);
// NaN, the infinities, the largest and smallest floats, negative zero, raw bits.
float hostile_float(ByteReader& in);
// Empty, raw bytes (NUL, invalid UTF-8), or up to a quarter of a megabyte of a repeated pattern.
std::string hostile_string(ByteReader& in);

}  // namespace fuzz
