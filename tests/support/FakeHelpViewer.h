#pragma once

#include "platform/HelpViewer.h"

#include <QStringList>

// Records the help files it was asked to open.
class FakeHelpViewer : public platform::HelpViewer {
public:
    bool openHelpFile(const QString& path) override {
        openedFiles.append(path);
        return openResult;
    }

    QStringList openedFiles;
    bool openResult = true;
};
