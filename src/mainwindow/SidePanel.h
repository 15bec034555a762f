#pragma once

#include <QWidget>

class QLabel;
class NewsBox;
struct RunState;

namespace kit {
class FlatEdit;
}

namespace platform {
struct Services;
}

// The side panel PictureSide: the hovered tool's title and description, the link to the maker's
// web-application site and the news box.
class SidePanel : public QWidget {
    Q_OBJECT
public:
    SidePanel(const platform::Services& services, const RunState& run, QWidget* parent = nullptr);

    // The texts the window's load gives the panel, after the window's translation;
    // webApplicationSite is the link's address when the string table lacks it.
    void SetTexts(const QString& webApplicationSite);
    void LabelTendro_Click();
    void Label3_Click();
    // The site link on the board opens the maker's web-site address of the string table.
    void Labelsito_Click();
    // Fits the auto-sized labels to the texts they now hold.
    void AutoSizeLabels();
    // The titles' colour: black while the window follows a style library, else the panel's own.
    void FollowStyleLibrary(bool styled);

    QLabel* LabelSideTitle;
    QWidget* Picture3;
    QLabel* LabelSideDescr;
    QLabel* Label1;
    QWidget* Picture1;
    QLabel* LabelTendro;
    QLabel* Label3;
    QWidget* Picture2;
    kit::FlatEdit* FlatEditNews;
    NewsBox* News;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OpenAddress(const QString& address);

    const platform::Services& services;
};
