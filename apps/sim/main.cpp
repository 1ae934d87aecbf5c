/*
 * Turns the arguments into options and runs the sim, or prints the error with the usage and exits
 * with 2.
 */
#include <iostream>

#include "sim_options.h"
#include "sim_run.h"

int main(int argc, char** argv) {
  std::string error;
  auto options = sim::parse_sim_options(argc, argv, &error);
  if (!options) {
    std::cerr << "hexbastion-sim: " << error << "\n" << sim::kSimUsage;
    return 2;
  }
  return sim::run_sim(*options, std::cout, std::cerr);
}
