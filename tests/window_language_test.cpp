// The window in the locale's language (German, Japanese, Arabic) and under a
// pseudo-translation that makes every text half again as long, with
// accents: the menus and the idle text as translated, the layout's
// direction (each paragraph of the summary's too), and no text wider than
// the widget that shows it.
//
// One language a process, as the program loads one: CTest sets LANG, and
// "pseudo" as the first argument installs the pseudo-translation.
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QProxyStyle>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QRegularExpression>
#include <QTreeView>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "batch/batch_run.h"
#include "support/wording.h"
#include "ordinary_user.h"
#include "test_util.h"
#include "window/commands.h"
#include "window/help_windows.h"
#include "window/interface_file.h"
#include "window/open_documents_event.h"
#include "window/preferences_sheet.h"
#include "window/preview.h"
#include "window/run_details.h"
#include "window/run_summary_view.h"
#include "window/window_front_end.h"
#include "journal/journal.h"

namespace namorex {

namespace {

bool g_pseudo = false;

// The translation translations/namorex_LANG.ts gives `source` in
// `context`; the source itself where the entry is unfinished (lrelease
// leaves such an entry out, so the program shows the source).
QString TsTranslation(const QString& language, const QString& context, const QString& source) {
  // "de_DE" is namorex_de.ts, "pt_BR" namorex_pt_BR.ts, as the program finds them.
  QFile file(QStringLiteral(NAMOREX_TRANSLATIONS_DIR "/namorex_%1.ts").arg(language));
  if (!file.exists()) file.setFileName(QStringLiteral(NAMOREX_TRANSLATIONS_DIR "/namorex_%1.ts").arg(language.section(QLatin1Char('_'), 0, 0)));
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("(no %1)").arg(file.fileName());
  QXmlStreamReader xml(&file);
  QString currentContext, currentSource;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("name")) currentContext = xml.readElementText();
    else if (xml.name() == QLatin1String("source")) currentSource = xml.readElementText();
    else if (xml.name() == QLatin1String("translation") && currentContext == context && currentSource == source) {
      const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
      QString text = xml.readElementText();
      return unfinished || text.isEmpty() ? source : text;
    }
  }
  return QStringLiteral("(no entry for %1)").arg(source);
}

// Each letter an accented one of its own and the text half again as long
// ("Ŝţöþ ~~"), the placeholders (%1, %n, %Ln), the mnemonic's "&", rich
// text's tags and entities kept as they are.
QString Pseudo(const QString& text) {
  static const QString plain = QStringLiteral("aceinorsuyACEINORSUYtTdDlLgGzZ");
  static const QString accented = QStringLiteral("åçéîñöŕšüýÅÇÉÎÑÖŔŠÜÝţŢďĎļĻĝĜžŽ");
  QString out;
  int letters = 0;
  for (int i = 0; i < text.size(); ++i) {
    QChar c = text[i];
    if (c == QLatin1Char('%') && i + 1 < text.size()) {
      int j = i + 1;
      if (text[j] == QLatin1Char('L')) ++j;
      while (j < text.size() && (text[j].isDigit() || text[j] == QLatin1Char('n'))) ++j;
      out += text.mid(i, j - i);
      i = j - 1;
      continue;
    }
    if (c == QLatin1Char('<') || c == QLatin1Char('&')) {
      const QChar end = c == QLatin1Char('<') ? QLatin1Char('>') : QLatin1Char(';');
      int j = int(text.indexOf(end, i));
      int space = int(text.indexOf(QLatin1Char(' '), i));
      if (j > i && (c == QLatin1Char('<') || space < 0 || space > j)) {
        out += text.mid(i, j - i + 1);
        i = j;
        continue;
      }
      out += c;  // a mnemonic
      continue;
    }
    int k = int(plain.indexOf(c));
    out += k >= 0 ? accented[k] : c;
    if (c.isLetterOrNumber()) ++letters;
  }
  if (letters == 0) return out;
  // The padding in words of four, so that a wrapped text can still wrap.
  for (int pad = (letters + 1) / 2; pad > 0; pad -= 4) out += QLatin1Char(' ') + QString(std::min(pad, 4), QLatin1Char('~'));
  return out;
}

class PseudoTranslator : public QTranslator {
 public:
  PseudoTranslator() {
    if (!english_.load(QStringLiteral(":/i18n/namorex_en.qm"))) qFatal("the English plural forms are not built in");
  }
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
    // Qt's own entries (the layout's direction) and the texts that are no words stay.
    if (!source || !*source || strcmp(source, "QT_LAYOUT_DIRECTION") == 0) return QString();
    QString english = n >= 0 ? english_.translate(context, source, disambiguation, n) : QString();
    return Pseudo(english.isEmpty() ? QString::fromUtf8(source) : english);
  }

 private:
  QTranslator english_;
};

