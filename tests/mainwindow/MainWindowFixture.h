#pragma once

#include "TestFiles.h"
#include "TestServices.h"
#include "core/ModulePUB.h"
#include "localisation/HelpFile.h"
#include "localisation/Module_Language.h"
#include "mainwindow/MDIForm1.h"
#include "mainwindow/StatusPanes.h"

#include <QDir>
#include <QFile>
#include <memory>

// A launcher folder with string tables written by the test, and the main window over it with
// a scripted language dialog.
struct MainWindowFixture {
    explicit MainWindowFixture(const QString& code = QStringLiteral("EN")) {
        setSetting(QStringLiteral("Path"), folder() + QStringLiteral("/Benchlight.exe"));
        if (!code.isEmpty())
            setSetting(QStringLiteral("language"), code);
        QDir(folder()).mkpath(QStringLiteral("Language"));
        writeTable(QStringLiteral("IT"), {});
    }

    QString folder() const { return test.services.launcherFolder; }
    QString setting(const QString& key) const {
        return test.settings.read(ModulePUB::SettingsApplication, ModulePUB::SettingsSection, key,
                                  QStringLiteral("<none>"));
    }
    void setSetting(const QString& key, const QString& value) {
        test.settings.values.insert(FakeSettingsStore::address(ModulePUB::SettingsApplication,
                                                               ModulePUB::SettingsSection, key),
                                    value);
    }
    // Writes Language/Benchlight_<code>.csv, one line per entry, CR LF line ends.
    void writeTable(const QString& code, const QStringList& lines) {
        QFile file(folder() + QStringLiteral("/Language/Benchlight_") + code +
                   QStringLiteral(".csv"));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (const QString& line : lines)
            file.write(line.toUtf8() + "\r\n");
    }
    // Moves the launcher's folder one level down, so that the shared styles folder beside it lies
    // in the test's own folder, with the shipped style files named and Style.txt naming the style.
    // False when a file could not be laid out.
    bool useShippedStyle(const QByteArray& styleId, const QStringList& files) {
        const QString root = test.folder.path();
        test.services.launcherFolder = root + QStringLiteral("/Benchlight");
        QDir().mkpath(folder() + QStringLiteral("/Language"));
        setSetting(QStringLiteral("Path"), folder() + QStringLiteral("/Benchlight.exe"));
        writeTable(QStringLiteral("IT"), {});
        const QString styles = root + QStringLiteral("/Styles18/");
        QDir().mkpath(styles);
        for (const QString& name : files)
            if (!QFile::copy(QStringLiteral(BENCHLIGHT_SOURCE_DIR "/data/styles/") + name,
                             styles + name))
                return false;
        return TestFiles::WriteFile(styles + QStringLiteral("Style.txt"), styleId + "\r\n");
    }
    void touch(const QString& relativePath) {
        TestFiles::WriteFile(folder() + QLatin1Char('/') + relativePath);
    }

    MDIForm1& build() {
        window = std::make_unique<MDIForm1>(test.services, test.run);
        window->setLanguageDialog(
            [this](const platform::Services& services, RunState& run, QWidget*) {
                ++dialogCalls;
                run.CurrentLanguage = dialogChoice;
                ModulePUB::SaveSetting(services, QStringLiteral("language"), dialogChoice);
            });
        return *window;
    }
    MDIForm1& load() {
        build().Form_Load();
        return *window;
    }

    TestServices test;
    std::unique_ptr<MDIForm1> window;
    int dialogCalls = 0;
    QString dialogChoice = QStringLiteral("EN");
};
