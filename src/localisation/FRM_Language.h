#pragma once

#include <QDialog>

namespace platform {
struct Services;
}
struct RunState;
namespace kit {
class ComboBox;
class Label;
} // namespace kit

// Shows the language dialog modally. When it returns, run.CurrentLanguage holds the choice and
// the setting "language" has been stored.
void ShowLanguageDialog(const platform::Services& services, RunState& run,
                        QWidget* parent = nullptr);

// The small dialog in which the user picks the language among those of the "Language" folder.
// Its own texts are fixed: it is never translated. However it closes, it stores the code.
class FRM_Language : public QDialog {
    Q_OBJECT

public:
    FRM_Language(const platform::Services& services, RunState& run, QWidget* parent = nullptr);

    void done(int result) override;

private:
    void Form_Load();
    void ComboBox1_Click();
    void Form_QueryUnload();

    const platform::Services& m_services;
    RunState& m_run;
    kit::Label* LblLanguageInfo = nullptr;
    kit::Label* LblUnitInfo = nullptr;
    kit::ComboBox* ComboBox1 = nullptr;
};
