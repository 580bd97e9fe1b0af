// The help window: a text browser over the help pages in the program's resources.
#include "shell/help_viewer.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "resources/resource_pictures.h"
#include "shell/language.h"

namespace vanoria {
namespace {

// Shows a help page in one window that is reused until it is closed. ShowHelpFile finds the page,
// builds the window if there is none, loads the page and brings the window forward;
// HelpWindowTitle reads the same window's title. Both go through the pointer kept by HelpWindow.
constexpr int kHelpWidth = 560;
constexpr int kHelpHeight = 480;

QPointer<QDialog>& HelpWindow() {
    // QPointer turns null when WA_DeleteOnClose deletes the dialog, which is how the next call
    // knows to build a new one.
    static QPointer<QDialog> window;
    return window;
}

}  // namespace

int ShowHelpFile(QWidget* owner, const QString& baseName) {
    // A page in the language shown, else the Japanese one.
    QString path = ShownLanguage() == QLatin1String(kSourceLanguage)
                       ? QString()
                       : HelpFilePath(baseName + QLatin1Char('_') + ShownLanguage());
    if (path.isEmpty()) path = HelpFilePath(baseName);
    if (path.isEmpty()) return 0;
    QPointer<QDialog>& window = HelpWindow();
    if (!window) {
        window = new QDialog(owner, Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowIcon(ProgramIcon());
        window->resize(kHelpWidth, kHelpHeight);
        auto* browser = new QTextBrowser(window);
        browser->setObjectName(QStringLiteral("helpBrowser"));
        browser->setOpenExternalLinks(false);
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(browser);
        QObject::connect(browser, &QTextBrowser::sourceChanged, window, [browser] {
            browser->window()->setWindowTitle(browser->documentTitle());
        });
    }
    auto* browser = window->findChild<QTextBrowser*>(QStringLiteral("helpBrowser"));
    browser->setSource(QUrl(QStringLiteral("qrc") + path));
    window->setWindowTitle(browser->documentTitle());
    window->show();
    window->raise();
    window->activateWindow();
    return 1;
}

QString HelpWindowTitle() {
    QPointer<QDialog>& window = HelpWindow();
    return window ? window->windowTitle() : QString();
}

}  // namespace vanoria
