// A stand-in for one tool of the collection in the demo layout. It is copied under every tool's
// name and says which tool it stands for, so that starting a tool from the launcher shows
// something without the real programs.

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QString tool = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();

    QWidget window;
    window.setWindowTitle(tool + QStringLiteral(" (demo stand-in)"));
    auto* layout = new QVBoxLayout(&window);

    auto* name = new QLabel(tool);
    name->setTextFormat(Qt::PlainText);
    QFont font = name->font();
    font.setPointSize(font.pointSize() * 2);
    font.setBold(true);
    name->setFont(font);
    layout->addWidget(name);

    auto* note = new QLabel(
        QStringLiteral("This is a demo stand-in for the tool \"%1\" of the Benchlight collection.\n"
                       "The real program is not installed here; Benchlight started this "
                       "placeholder from\n%2")
            .arg(tool, QCoreApplication::applicationFilePath()));
    note->setTextFormat(Qt::PlainText);
    layout->addWidget(note);

    auto* close = new QPushButton(QStringLiteral("Close"));
    QObject::connect(close, &QPushButton::clicked, &window, &QWidget::close);
    layout->addWidget(close, 0, Qt::AlignRight);

    window.show();
    return app.exec();
}