// The text a widget shows, its mnemonic's "&" out.
QString Shown(QString text) {
  text.replace(QLatin1String("&&"), QLatin1String("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return text;
}

// Every text of `root` that is wider than the room it has, as
// "objectName: text (needs N, has M)".
QStringList Clipped(QWidget* root) {
  QStringList clipped;
  auto say = [&](QObject* o, const QString& text, int needs, int has) {
    clipped << QStringLiteral("%1 %2: \"%3\" (needs %4, has %5)")
                   .arg(QString::fromLatin1(o->metaObject()->className()), o->objectName(), text)
                   .arg(needs)
                   .arg(has);
  };
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* w : widgets) {
    if (!w->isVisibleTo(root) || w->width() <= 0) continue;
    if (auto* label = qobject_cast<QLabel*>(w)) {
      if (label->text().isEmpty() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text())) continue;
      const QString text = Shown(label->text());
      const int room = label->contentsRect().width() - 2 * label->margin() - 2 * label->indent();
      if (label->wordWrap()) {
        // Wrapped: every line fits, and the height holds them all.
        const QRect need = label->fontMetrics().boundingRect(QRect(0, 0, room, 100000), Qt::TextWordWrap, text);
        if (need.height() > label->contentsRect().height() + 1) say(label, text, need.height(), label->contentsRect().height());
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
          if (label->fontMetrics().horizontalAdvance(word) > room) say(label, word, label->fontMetrics().horizontalAdvance(word), room);
      } else if (int needs = label->fontMetrics().horizontalAdvance(text); needs > room) {
        say(label, text, needs, room);
      }
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      if (button->text().isEmpty()) continue;
      const QString text = Shown(button->text());
      // The text's room: the widget less what its style draws around the
      // text, which the style's own size for an empty text tells.
      QSize bare = button->sizeHint();
      int needs = button->fontMetrics().horizontalAdvance(text);
      int around = bare.width() - button->fontMetrics().horizontalAdvance(text);
      if (needs + around > button->width() + 1) say(button, text, needs + around, button->width());
    } else if (auto* header = qobject_cast<QHeaderView*>(w)) {
      auto* model = header->model();
      if (!model) continue;
      for (int s = 0; s < header->count(); ++s) {
        if (header->isSectionHidden(s)) continue;
        const QString text = model->headerData(s, header->orientation()).toString();
        QStyleOptionHeader opt;
        opt.initFrom(header);
        opt.text = text;
        opt.section = s;
        const int needs = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), header).width();
        const bool last = header->stretchLastSection() && s == header->count() - 1;
        if (needs > header->sectionSize(s) && !(last && header->sectionSize(s) >= header->width() - header->sectionPosition(s)))
          say(header, text, needs, header->sectionSize(s));
      }
    } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
      for (QAction* a : bar->actions()) {
        const QRect g = bar->actionGeometry(a);
        const int needs = bar->fontMetrics().horizontalAdvance(Shown(a->text()));
        if (needs > g.width()) say(bar, a->text(), needs, g.width());
      }
    } else if (auto* menu = qobject_cast<QMenu*>(w)) {
      for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        const int needs = menu->fontMetrics().horizontalAdvance(Shown(a->text()));
        if (needs > menu->actionGeometry(a).width()) say(menu, a->text(), needs, menu->actionGeometry(a).width());
      }
    }
  }
  return clipped;
}

// A style that puts icons on dialog buttons, as KDE's and GNOME's themes do.
class IconsOnDialogButtons : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

// The lines of `label` that do not start at the edge its layout's direction
// starts from (the right one right to left), as "line: text (from x to x)":
// read from the document a selectable label draws, where each paragraph
// takes a direction of its own. (A label without one draws all its text in
// the layout's direction.)
QStringList Misaligned(QLabel* label) {
  auto* document = label->findChild<QTextDocument*>();
  if (!document) return {};
  const bool rightToLeft = label->layoutDirection() == Qt::RightToLeft;
  const qreal width = document->textWidth() > 0 ? document->textWidth() : document->size().width();
  const qreal margin = document->documentMargin();
  QStringList misaligned;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    QTextLayout* layout = block.layout();
    for (int i = 0; layout && i < layout->lineCount(); ++i) {
      const QRectF line = layout->lineAt(i).naturalTextRect();
      const qreal off = rightToLeft ? width - margin - line.right() : line.left();
      if (off > 2)
        misaligned << QStringLiteral("%1: %2 (from %3 to %4 of %5)")
                          .arg(label->objectName(), block.text().left(40))
                          .arg(line.left())
                          .arg(line.right())
                          .arg(width);
    }
  }
  return misaligned;
}

