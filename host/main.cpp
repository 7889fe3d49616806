#include <cstdio>

int main() {
  std::printf("game-host: nothing to run yet\n");
  return 0;
}
