/*
 * Builds the language dialog in code and ties its combo box to the run state. Form_Load reads the
 * stored code and fills the list, ComboBox1_Click writes each choice straight into
 * run.CurrentLanguage, and done stores that value on closing. There is no cancel path: a choice
 * takes effect at once and is kept however the dialog ends.
 */
#include "FRM_Language.h"

#include "LanguageList.h"
#include "Module_Language.h"
#include "core/ModulePUB.h"
#include "core/RunState.h"
#include "core/Twips.h"
#include "kit/ComboBox.h"
#include "kit/Label.h"
#include "kit/Pictures.h"
#include "kit/PushButton.h"
#include "platform/Services.h"

#include <QLabel>

namespace {

// The form was laid out in twips.
QRect Twips(int left, int top, int width, int height) {
    return core::TwipsToPixels(QRect(left, top, width, height));
}

// The values index the array in InfoTexts, so both must keep the same order.
enum InfoLanguage { Italian, English };

struct InfoText {
    QString language;
    QString unit;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const InfoText& InfoTexts(InfoLanguage language) {
    static const InfoText texts[] = {
        {QStringLiteral("Contatta il nostro staff per informazioni su ulteriori linguaggi "
                        "disponibili."),
         QStringLiteral("Le unità di misura possono essere personalizzate dal menu preferenze "
                        "opzioni. ") +
             QStringLiteral("Il programma è impostato per default sulle unità di misura "
                            "internazionali.")},
        {QStringLiteral("Contact the staff Karnelo to have further languages"),
         QStringLiteral("The measurement units can be personalized from the menu Preferences > "
                        "Options. ") +
             QStringLiteral("The default settings of the program are for international "
                            "measurement units.")},
    };
    return texts[language];
}

// The label belongs to its parent, which deletes it; callers may drop the pointer.
kit::Label* AddLabel(QWidget* parent, const QString& name, const QString& caption, QRect place) {
    auto* label = new kit::Label(caption, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

FRM_Language::FRM_Language(const platform::Services& services, RunState& run, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_services(services), m_run(run) {
    setObjectName(QStringLiteral("FRM_Language"));
    setWindowTitle(QStringLiteral("Select language"));
    setWindowIcon(kit::PictureIcon(QStringLiteral("4011.svg")));
    setFixedSize(Twips(0, 0, 5265, 2910).size());
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    setFont(font);

    auto* picture1 = new QWidget(this);
    picture1->setObjectName(QStringLiteral("Picture1"));
    // The strip starts 45 twips above the form and ends at 2955, below the form's height of 2910,
    // so its white reaches both edges.
    picture1->setGeometry(Twips(0, -45, 2115, 3000));
    // A plain child widget does not paint its palette's window colour unless this is set.
    picture1->setAutoFillBackground(true);
    QPalette white = picture1->palette();
    white.setColor(QPalette::Window, Qt::white);
    picture1->setPalette(white);
    auto* image1 = new QLabel(picture1);
    image1->setObjectName(QStringLiteral("Image1"));
    const QRect imagePlace = Twips(60, 120, 1920, 1920);
    image1->setGeometry(imagePlace);
    image1->setPixmap(kit::PicturePixmap(QStringLiteral("language.svg"), imagePlace.size()));

    LblLanguageInfo = AddLabel(
        this, QStringLiteral("LblLanguageInfo"),
        QStringLiteral(
            "Contatta il nostro staff per informazioni su ulteriori linguaggi disponibili."),
        Twips(2340, 180, 2580, 765));
    LblUnitInfo = AddLabel(
        this, QStringLiteral("LblUnitInfo"),
        QStringLiteral(
            "Le unità di misura possono essere personalizzate dal menu preferenze opzioni."),
        Twips(2340, 900, 2820, 1140));
    AddLabel(this, QStringLiteral("Label1"), QStringLiteral("Language"),
             Twips(2340, 2040, 855, 240));

    ComboBox1 = new kit::ComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(Twips(2340, 2280, 1815, 315));
    // Connected before Form_Load runs, so a selectionChanged raised while the stored language is
    // preselected also reaches the handler.
    connect(ComboBox1, &kit::ComboBox::selectionChanged, this, &FRM_Language::ComboBox1_Click);

    auto* command1 = new kit::PushButton(QStringLiteral("&Ok"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setGeometry(Twips(4290, 2280, 675, 315));
    command1->setDefault(true);
    // The button closes without a result of its own; nothing is lost, because storing happens in
    // done and does not look at the result.
    connect(command1, &QPushButton::clicked, this, &QDialog::close);

    // Comes last because it works on the combo box, and the selection handler also needs both info
    // labels.
    Form_Load();
}

void FRM_Language::Form_Load() {
    // A reference into the shared run state: assigning to it changes the program's current
    // language at once, not a local copy.
    QString& CurrentLanguage = m_run.CurrentLanguage;
    CurrentLanguage = ModulePUB::GetSetting(m_services, QStringLiteral("language"));
    // A missing code or one longer than four characters gives way to Italian. The lower-case form
    // still finds the entry IT, since FindLanguageCode ignores case.
    if (CurrentLanguage.isEmpty() || CurrentLanguage.size() > 4)
        CurrentLanguage = QStringLiteral("it");

    const QStringList codes = Module_Language::LanguageCodes(Module_Language::LanguageFolderFiles(
        Module_Language::LanguageFolder(m_services.launcherFolder)));
    for (const QString& code : codes)
        ComboBox1->addEntry(code);

    // The result is a position in codes and is used as a list index, so the entries must stay in
    // the order of codes. With -1 nothing is preselected here.
    const int current = Module_Language::FindLanguageCode(codes, CurrentLanguage);
    if (current >= 0)
        ComboBox1->setListIndex(current);
}

void FRM_Language::ComboBox1_Click() {
    QString& CurrentLanguage = m_run.CurrentLanguage;
    CurrentLanguage = ComboBox1->entryText(ComboBox1->listIndex());
    // The entries come from LanguageCodes in upper case, so comparing with IT is enough. Every
    // other code gets the English texts.
    const InfoText& info = InfoTexts(CurrentLanguage == u"IT" ? Italian : English);
    LblLanguageInfo->setFittedText(info.language);
    LblUnitInfo->setFittedText(info.unit);
}

// Every way of closing a dialog (its button, the close box, Escape) ends here.
void FRM_Language::done(int result) {
    // The setting is written first, so it is already stored when QDialog::done ends the modal loop
    // and exec returns.
    Form_QueryUnload();
    QDialog::done(result);
}

void FRM_Language::Form_QueryUnload() {
    // Writes the value even if the user chose nothing, so an unusable stored code is replaced by
    // the default that Form_Load put in.
    ModulePUB::SaveSetting(m_services, QStringLiteral("language"), m_run.CurrentLanguage);
}

void ShowLanguageDialog(const platform::Services& services, RunState& run, QWidget* parent) {
    FRM_Language dialog(services, run, parent);
    dialog.exec();
}
