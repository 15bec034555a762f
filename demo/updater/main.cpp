// A stand-in for the updater "upd.exe" in the demo layout. The launcher starts the updater with
// one argument, "<launcher path>|<package address>|<language flag>", and closes; this stand-in
// only shows what it received, so that the hand-over can be seen without the real updater. It
// downloads and installs nothing.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <QWidget>

namespace {

QLabel* PlainLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);

    QWidget window;
    window.setWindowTitle(QStringLiteral("upd.exe (demo stand-in)"));
    auto* layout = new QVBoxLayout(&window);

    auto* title = PlainLabel(QStringLiteral("Benchlight updater (demo stand-in)"));
    QFont font = title->font();
    font.setPointSize(font.pointSize() * 2);
    font.setBold(true);
    title->setFont(font);
    layout->addWidget(title);

    layout->addWidget(PlainLabel(
        QStringLiteral("This is a demo stand-in for the updater \"upd.exe\" of the Benchlight "
                       "collection.\nIt installs nothing: it only shows what the launcher "
                       "handed over.")));

    layout->addWidget(PlainLabel(QStringLiteral("Arguments received: %1").arg(arguments.size())));
    for (const QString& argument : arguments) {
        layout->addWidget(PlainLabel(argument));
        const QStringList parts = argument.split(QLatin1Char('|'));
        if (parts.size() == 3) {
            layout->addWidget(PlainLabel(QStringLiteral("  launcher: %1\n  package: %2\n"
                                                        "  language flag: %3")
                                             .arg(parts[0], parts[1], parts[2])));
        }
    }

    auto* close = new QPushButton(QStringLiteral("Close"));
    QObject::connect(close, &QPushButton::clicked, &window, &QWidget::close);
    layout->addWidget(close, 0, Qt::AlignRight);

    window.show();
    return app.exec();
}
