#pragma once
// The match clock as minutes and seconds, each at least two digits: 65.2 reads 01:05, 59.9 reads 00:59.
#include <string>

namespace social {

// Time at or below zero (the last frame steps past the end), or not a number, reads 00:00;
// a clock without end reads --:--.
std::string clock_text(float seconds);

}  // namespace social
