// The summary's counts in the languages with more than two plural forms,
// each form written out: a translation that gives a count the wrong form
// (or forms in the wrong order) still has every placeholder, so only the
// words themselves show it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>
#include <memory>
#include <vector>

#include "batch/run_summary.h"
#include "extension/file_outcome.h"
#include "support/wording.h"

namespace namorex {
namespace {

// A summary of `n` files renamed, `n` not images and `n` left as they were
// because their new names were taken; with `dryRun`, a dry run's.
QString SummaryOf(int n, bool dryRun = false) {
  RunSummary summary;
  for (FileOutcome outcome : {FileOutcome::kRenamed, FileOutcome::kNotAnImage, FileOutcome::kNameTaken}) {
    FileReport report;
    report.outcome = outcome;
    for (int i = 0; i < n; ++i) summary.Add(report);
  }
  return summary.Text(Wording::UserPlainNumbers(), dryRun);
}

struct Case {
  int n;
  const char* expected;
};

struct Cases {
  std::vector<Case> cases;
  bool dryRun = false;
};

// Each language's translation goes before the ones loaded earlier, so the
// languages are checked one after another in one process.
void CheckLanguage(const char* language, const Cases& cases) {
  auto translation = std::make_unique<QTranslator>();
  ASSERT_TRUE(translation->load(QStringLiteral(":/i18n/namorex_%1.qm").arg(QLatin1String(language))));
  InstallTranslation(std::move(translation));
  for (const Case& c : cases.cases) {
    SCOPED_TRACE(std::string(language) + " n=" + std::to_string(c.n) + (cases.dryRun ? " dry run" : ""));
    EXPECT_EQ(SummaryOf(c.n, cases.dryRun).toStdString(), std::string(c.expected));
  }
}

// 1, 2, 5 and 22: Polish and Russian give 2 and 22 one form, 5 another;
// Arabic gives each of 1, 2, 5 (3 to 10) and 22 (11 to 99) its own.
TEST(PluralFormsTest, EachCountHasItsLanguagesForm) {
  CheckLanguage("pl", {{
      {1, "1 plik ze zmienioną nazwą, 1 nie jest obrazem, 1 pozostawiony bez zmian: nazwa zajęta"},
      {2, "2 pliki ze zmienioną nazwą, 2 nie są obrazami, 2 pozostawione bez zmian: nazwa zajęta"},
      {5, "5 plików ze zmienioną nazwą, 5 nie jest obrazami, 5 pozostawionych bez zmian: nazwa zajęta"},
      {22, "22 pliki ze zmienioną nazwą, 22 nie są obrazami, 22 pozostawione bez zmian: nazwa zajęta"},
  }});
  CheckLanguage("ru", {{
      {1, "1 файл переименован, 1 не является изображением, 1 оставлен без изменений: имя занято"},
      {2, "2 файла переименовано, 2 не являются изображениями, 2 оставлены без изменений: имя занято"},
      {5, "5 файлов переименовано, 5 не являются изображениями, 5 оставлены без изменений: имя занято"},
      {22, "22 файла переименовано, 22 не являются изображениями, 22 оставлены без изменений: имя занято"},
  }});
  CheckLanguage("ar", {{
      {1, "أُعيدت تسمية 1 ملف، 1 ملف ليس صورة، 1 ملف تُرك كما كان: الاسم مستخدم"},
      {2, "أُعيدت تسمية 2 ملفين، 2 ملفان ليسا صورتين، 2 ملفان تُركا كما كانا: الاسم مستخدم"},
      {5, "أُعيدت تسمية 5 ملفات، 5 ملفات ليست صورًا، 5 ملفات تُركت كما كانت: الاسم مستخدم"},
      {22, "أُعيدت تسمية 22 ملفًا، 22 ملفًا ليست صورًا، 22 ملفًا تُركت كما كانت: الاسم مستخدم"},
  }});
}

// A dry run's summary is in the conditional throughout, each count in its form.
TEST(PluralFormsTest, ADryRunsCountsHaveTheirFormsToo) {
  CheckLanguage("pl", {{
      {1, "1 plik do zmiany nazwy, 1 nie jest obrazem, 1 zostałby bez zmian: nazwa zajęta"},
      {2, "2 pliki do zmiany nazwy, 2 nie są obrazami, 2 zostałyby bez zmian: nazwa zajęta"},
      {5, "5 plików do zmiany nazwy, 5 nie jest obrazami, 5 zostałoby bez zmian: nazwa zajęta"},
      {22, "22 pliki do zmiany nazwy, 22 nie są obrazami, 22 zostałyby bez zmian: nazwa zajęta"},
  }, true});
  CheckLanguage("ru", {{
      {1, "1 файл будет переименован, 1 не является изображением, 1 останется без изменений: имя занято"},
      {2, "2 файла будут переименованы, 2 не являются изображениями, 2 останутся без изменений: имя занято"},
      {5, "5 файлов будут переименованы, 5 не являются изображениями, 5 останутся без изменений: имя занято"},
      {22, "22 файла будут переименованы, 22 не являются изображениями, 22 останутся без изменений: имя занято"},
  }, true});
  CheckLanguage("ar", {{
      {1, "ستُعاد تسمية 1 ملف، 1 ملف ليس صورة، 1 ملف سيُترك كما كان: الاسم مستخدم"},
      {2, "ستُعاد تسمية 2 ملفين، 2 ملفان ليسا صورتين، 2 ملفان سيُتركان كما كانا: الاسم مستخدم"},
      {5, "ستُعاد تسمية 5 ملفات، 5 ملفات ليست صورًا، 5 ملفات ستُترك كما كانت: الاسم مستخدم"},
      {22, "ستُعاد تسمية 22 ملفًا، 22 ملفًا ليست صورًا، 22 ملفًا ستُترك كما كانت: الاسم مستخدم"},
  }, true});
}

}  // namespace
}  // namespace namorex

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
