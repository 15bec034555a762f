#pragma once

#include "kit/AppearanceControl.h"

#include <QPlainTextEdit>

namespace kit {

// The kit's flat edit box: multi-line plain text. text() gives back exactly what setText()
// stored (line ends included) until the user edits the box.
class FlatEdit : public QPlainTextEdit, public AppearanceControl {
    Q_OBJECT
    Q_PROPERTY(int Appearance READ appearance WRITE setAppearance)
    Q_PROPERTY(QString Text READ text WRITE setText)
    Q_PROPERTY(int ScrollBars READ scrollBars WRITE setScrollBars)

public:
    // The kit's scroll-bar settings.
    enum ScrollBarSetting { NoScrollBars = 0, Horizontal = 1, Vertical = 2, Both = 3 };

    explicit FlatEdit(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    int scrollBars() const { return m_scrollBars; }
    // A horizontal bar turns word wrapping off; without one, lines wrap at the box's width.
    void setScrollBars(int setting);

Q_SIGNALS:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_text;
    int m_scrollBars = NoScrollBars;
    bool m_settingText = false;
};

} // namespace kit