using testing::AsOrdinaryUser;

// Lets the layouts settle and the widgets take their sizes.
void Settle(QWidget* w) {
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w));
  QCoreApplication::processEvents();
}

}  // namespace

class WindowLanguageTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() {
    prefs_ = std::make_unique<testing::TempPreferences>();
    QCOMPARE(StartUp({}), 0);
    QVERIFY(QTest::qWaitForWindowExposed(MainWindow()));
  }

  // Right to left, the sheet's buttons carry their words alone; left to
  // right, the theme's icons stay.
  void theDialogButtonsFitTheDirection() {
    if (g_pseudo) QSKIP("the pseudo-translation's run looks at the room only");
    MainWindow()->activateWindow();
    QVERIFY(OpenPreferencesSheet() == 0);
    auto* box = PreferencesSheet()->findChild<QDialogButtonBox*>();
    QVERIFY(box);
    const bool rightToLeft = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    QCOMPARE(rightToLeft, LoadedLanguage().startsWith(QLatin1String("ar")));
    for (QAbstractButton* button : box->buttons())
      QVERIFY2(button->icon().isNull() == rightToLeft, qPrintable(button->text()));
    HandlePreferencesCommand(FourCharCode("not!"));
  }

  // One form of date and time in each language, with the whole year and
  // the seconds; in a sentence of a language written right to left, the
  // date and the folder each in an isolate of its own.
  void datesReadAlikeAndWhole() {
    if (g_pseudo) QSKIP("the pseudo-translation's run looks at the room only");
    const QDateTime when(QDate(2026, 12, 18), QTime(19, 26, 22));
    const QString date = Wording::User().DateTime(when);
    const QString language = LoadedLanguage();
    if (language.startsWith(QLatin1String("de"))) QCOMPARE(date, QStringLiteral("18.12.2026 19:26:22"));
    if (language.startsWith(QLatin1String("ja"))) QCOMPARE(date, QStringLiteral("2026/12/18 19:26:22"));
    if (language.startsWith(QLatin1String("ar"))) {
      QVERIFY2(date.contains(QStringLiteral("\u0662\u0660\u0662\u0666")), qPrintable(date));  // ٢٠٢٦
      QVERIFY2(date.contains(QStringLiteral("\u0662\u0662")), qPrintable(date));                // the seconds
    }
    JournalDescription run;
    run.started = when;
    run.folder = "/home/user/Pictures/Holiday";
    run.renames = 3;
    run.folders = 1;
    const QString question = UndoQuestion(run);
    QVERIFY2(question.contains(Wording::User().Name(date).toHtmlEscaped()), qPrintable(question));
    if (RightToLeftLanguage()) {
      QVERIFY2(question.contains(QChar(0x2068) + date + QChar(0x2069)), qPrintable(question));
      QVERIFY2(question.contains(QChar(0x2068) + QStringLiteral("/home/user/Pictures/Holiday") + QChar(0x2069)),
               qPrintable(question));
    } else {
      QVERIFY(!question.contains(QChar(0x2068)));
    }
  }

  // F1 opens the manual in the window's language, in the browser as in the
  // window's own viewer.
  void theManualIsInTheLanguage() {
    if (g_pseudo) QSKIP("the pseudo-translation's run looks at the room only");
    const QString base = LoadedLanguage().section(QLatin1Char('_'), 0, 0);  // "de_DE" -> "de"
    const QString name = QStringLiteral("manual_%1.html").arg(base);
    QVERIFY2(ManualFile().endsWith(QLatin1Char('/') + name), qPrintable(ManualFile()));
    ShowManual();
    auto* text = ManualWindow()->findChild<QTextBrowser*>(QStringLiteral("manualText"));
    QVERIFY(text);
    QCOMPARE(text->source().toString(), QStringLiteral("qrc:/manual/") + name);
    // Its section on the preferences names the sheet's fields as the sheet does.
    const QString depth = TsTranslation(base, "PreferencesWindow", "Look into folders to a &depth of:")
                              .remove(QRegularExpression(QStringLiteral("\\s*\\(&[A-Z]\\)")))
                              .remove(QLatin1Char('&'))
                              .remove(QRegularExpression(QStringLiteral("[:：]$")));
    QVERIFY2(text->toPlainText().simplified().contains(depth), qPrintable(depth));
    ManualWindow()->close();
  }

  // Every paragraph of the summary, and of the Details' heading, starts
  // where the layout's direction starts: in Arabic the one that begins
  // with an isolated folder ("«Mixed/ReadOnly» ...") as well, right.
  void everyParagraphFollowsTheLayoutsDirection() {
    if (g_pseudo) QSKIP("the pseudo-translation's run looks at the room only");
    testing::TempDir tree, home;
    const std::string mixed = tree / "Mixed";
    testing::MakeDir(mixed);
    testing::MakeDir(mixed + "/ReadOnly");
    testing::WriteFile(mixed + "/photo", testing::SampleBytes("holiday"));
    testing::WriteFile(mixed + "/ReadOnly/shot", testing::SampleBytes("holiday"));
    std::optional<AsOrdinaryUser> user;
    if (geteuid() == 0) {
      user.emplace(std::vector<std::string>{tree.path(), home.path()});
      if (!user->ok) QSKIP("no ordinary user to run as");
    }
    QCOMPARE(chmod((mixed + "/ReadOnly").c_str(), 0555), 0);
    {
      testing::ScopedEnv state("XDG_STATE_HOME", home / "state");
      if (user) user->Become();
      QCoreApplication::postEvent(qApp, new OpenDocumentsEvent({mixed}));
      QTRY_VERIFY_WITH_TIMEOUT(!RunSummaryText().isEmpty(), 20000);
      if (user) user->Leave();
    }
    chmod((mixed + "/ReadOnly").c_str(), 0700);
    QVERIFY2(RunSummaryText().contains(QLatin1String("Mixed/ReadOnly")), qPrintable(RunSummaryText()));
    QCOMPARE(RunSummaryText().count(QLatin1Char('\n')), 1);  // the counts, then the folder's advice
    Settle(MainWindow());
    auto* summary = MainWindow()->findChild<QLabel*>(QStringLiteral("summaryText"));
    QVERIFY(summary && summary->findChild<QTextDocument*>());
    QStringList misaligned = Misaligned(summary);
    ShowKeptFiles();
    QVERIFY(KeptFilesWindow());
    Settle(KeptFilesWindow());
    misaligned += Misaligned(KeptFilesWindow()->findChild<QLabel*>(QStringLiteral("detailsHeading")));
    KeptFilesWindow()->hide();
    QVERIFY2(misaligned.isEmpty(), qPrintable(misaligned.join(QLatin1Char('\n'))));
  }

  void theMenusAndTheIdleTextAreTheLanguages() {
    if (g_pseudo) QSKIP("the pseudo-translation's run looks at the room only");
    const QString language = LoadedLanguage();  // as asked for: "de_DE"
    const QByteArray lang = qgetenv("LANG");
    QVERIFY2(!language.isEmpty(), lang.constData());
    QStringList menus;
    for (QAction* a : MainMenuBar()->actions()) menus << a->text();
    const QString idle = qobject_cast<QLabel*>(FindControlById(MainWindow(), 1))->text();
    if (language.startsWith(QLatin1String("de"))) {
      QCOMPARE(menus, (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Hilfe")}));
      QVERIFY2(idle.startsWith(QStringLiteral("Legen Sie Dateien oder Ordner hier oder auf dem Namorex-Starter ab")), qPrintable(idle));
    } else {
      // What the window shows is the .ts file's translation, and there is one.
      QCOMPARE(menus, (QStringList{TsTranslation(language, "MenuBar", "&File"), TsTranslation(language, "MenuBar", "&Help")}));
      QCOMPARE(idle, TsTranslation(language, "MainWindow", QString::fromUtf8(kIdleText)));
      QVERIFY(idle != QString::fromUtf8(kIdleText) && menus.first() != QStringLiteral("&File"));
    }
    // Opening the preferences puts the idle text back: in the language too.
    OpenPreferencesSheet();
    QCOMPARE(qobject_cast<QLabel*>(FindControlById(MainWindow(), 1))->text(), idle);
    PreferencesSheet()->hide();
    const bool rightToLeft = language.startsWith(QLatin1String("ar"));
    QCOMPARE(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QCOMPARE(MainWindow()->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // A name in a sentence keeps its own direction in Arabic, and carries
    // nothing invisible elsewhere.
    QCOMPARE(Wording::User().Name(QStringLiteral("photo.jpg")).startsWith(QChar(0x2068)), rightToLeft);
    // So do the names and folders in the lists of Details and the preview.
    RunRowsModel rows;
    RunRow row;
    row.path = "/tmp/photos/a";
    row.kind = RunRow::Kind::kRenamed;
    row.outcome = QStringLiteral("renamed");
    row.newName = QStringLiteral("a.jpg");
    rows.SetRows({row});
    for (int column : {RunRowsModel::kName, RunRowsModel::kNewName, RunRowsModel::kFolder})
      QCOMPARE(rows.index(0, column).data().toString().startsWith(QChar(0x2068)), rightToLeft);
  }

  void noTextIsClipped_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("the main window and its menus") << "main";
    QTest::newRow("the preferences sheet") << "sheet";
    QTest::newRow("the Details window") << "details";
    QTest::newRow("the Preview window") << "preview";
    QTest::newRow("the undo question") << "undo";
  }
  void noTextIsClipped() {
    QFETCH(QString, window);
    QStringList clipped;
    if (window == "main") {
      Settle(MainWindow());
      clipped = Clipped(MainWindow());
      for (QMenu* menu : MainMenuBar()->findChildren<QMenu*>()) {
        menu->popup(MainWindow()->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        clipped += Clipped(menu);
        menu->hide();
      }
    } else if (window == "sheet") {
      OpenPreferencesSheet();
      QWidget* sheet = PreferencesSheet();
      QVERIFY(sheet);
      Settle(sheet);
      clipped = Clipped(sheet);
      sheet->hide();
    } else if (window == "details") {
      std::vector<RunRow> rows(2);
      rows[0].path = "/tmp/holiday/photo";
      rows[0].kind = RunRow::Kind::kRenamed;
      rows[0].outcome = QStringLiteral("renamed");
      rows[0].newName = QStringLiteral("photo.jpg");
      rows[1].path = "/tmp/holiday/scan";
      rows[1].kind = RunRow::Kind::kProblem;
      rows[1].outcome = QStringLiteral("left as it was: name taken");
      rows[1].newName = QStringLiteral("scan.tif");
      ShowRunDetails(MainWindow(), rows, QStringLiteral("1 renamed, 1 left as it was: name taken"), 0,
                     "/tmp/journal.jsonl");
      QWidget* details = RunDetailsWindow();
      QVERIFY(details);
      Settle(details);
      clipped = Clipped(details);
      details->hide();
    } else if (window == "preview") {
      // A preview's end as a run reports it: one file renamed, one taken.
      FileReport renamed;
      renamed.outcome = FileOutcome::kRenamed;
      renamed.newPath = "/tmp/holiday/photo.jpg";
      PreviewFileDone(FilePath("/tmp/holiday/photo"), renamed);
      FileReport taken;
      taken.outcome = FileOutcome::kNameTaken;
      taken.extension = FixedString(".tif");
      PreviewFileDone(FilePath("/tmp/holiday/scan"), taken);
      PreviewRunEnded(false);
      QWidget* preview = PreviewWindow();
      QVERIFY(preview);
      Settle(preview);
      clipped = Clipped(preview);
      preview->hide();
    } else {
      JournalDescription run;
      run.started = QDateTime(QDate(2026, 12, 18), QTime(19, 26, 22), Qt::UTC);
      run.folder = "/home/user/Pictures/Holiday";
      run.renames = 1705;
      run.folders = 3;
      QTimer::singleShot(0, [&clipped] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        Settle(box);
        clipped = Clipped(box);
        box->close();
      });
      ConfirmUndo(run);
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
  }

 private:
  std::unique_ptr<testing::TempPreferences> prefs_;
};

}  // namespace namorex

int main(int argc, char** argv) {
  namorex::testing::TempDir state;
  setenv("XDG_STATE_HOME", state.path().c_str(), 1);
  QApplication app(argc, argv);
  if (argc > 1 && strcmp(argv[1], "pseudo") == 0) {
    namorex::g_pseudo = true;
    // The pseudo-translation's own argument is no test function's name.
    for (int i = 1; i + 1 < argc; ++i) argv[i] = argv[i + 1];
    --argc;
  }
  // Dialog buttons with icons, as the desktops' themes give them.
  QApplication::setStyle(new namorex::IconsOnDialogButtons(QApplication::style()));
  QString language = namorex::LoadTranslations(true);
  if (namorex::g_pseudo) namorex::InstallTranslation(std::make_unique<namorex::PseudoTranslator>());
  namorex::UseLanguage(language);
  namorex::WindowLanguageTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_language_test.moc"
