// A print job from the menu: the kept printer, its dialogs, the questions and the drawing.
#include "print/print_job.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryFile>
#include <QVBoxLayout>
#include <memory>
#include <string_view>

#include "files/disk/atomic_write.h"
#include "files/disk/regular_file.h"

namespace vanoria {
namespace {

// The request's style with the heading as the user last chose it.
SheetStyle StyleChosen(SheetStyle style) {
    style.heading = style.heading && HeadingWanted();
    return style;
}

void ShowPrintError(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QString(), text, QMessageBox::Ok, owner);
    box.exec();
}

// The wait cursor from the print dialog's close until the abort dialog is up.
class WaitCursor {
  public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { Restore(); }
    void Restore() {
        if (active_) QGuiApplication::restoreOverrideCursor();
        active_ = false;
    }

  private:
    bool active_ = true;
};

// Qt's print dialog opens the file chosen to print to, to see that it can be written, and on a
// FIFO that open waits forever. A FIFO or a device is refused before the dialog's own check.
void RefuseSpecialFiles(QPrintDialog& dialog) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (!buttons || !edit) return;
    QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, edit] {
        const QString name = edit->isEnabled() ? edit->text() : QString();
        if (!name.isEmpty() && IsSpecialFile(QFile::encodeName(name).toStdString())) {
            ShowPrintError(&dialog,
                           QCoreApplication::translate("PrintJob",
                                                       "ファイル %1 に書き込めませんでした。\n"
                                                       "not a regular file")
                               .arg(name));
            return;
        }
        if (!QMetaObject::invokeMethod(&dialog, "_q_checkFields")) dialog.accept();
    });
}

// The print dialog's page of the program's own: whether the title and comment are printed.
QWidget* HeadingTab(QCheckBox*& box) {
    auto* tab = new QWidget;
    tab->setWindowTitle(QCoreApplication::translate("PrintJob", "タイトル"));
    box =
        new QCheckBox(QCoreApplication::translate("PrintJob", "タイトルとコメントを印刷する"), tab);
    box->setObjectName(QStringLiteral("printHeading"));
    box->setChecked(HeadingWanted());
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(box);
    layout->addStretch();
    return tab;
}

// The print dialog on the kept printer: no page ranges and no selection, but printing to a file.
bool ChoosePrinter(QWidget* owner) {
    QPrintDialog dialog(&ThePrinter(), owner);
    QCheckBox* heading = nullptr;
    dialog.setOptionTabs({HeadingTab(heading)});
    RefuseSpecialFiles(dialog);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted) return false;
    HeadingWanted() = heading->isChecked();
    return true;
}

// Draws the page into a recording while the abort dialog can stop it: a printer job, once
// begun, cannot be taken back, so nothing reaches the printer until the page is complete.
bool RecordPage(QPicture& page, const PageGeometry& geometry, const PrintRequest& request,
                int sheet, AbortDialog& dialog) {
    QPainter painter(&page);
    PrintPoll poll(&dialog);
    return DrawPuzzlePage(painter, geometry, *request.model, request.magnification, sheet,
                          StyleChosen(request.style), poll) == 1;
}

// Plays the recorded page on the printer. A PDF file chosen in the print dialog is written to a
// private temporary file first and then replaces the chosen file as a save does: through a
// symbolic link, keeping its mode, and never over a FIFO or a device.
bool SendPage(QPrinter& printer, const QPicture& page) {
    const QString target = printer.outputFileName();
    std::unique_ptr<QTemporaryFile> temporary;
    if (printer.outputFormat() == QPrinter::PdfFormat && !target.isEmpty()) {
        temporary = std::make_unique<QTemporaryFile>();
        if (!temporary->open()) return false;
        printer.setOutputFileName(temporary->fileName());
    }
    printer.setDocName(QStringLiteral("Dodiv Output"));
    QPainter painter;
    bool sent = painter.begin(&printer);
    if (sent) {
        // A recording plays back scaled from its own resolution to the device's; the page was
        // drawn in device pixels already.
        painter.scale(double(page.logicalDpiX()) / printer.logicalDpiX(),
                      double(page.logicalDpiY()) / printer.logicalDpiY());
        painter.drawPicture(0, 0, page);
        sent = painter.end();
    }
    if (temporary) {
        printer.setOutputFileName(target);
        const QByteArray pdf = sent ? temporary->readAll() : QByteArray();
        sent = sent && !pdf.isEmpty() &&
               WriteFileAtomically(QFile::encodeName(target).toStdString(),
                                   std::string_view(pdf.constData(), pdf.size()));
    }
    return sent;
}

}  // namespace

