/*
 * Tests the choice of the program's language, from the names in the Language folder to the stored
 * setting. Module_Language finds the folder, lists its files and takes a two-character code from
 * each name; FRM_Language offers these codes, picks one at construction from the stored setting,
 * and updates the run's CurrentLanguage and its two info texts when the choice changes. Closing
 * the dialog, by whatever way is tested here, stores the code. Each test gets new TestServices
 * with a folder of its own, so files and settings must be put in place before the dialog is made.
 */
#include "TestServices.h"
#include "core/ModulePUB.h"
#include "kit/ComboBox.h"
#include "kit/Label.h"
#include "kit/PushButton.h"
#include "localisation/FRM_Language.h"
#include "localisation/LanguageList.h"
#include "localisation/Module_Language.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

namespace {

const QString ItalianLanguageInfo =
    QStringLiteral("Contatta il nostro staff per informazioni su ulteriori linguaggi disponibili.");
const QString ItalianUnitInfo =
    QStringLiteral("Le unità di misura possono essere personalizzate dal menu preferenze opzioni. "
                   "Il programma è impostato per default sulle unità di misura internazionali.");
// The first sentence of the text above by itself, which the dialog shows as long as no entry has
// been selected.
const QString ItalianUnitDesign =
    QStringLiteral("Le unità di misura possono essere personalizzate dal menu preferenze opzioni.");
const QString EnglishLanguageInfo =
    QStringLiteral("Contact the staff Karnelo to have further languages");
const QString EnglishUnitInfo =
    QStringLiteral("The measurement units can be personalized from the menu Preferences > "
                   "Options. The default settings of the program are for international "
                   "measurement units.");

} // namespace

class TestFrmLanguage : public QObject {
    Q_OBJECT

    std::unique_ptr<TestServices> ts;

