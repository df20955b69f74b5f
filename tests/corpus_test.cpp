// The real binary over the corpus of real files (tests/corpus): every name must come
// out as tests/corpus_expected.tsv says.
#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTextStream>
#include <cstdio>
#include <map>

#include "test_util.h"

namespace namorex {
namespace {

using testing::Names;
using testing::TempDir;

std::map<std::string, std::string> ReadExpected() {
  std::map<std::string, std::string> expected;
  QString text = QString::fromStdString(testing::ReadFixture(NAMOREX_CORPUS_EXPECTED));
  QTextStream in(&text);
  while (!in.atEnd()) {
    QString line = in.readLine();
    if (line.startsWith('#') || line.isEmpty()) continue;
    QStringList f = line.split('\t');
    if (f.size() >= 2) expected[f[0].toStdString()] = f[1].toStdString();
  }
  return expected;
}

// The manifest's columns: 0 path, 3 exiftool extension, 6 file extension,
// 12 expected extension.
std::vector<QStringList> ReadManifest() {
  std::vector<QStringList> rows;
  QString text = QString::fromStdString(testing::ReadFixture(NAMOREX_CORPUS_DIR "/manifest.tsv"));
  QTextStream in(&text);
  in.readLine();
  while (!in.atEnd()) rows.push_back(in.readLine().split('\t'));
  return rows;
}

TEST(CorpusTest, EveryFileIsNamedAsExpected) {
  std::map<std::string, std::string> expected = ReadExpected();
  ASSERT_GT(expected.size(), 300u);
  TempDir home, tree;
  for (const auto& [name, ext] : expected) testing::WriteFile(tree / name, testing::CorpusFile(name));
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", QString::fromStdString(home.path()));
  env.insert("XDG_CONFIG_HOME", QString::fromStdString(home / "config"));
  env.insert("NAMOREX_MIME_TYPES", QString::fromStdString(home / "none"));
  p.setProcessEnvironment(env);
  p.setStandardOutputFile(QProcess::nullDevice());
  p.setStandardErrorFile(QProcess::nullDevice());
  p.start(NAMOREX_BINARY, {"--no-window", QString::fromStdString(tree.path())});
  ASSERT_TRUE(p.waitForFinished(120000)) << "the run hung";
  ASSERT_EQ(p.exitStatus(), QProcess::NormalExit) << "the run crashed";
  EXPECT_EQ(p.exitCode(), 0);

  std::map<std::string, std::string> got;
  for (const std::string& n : Names(tree.path())) {
    size_t dot = n.find('.');
    got[n.substr(0, dot)] = dot == std::string::npos ? "-" : n.substr(dot + 1);
  }
  for (const auto& [name, ext] : expected) EXPECT_EQ(got[name], ext) << name;

  // For the reader, the three tools against one truth: the manifest's own
  // expected extension (which differs from corpus_expected.tsv where a row
  // there says why). Printed, not asserted: the check above is the test.
  int images = 0, namorex = 0, exiftool = 0, file = 0;
  for (const QStringList& row : ReadManifest()) {
    if (row.size() < 13 || row[12].isEmpty() || row[12] == "-") continue;
    std::string truth = row[12].toStdString();
    ++images;
    namorex += got[row[0].toStdString()] == truth;
    exiftool += row[3].toStdString() == truth;
    file += row[6].split('/').value(0).toStdString() == truth;
  }
  ASSERT_GT(images, 0) << "the manifest names no image";
  printf("corpus: %d images by the manifest; named as it expects: namorex %d (%.1f%%), "
         "exiftool %d (%.1f%%), file %d (%.1f%%)\n",
         images, namorex, 100.0 * namorex / images, exiftool, 100.0 * exiftool / images, file,
         100.0 * file / images);
}

}  // namespace
}  // namespace namorex