bool& HeadingWanted() {
    static bool wanted = true;
    return wanted;
}

QPrinter& ThePrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

void PrinterSetup(QWidget* owner) {
    QPageSetupDialog dialog(&ThePrinter(), owner);
    dialog.exec();
}

int ConfirmSheet(QWidget* owner, const Model& model, int sheet) {
    if (sheet != kAnswerSheet || HasAnswerPicture(model)) return sheet;
    QApplication::beep();
    QMessageBox box(
        QMessageBox::Critical, QString(),
        QCoreApplication::translate("PrintJob",
                                    "正しく、解答がされてません。\n解答が一つしかないか確認して"
                                    "ください。\n\n問題のみ印刷しますか？"),
        QMessageBox::Yes | QMessageBox::No, owner);
    return box.exec() == QMessageBox::Yes ? kProblemSheet : -1;
}

bool ConfirmCutOff(QWidget* owner) {
    QMessageBox box(
        QMessageBox::Warning, QString(),
        QCoreApplication::translate("PrintJob",
                                    "この印刷倍率では問題が用紙に収まりません。\n印刷倍率を小さく"
                                    "するか、大きな用紙を選んでください。"),
        QMessageBox::NoButton, owner);
    QPushButton* print =
        box.addButton(QCoreApplication::translate("PrintJob", "印刷"), QMessageBox::AcceptRole);
    box.addButton(QCoreApplication::translate("PrintJob", "キャンセル"), QMessageBox::RejectRole);
    box.exec();
    return box.clickedButton() == print;
}

void PrintPuzzle(QWidget* owner, const PrintRequest& request) {
    const int sheet = ConfirmSheet(owner, *request.model, request.sheet);
    if (sheet < 0) return;
    if (!ChoosePrinter(owner)) {
        ShowPrintError(owner, QCoreApplication::translate("PrintJob", "%1 を印刷できません。")
                                  .arg(request.documentPath));
        return;
    }
    QPrinter& printer = ThePrinter();
    const PageGeometry geometry = GeometryOf(printer);
    if (!SheetFits(PlaceSheet(geometry, *request.model, request.magnification, sheet,
                              StyleChosen(request.style))) &&
        !ConfirmCutOff(owner))
        return;
    WaitCursor cursor;
    // The events run while the page is drawn may close the owner, and the dialog with it.
    QPointer<QWidget> window(owner);
    QPointer<AbortDialog> dialog = new AbortDialog(owner, request.documentPath);
    dialog->show();
    if (!dialog->isVisible()) {
        delete dialog;
        cursor.Restore();
        ShowPrintError(owner, QCoreApplication::translate(
                                  "PrintJob", "印刷中止ダイアログ ボックスを作成できません。"));
        return;
    }
    if (owner) owner->setEnabled(false);
    dialog->setEnabled(true);  // a window of its own stays usable under its disabled owner
    cursor.Restore();
    QPicture page;
    const bool complete = RecordPage(page, geometry, request, sheet, *dialog);
    delete dialog;
    const bool sent = !complete || SendPage(printer, page);
    if (window) window->setEnabled(true);
    if (!sent)
        ShowPrintError(window, QCoreApplication::translate("PrintJob", "印刷を開始できません。"));
}

}  // namespace vanoria