    // Makes the folder and puts empty files in it, since only the names matter. A QVERIFY that
    // fails in here ends this helper alone; the calling test is marked as failed but runs on.
    void addFiles(const QStringList& names, const QString& folder = QStringLiteral("Language")) {
        QDir(ts->folder.path()).mkpath(folder);
        for (const QString& name : names) {
            QFile file(ts->folder.path() + QLatin1Char('/') + folder + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
    void store(const QString& code) {
        ts->settings.write(ModulePUB::SettingsApplication, ModulePUB::SettingsSection,
                           QStringLiteral("language"), code);
    }
    // The default cannot be a language code, so a setting that was never written is told apart
    // from any stored one.
    QString stored() const {
        return ts->settings.read(ModulePUB::SettingsApplication, ModulePUB::SettingsSection,
                                 QStringLiteral("language"), QStringLiteral("<none>"));
    }
    // Gives the entries in the order shown. Without a combo box the list is empty, so the caller's
    // comparison fails instead of crashing.
    static QStringList entries(const FRM_Language& dialog) {
        auto* combo = dialog.findChild<kit::ComboBox*>(QStringLiteral("ComboBox1"));
        QStringList all;
        for (int i = 0; combo && i < combo->entryCount(); ++i)
            all.append(combo->entryText(i));
        return all;
    }
    static kit::ComboBox* combo(const FRM_Language& dialog) {
        return dialog.findChild<kit::ComboBox*>(QStringLiteral("ComboBox1"));
    }
    static QString languageInfo(const FRM_Language& dialog) {
        return dialog.findChild<kit::Label*>(QStringLiteral("LblLanguageInfo"))->text();
    }
    static QString unitInfo(const FRM_Language& dialog) {
        return dialog.findChild<kit::Label*>(QStringLiteral("LblUnitInfo"))->text();
    }

private Q_SLOTS:
    void init() {
        ts = std::make_unique<TestServices>();
        // A value no test expects, so a dialog that leaves CurrentLanguage alone is noticed.
        ts->run.CurrentLanguage = QStringLiteral("XX");
    }

    // The rows agree with one reading: a name with an underscore gives the two characters that
    // begin six from its end, in upper case. For Benchlight_EN.csv these are EN, just before the
    // four characters of the extension.
    void codesFromFileNames_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("two tables")
            << QStringList{"Benchlight_EN.csv", "Benchlight_IT.csv"} << QStringList{"EN", "IT"};
        // Nothing checks that the code is a real language: v2 becomes V2.
        QTest::newRow("odd suffix") << QStringList{"Benchlight_v2.csv"} << QStringList{"V2"};
        QTest::newRow("any extension, upper case")
            << QStringList{"Benchlight_it.txt"} << QStringList{"IT"};
        // Six from the end of Benchlight.csv stands ht, but without an underscore the name gives
        // no code.
        QTest::newRow("no underscore")
            << QStringList{"README.txt", "Benchlight.csv"} << QStringList{};
        // Equal codes are not merged, so the codes keep one entry for each file that gives one.
        QTest::newRow("same code twice")
            << QStringList{"Benchlight_EN.csv", "Old_EN.txt"} << QStringList{"EN", "EN"};
        // One character too short to count six back from the end, so it gives nothing.
        QTest::newRow("five characters") << QStringList{"a_b.c"} << QStringList{};
        // The shortest name that gives a code. Six from the end is its very start, so the code is
        // AB although it stands before the underscore.
        QTest::newRow("six characters") << QStringList{"ab_c.d"} << QStringList{"AB"};
        // Two blanks are dropped, while one blank with a letter, as in the next row, is kept
        // untrimmed.
        QTest::newRow("blank code") << QStringList{"Bench_  .csv"} << QStringList{};
        QTest::newRow("half blank code kept as is")
            << QStringList{"Bench_ e.csv"} << QStringList{" E"};
        QTest::newRow("help file counts too")
            << QStringList{"Benchlight_RO.chm"} << QStringList{"RO"};
    }
    void codesFromFileNames() {
        QFETCH(QStringList, names);
        QFETCH(QStringList, codes);
        QCOMPARE(Module_Language::LanguageCodes(names), codes);
    }

    // The search ignores case, takes the first of equal codes and gives -1 when nothing matches.
    // The dialog tests show the same -1 as the combo box's index for no selection.
    void findCode_data() {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("index");
        QTest::newRow("lower case") << QStringList{"EN", "IT"} << "it" << 1;
        QTest::newRow("first of two") << QStringList{"EN", "EN"} << "en" << 0;
        QTest::newRow("none") << QStringList{"EN"} << "it" << -1;
        QTest::newRow("empty list") << QStringList{} << "it" << -1;
    }
    void findCode() {
        QFETCH(QStringList, codes);
        QFETCH(QString, current);
        QFETCH(int, index);
        QCOMPARE(Module_Language::FindLanguageCode(codes, current), index);
    }

    // The file with a leading dot and the folder named like a table must both be left out. The
    // files are made with b first, so the expected order shows that the list is sorted by name.
    void folderListing() {
        addFiles({"b_EN.csv", "A_IT.csv", ".Benchlight_DE.csv"});
        QDir(ts->folder.path()).mkpath(QStringLiteral("Language/Old_FR.csv"));
        const QString folder = Module_Language::LanguageFolder(ts->folder.path());
        QCOMPARE(folder, ts->folder.path() + QStringLiteral("/Language"));
        QCOMPARE(Module_Language::LanguageFolderFiles(folder),
                 (QStringList{"A_IT.csv", "b_EN.csv"}));
    }

    void folderFoundInAnotherCase() {
        addFiles({"Benchlight_EN.csv"}, QStringLiteral("language"));
        const QString folder = Module_Language::LanguageFolder(ts->folder.path());
        // The path comes back with the folder's name as it is on disk, so it can be opened where
        // file names are case-sensitive.
        QCOMPARE(folder, ts->folder.path() + QStringLiteral("/language"));
        QCOMPARE(Module_Language::LanguageFolderFiles(folder), QStringList{"Benchlight_EN.csv"});
    }

    // Without a folder the path is empty, and an empty path lists no files, so the one result can
    // be passed on to the other without a check.
    void missingFolderListsNothing() {
        QCOMPARE(Module_Language::LanguageFolder(ts->folder.path()), QString());
        QCOMPARE(Module_Language::LanguageFolderFiles(QString()), QStringList());
    }

    void layout() {
        // No language files are needed here, as the dialog has its full layout even with an empty
        // list.
        FRM_Language dialog(ts->services, ts->run);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Select language"));
        QCOMPARE(dialog.size(), QSize(351, 194));
        QCOMPARE(dialog.font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(dialog.font().pointSizeF(), 8.25);
        // The title bar offers closing only; closing that way stores the choice, as a later test
        // shows.
        QVERIFY(!(dialog.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        auto* ok = dialog.findChild<kit::PushButton*>(QStringLiteral("Command1"));
        QVERIFY(ok);
        QCOMPARE(ok->text(), QStringLiteral("&Ok"));
        QCOMPARE(ok->geometry(), QRect(286, 152, 45, 21));
        QCOMPARE(combo(dialog)->geometry(), QRect(156, 152, 121, 21));
        auto* caption = dialog.findChild<kit::Label*>(QStringLiteral("Label1"));
        QCOMPARE(caption->text(), QStringLiteral("Language"));
        QCOMPARE(caption->geometry(), QRect(156, 136, 57, 16));
        QCOMPARE(dialog.findChild<kit::Label*>(QStringLiteral("LblLanguageInfo"))->geometry(),
                 QRect(156, 12, 172, 51));
        QCOMPARE(dialog.findChild<kit::Label*>(QStringLiteral("LblUnitInfo"))->geometry(),
                 QRect(156, 60, 188, 76));
        auto* image = dialog.findChild<QLabel*>(QStringLiteral("Image1"));
        QCOMPARE(image->geometry(), QRect(4, 8, 128, 128));
        QVERIFY(!image->pixmap().isNull());
        QVERIFY(!dialog.windowIcon().isNull());
    }

    // The design was drawn for Tahoma; with a wider substitute font every word of both texts
    // must still be inside its label, above the "Language" caption.
    void infoTextsFitTheirLabels_data() {
        QTest::addColumn<int>("entry");
        QTest::newRow("EN") << 0;
        QTest::newRow("IT") << 1;
    }

    void infoTextsFitTheirLabels() {
        QFETCH(int, entry);
        addFiles({"Benchlight_EN.csv", "Benchlight_IT.csv"});
        FRM_Language dialog(ts->services, ts->run);
        // The list is sorted, so entry 0 is EN and entry 1 is IT whatever order the files were
        // made in. Selecting an entry puts the texts of that language into the labels.
        combo(dialog)->setListIndex(entry);
        for (const char* name : {"LblLanguageInfo", "LblUnitInfo"}) {
            auto* label = dialog.findChild<kit::Label*>(QLatin1String(name));
            // heightForWidth gives the height the wrapped text needs at the label's width, with
            // the font really in use.
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), name);
        }
        // The label must not have been enlarged to make the text fit: from 60 it is 76 high and
        // ends at 136, just where the caption begins.
        QCOMPARE(dialog.findChild<kit::Label*>(QStringLiteral("LblUnitInfo"))->geometry(),
                 QRect(156, 60, 188, 76));
    }

    // With nothing stored, Italian is chosen although EN comes first in the list. CurrentLanguage
    // and both texts are already set when the constructor returns, before the dialog is shown.
    void firstStartSelectsItalian() {
        addFiles({"Benchlight_IT.csv", "Benchlight_EN.csv"});
        FRM_Language dialog(ts->services, ts->run);
        QCOMPARE(entries(dialog), (QStringList{"EN", "IT"}));
        QCOMPARE(combo(dialog)->listIndex(), 1);
        QCOMPARE(ts->run.CurrentLanguage, QStringLiteral("IT"));
        QCOMPARE(languageInfo(dialog), ItalianLanguageInfo);
        QCOMPARE(unitInfo(dialog), ItalianUnitInfo);

        dialog.show();
        // The button has to close the dialog as well as store the choice.
        dialog.findChild<kit::PushButton*>(QStringLiteral("Command1"))->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(stored(), QStringLiteral("IT"));
    }

    void choiceStoredByCloseBox() {
        addFiles({"Benchlight_IT.csv", "Benchlight_EN.csv"});
        FRM_Language dialog(ts->services, ts->run);
        dialog.show();
        combo(dialog)->setListIndex(0);
        // The choice takes effect at once in CurrentLanguage and in the texts; the stored setting
        // is checked after the dialog has closed.
        QCOMPARE(ts->run.CurrentLanguage, QStringLiteral("EN"));
        QCOMPARE(languageInfo(dialog), EnglishLanguageInfo);
        QCOMPARE(unitInfo(dialog), EnglishUnitInfo);
        QVERIFY(dialog.close());
        QCOMPARE(stored(), QStringLiteral("EN"));
    }

    // Escape does not cancel here: the language picked before it is stored just as with the close
    // box.
    void choiceStoredByEscape() {
        addFiles({"Benchlight_IT.csv", "Benchlight_EN.csv"});
        FRM_Language dialog(ts->services, ts->run);
        dialog.show();
        combo(dialog)->setListIndex(0);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(stored(), QStringLiteral("EN"));
    }

    void backToItalianShowsItalian() {
        addFiles({"Benchlight_IT.csv", "Benchlight_EN.csv"});
        // Stored in lower case, it still selects EN, and CurrentLanguage then takes the list's
        // spelling.
        store(QStringLiteral("en"));
        FRM_Language dialog(ts->services, ts->run);
        QCOMPARE(combo(dialog)->listIndex(), 0);
        QCOMPARE(ts->run.CurrentLanguage, QStringLiteral("EN"));
        QCOMPARE(languageInfo(dialog), EnglishLanguageInfo);
        // Selecting Italian by hand gives the full unit text, the same as on a first start.
        combo(dialog)->setListIndex(1);
        QCOMPARE(languageInfo(dialog), ItalianLanguageInfo);
        QCOMPARE(unitInfo(dialog), ItalianUnitInfo);
    }

    // The info texts exist in two languages only, so any code but Italian, here RO, is shown with
    // the English ones.
    void otherCodesShowEnglish() {
        addFiles({"Benchlight_RO.csv"});
        store(QStringLiteral("RO"));
        FRM_Language dialog(ts->services, ts->run);
        QCOMPARE(ts->run.CurrentLanguage, QStringLiteral("RO"));
        QCOMPARE(languageInfo(dialog), EnglishLanguageInfo);
        QCOMPARE(unitInfo(dialog), EnglishUnitInfo);
    }

    // A stored code of seven characters is not used; the lower-case it takes its place. The folder
    // holds only EN, so no entry is selected, the index is -1 and the unit label keeps its shorter
    // design text. Closing then stores the replacement over the long code.
    void longStoredCodeFallsBackToIt() {
        addFiles({"Benchlight_EN.csv"});
        store(QStringLiteral("ENGLISH"));
        FRM_Language dialog(ts->services, ts->run);
        QCOMPARE(combo(dialog)->listIndex(), -1);
        QCOMPARE(ts->run.CurrentLanguage, QStringLiteral("it"));
        QCOMPARE(languageInfo(dialog), ItalianLanguageInfo);
        QCOMPARE(unitInfo(dialog), ItalianUnitDesign);
        dialog.show();
        dialog.close();
        QCOMPARE(stored(), QStringLiteral("it"));
    }

    // Four characters are still accepted, so the code stays in CurrentLanguage as stored although
    // no entry matches it.
    void fourCharacterCodeKept() {
        addFiles({"Benchlight_EN.csv"});
        store(QStringLiteral("ENGL"));
        FRM_Language dialog(ts->services, ts->run);
        QCOMPARE(combo(dialog)->listIndex(), -1);
        QCOMPARE(ts->run.CurrentLanguage, QStringLiteral("ENGL"));
    }

    // Both files are listed, and the stored code selects the upper of the two equal entries.
    void sameCodeTwiceSelectsFirst() {
        addFiles({"Benchlight_EN.csv", "Old_EN.txt"});
        store(QStringLiteral("EN"));
        FRM_Language dialog(ts->services, ts->run);
        QCOMPARE(entries(dialog), (QStringList{"EN", "EN"}));
        QCOMPARE(combo(dialog)->listIndex(), 0);
    }

    // With nothing to choose from and nothing stored, closing still writes the fallback code, so
    // the setting is not left empty.
    void missingFolderStoresIt() {
        FRM_Language dialog(ts->services, ts->run);
        QCOMPARE(combo(dialog)->entryCount(), 0);
        dialog.show();
        dialog.close();
        QCOMPARE(stored(), QStringLiteral("it"));
    }

    void startsFromTheStoredSetting() {
        addFiles({"Benchlight_IT.csv", "Benchlight_EN.csv"});
        store(QStringLiteral("EN"));
        // Set to differ from the stored code, to show which of the two the dialog goes by: the
        // stored one wins.
        ts->run.CurrentLanguage = QStringLiteral("IT");
        FRM_Language dialog(ts->services, ts->run);
        QCOMPARE(ts->run.CurrentLanguage, QStringLiteral("EN"));
    }

    void shownModally() {
        addFiles({"Benchlight_IT.csv", "Benchlight_EN.csv"});
        bool wasModal = false;
        // Queued before the dialog opens, because ShowLanguageDialog does not return until the
        // dialog is closed. The timer fires inside the dialog's own event loop, picks EN and
        // closes it.
        QTimer::singleShot(0, [&wasModal] {
            QWidget* dialog = QApplication::activeModalWidget();
            wasModal = dialog && qobject_cast<FRM_Language*>(dialog);
            if (dialog) {
                dialog->findChild<kit::ComboBox*>(QStringLiteral("ComboBox1"))->setListIndex(0);
                // Without this the call below would never return and the test would hang.
                dialog->close();
            }
        });
        ShowLanguageDialog(ts->services, ts->run);
        QVERIFY(wasModal);
        // Both the running program and the stored setting must have the choice once the call is
        // back.
        QCOMPARE(ts->run.CurrentLanguage, QStringLiteral("EN"));
        QCOMPARE(stored(), QStringLiteral("EN"));
    }
};

QTEST_MAIN(TestFrmLanguage)
#include "tst_frm_language.moc"
