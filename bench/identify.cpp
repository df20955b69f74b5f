// Identification alone: recognises every file listed on standard input (one
// path a line) and prints how many were images and how long it took.
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "recogniser/image_recogniser.h"

int main() {
  std::vector<std::string> paths;
  for (std::string line; std::getline(std::cin, line);) paths.push_back(line);
  auto start = std::chrono::steady_clock::now();
  size_t images = 0;
  for (const std::string& p : paths) images += static_cast<bool>(namorex::RecogniseFile(p.c_str()));
  double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  fprintf(stderr, "identify: %zu files, %zu images, %.3f s\n", paths.size(), images, s);
  return 0;
}
