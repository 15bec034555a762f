#include "VisualStyle.h"

#include "VisualStyleTable.h"
#include "core/CollectionFiles.h"
#include "core/ModulePUB.h"
#include "core/RunState.h"
#include "kit/CommandBars.h"
#include "kit/RibbonBar.h"
#include "kit/StatusBar.h"
#include "kit/StyleLibrary.h"

#include <QFile>
#include <optional>
#include <utility>

namespace VisualStyle {

namespace {

// The style file holds one short line; nothing beyond this is read.
constexpr qint64 MaxStyleFileBytes = 4096;

QString ReadStyleId(const QString& stylesFolder) {
    const QString path = CollectionFiles::StyleFile(stylesFolder);
    if (!ModulePUB::FileExists(path))
        return QStringLiteral("ID_NONE");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("ID_NONE");
    return VisualStyleTable::ReadStyleId(file.read(MaxStyleFileBytes))
        .value_or(QStringLiteral("ID_NONE"));
}

} // namespace

void LoadVisualStyle(kit::CommandBars* bars, kit::RibbonBar* ribbon, const QString& iconPath,
                     const QString& stylesFolder, const QString& launcherFolder, RunState& run) {
    if (!bars)
        return;
    const QString folder =
        stylesFolder.isEmpty() ? CollectionFiles::StylesFolder(launcherFolder) : stylesFolder;
    run.CurrentAppearance = 0;
    const VisualStyleTable::Row& row = VisualStyleTable::FindRow(ReadStyleId(folder));

    // Without a ribbon bar there is no ribbon style to set; the rest of the row still applies.
    if (row.ribbonStyle && ribbon)
        ribbon->options().set(QStringLiteral("RibbonStyle"), *row.ribbonStyle);
    const int theme = row.theme.value_or(bars->theme());
    const QString library = *row.library
                                ? CollectionFiles::StyleLibrary(folder, QLatin1String(row.library))
                                : QString();
    if (row.appearance)
        run.CurrentAppearance = *row.appearance;
    if (row.system) {
        bars->setTheme(1);
        bars->options().set(QStringLiteral("AlwaysShowFullMenus"), 0);
        bars->options().set(QStringLiteral("ShowExpandButtonAlways"), 0);
        bars->recalcLayout();
    }

    // A library that is no style sheet (one of the kit's own binary libraries, a sheet Qt
    // refuses) is taken as missing, so that the window looks as it does without it.
    std::optional<kit::StyleLibrary> style;
    if (ModulePUB::FileExists(library))
        style = kit::StyleLibrary::load(library, QString::fromLatin1(row.ini));
    if (style) {
        ApplyVisualStyle(bars, theme, iconPath, std::move(*style));
        bars->refreshTheme();
    } else {
        bars->setTheme(1);
    }
    bars->recalcLayout();
}

void ApplyVisualStyle(kit::CommandBars* bars, int theme, const QString& iconPath,
                      kit::StyleLibrary library) {
    if (!bars)
        return;
    bars->options().set(QStringLiteral("FrameTheme"), 0);
    bars->options().set(QStringLiteral("RibbonGradient"), theme != 12);
    bars->options().set(QStringLiteral("RibbonFlat"), theme == 12);
    bars->statusBar()->options().set(QStringLiteral("FlatPanes"), theme == 12);
    bars->setStyleLibrary(std::move(library));
    bars->setTheme(theme);
    bars->options().set(QStringLiteral("FrameTheme"), theme == 5 || theme == 6 || theme == 12);
    if (theme == 12 && ModulePUB::FileExists(iconPath))
        bars->loadApplicationIcon(iconPath, 24, 24);
    bars->recalcLayout();
}

} // namespace VisualStyle
