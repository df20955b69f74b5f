// The two folder passes alone over a tree: prints the time of the count pass
// and of the collect pass, for comparison with a plain walk (find).
#include <QCoreApplication>
#include <fcntl.h>
#include <chrono>
#include <cstdio>

#include "batch/folder_expansion.h"
#include "batch/run_context.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 2) return 2;
  namorex::DroppedFolder folder{argv[1], namorex::Descriptor(open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC))};
  // A run's context with no controls and nobody listening.
  namorex::RunSettings settings;
  namorex::RunObserver nobody;
  namorex::Shell shell;
  namorex::MainWindowControls controls;
  namorex::RunJournal journal;
  const namorex::RunContext run{settings, nobody, shell, controls, journal, namorex::RealFileSystem()};
  std::vector<namorex::FolderProblem> problems;
  namorex::FileRefArray files;
  auto t0 = std::chrono::steady_clock::now();
  namorex::FileCount = 0;
  namorex::CountedNameBytes = 0;
  namorex::CountFolderFiles(run, folder, &problems);
  auto t1 = std::chrono::steady_clock::now();
  files.Allocate(namorex::FileCount, namorex::CountedNameBytes);
  namorex::CollectedCount = 0;
  namorex::CollectFolderFiles(run, folder, files, &problems);
  auto t2 = std::chrono::steady_clock::now();
  printf("count pass: %.2f s, collect pass: %.2f s, %d files\n",
         std::chrono::duration<double>(t1 - t0).count(), std::chrono::duration<double>(t2 - t1).count(),
         int(namorex::CollectedCount));
  return 0;
}
