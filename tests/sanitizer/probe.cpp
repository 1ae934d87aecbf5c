// Commits one fault, named on the command line, so a test can see how the sanitizer build ends it.
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace {

int overflow(int base) { return base + INT_MAX; }

int use_after_free(int value) {
  int* freed = new int(value);
  delete freed;
  return *freed;
}

int* volatile kept = nullptr;

int leak() {
  kept = new int[64]();
  kept = nullptr;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  // The fault's operand comes from the command line so the compiler cannot fold it away.
  int operand = static_cast<int>(std::strlen(argv[1]));
  if (std::strcmp(argv[1], "overflow") == 0) return overflow(operand) == 0 ? 0 : 3;
  if (std::strcmp(argv[1], "use-after-free") == 0) return use_after_free(operand);
  if (std::strcmp(argv[1], "leak") == 0) return leak();
  std::cerr << "sanitizer_probe: unknown fault " << argv[1] << "\n";
  return 2;
}
