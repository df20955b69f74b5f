// The two folder passes alone over a tree: prints the time of the count pass
// and of the collect pass, for comparison with a plain walk (find).
#include <QCoreApplication>
#include <fcntl.h>
#include <chrono>
#include <cstdio>

#include "batch/folder_expansion.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 2) return 2;
  namorex::DroppedFolder folder{argv[1], namorex::Descriptor(open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC))};
  auto t0 = std::chrono::steady_clock::now();
  namorex::FileCount = 0;
  namorex::CountedNameBytes = 0;
  namorex::CountFolderFiles(folder);
  auto t1 = std::chrono::steady_clock::now();
  namorex::CollectedFiles().Allocate(namorex::FileCount, namorex::CountedNameBytes);
  namorex::CollectedCount = 0;
  namorex::CollectFolderFiles(folder);
  auto t2 = std::chrono::steady_clock::now();
  printf("count pass: %.2f s, collect pass: %.2f s, %d files\n",
         std::chrono::duration<double>(t1 - t0).count(), std::chrono::duration<double>(t2 - t1).count(),
         int(namorex::CollectedCount));
  return 0;
}
