#pragma once

#include <QtGlobal>

// The command ids the main window answers besides the tools' own (ToolCatalogue). The kit keeps
// ids as numbers: CommandNumber gives an id's number.
enum class CommandId : qint32 {
    HelpMenu = 4000, // the HELP popup button itself, which does nothing
    WebSite = 40011,
    KarneloOnLine = 4002,
    LanguageIT = 4003, // the four language ids are borne by no control
    LanguageEN = 4004,
    LanguageES = 4005,
    LanguageRO = 4006,
    Exit = 4007,
    Help = 4008,
    NormsHelp = 4009, // borne by no control
    SelezionaLingua = 4011,
    UpdateInformation = 1389,
    TrayRestore = 59140,
    TrayExit = 59141,
    TrayBalloon = 59142,
};

constexpr qint32 CommandNumber(CommandId id) {
    return static_cast<qint32>(id);
}

// The ids of the status bar's panes; the language pane shares its id, and its picture, with the
// language command.
enum class PaneId : qint32 {
    Information = 1,
    VersionWarning = 4,
    Version = 12,
    Language = CommandNumber(CommandId::SelezionaLingua),
    CapsLock = 59137,
    NumLock = 59138,
    ScrollLock = 59139,
};

constexpr qint32 PaneNumber(PaneId id) {
    return static_cast<qint32>(id);
}
