#pragma once

#include "updates/UpdateStatusView.h"

#include <QObject>
#include <QStringList>

// Records what the update check and the updater start do to the main window, in order.
class FakeUpdateStatusView : public UpdateStatusView {
public:
    QObject* requester() override { return &owner; }
    void setFirstPaneText(const QString& text) override {
        firstPaneTexts.append(text);
        events.append(QStringLiteral("pane:") + text);
    }
    void showUpdateOnVersionPane(int iconId, const QString& tooltip) override {
        versionPaneIcon = iconId;
        versionPaneTooltip = tooltip;
        events.append(QStringLiteral("version pane"));
    }
    void offerUpdateItem(const QString& tooltip) override {
        updateItemTooltip = tooltip;
        events.append(QStringLiteral("update item"));
    }
    void setUpdateWarningText(const QString& text) override {
        warningText = text;
        events.append(QStringLiteral("warning:") + text);
    }
    void stopUpdateTimer() override {
        ++timerStops;
        events.append(QStringLiteral("stop timer"));
    }
    void closeLauncher() override {
        ++closes;
        events.append(QStringLiteral("close"));
    }

    QStringList events;
    QStringList firstPaneTexts;
    int versionPaneIcon = 0;
    QString versionPaneTooltip; // empty while the version pane has no update look
    QString updateItemTooltip;  // empty while the update item was not offered
    QString warningText;
    int timerStops = 0;
    int closes = 0;
    QObject owner;
};
