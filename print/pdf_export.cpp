// Writing a sheet to a PDF file from the desktop program.
#include "print/pdf_export.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>

#include "files/disk/atomic_write.h"
#include "files/file_dialogs.h"
#include "print/sheet_pdf.h"

namespace vanoria {
namespace {

QString ChoosePdfName(QWidget* owner, const QString& folder, const QString& documentPath) {
    const QString base = documentPath.isEmpty() ? QStringLiteral("logic")
                                                : QFileInfo(documentPath).completeBaseName();
    return SaveFileName(owner, QDir(folder).filePath(base + QStringLiteral(".pdf")),
                        DialogFilter({{QCoreApplication::translate("PdfExport", "PDF ファイル"),
                                       QStringLiteral("*.pdf")}}));
}

}  // namespace

int ChooseExportSheet(QWidget* owner) {
    QMessageBox box(QMessageBox::Question, QString(),
                    QCoreApplication::translate("PdfExport", "どちらをPDFに書き出しますか？"),
                    QMessageBox::NoButton, owner);
    QPushButton* problem =
        box.addButton(QCoreApplication::translate("PdfExport", "問題"), QMessageBox::AcceptRole);
    QPushButton* answer =
        box.addButton(QCoreApplication::translate("PdfExport", "解答"), QMessageBox::AcceptRole);
    box.addButton(QCoreApplication::translate("PdfExport", "キャンセル"), QMessageBox::RejectRole);
    box.setDefaultButton(problem);
    auto* heading =
        new QCheckBox(QCoreApplication::translate("PdfExport", "タイトルとコメントを書き出す"));
    heading->setObjectName(QStringLiteral("printHeading"));
    heading->setChecked(HeadingWanted());
    box.setCheckBox(heading);
    box.exec();
    if (box.clickedButton() != problem && box.clickedButton() != answer) return -1;
    HeadingWanted() = heading->isChecked();
    return box.clickedButton() == problem ? kProblemSheet : kAnswerSheet;
}

int ExportPdf(QWidget* owner, const PrintRequest& request, const QString& folder) {
    int sheet = ChooseExportSheet(owner);
    if (sheet >= 0) sheet = ConfirmSheet(owner, *request.model, sheet);
    if (sheet < 0) return 0;
    PdfSheet pdfSheet;
    pdfSheet.sheet = sheet;
    pdfSheet.magnification = request.magnification;
    pdfSheet.style = request.style;
    pdfSheet.style.heading = request.style.heading && HeadingWanted();
    pdfSheet.pageSize = ThePrinter().pageLayout().pageSize();
    const PageGeometry page = PdfPageGeometry(*request.model, pdfSheet);
    if (!SheetFits(
            PlaceSheet(page, *request.model, request.magnification, sheet, pdfSheet.style)) &&
        !ConfirmCutOff(owner))
        return 0;
    const QString path = ChoosePdfName(owner, folder, request.documentPath);
    if (path.isEmpty()) return 0;
    QByteArray pdf;
    if (WriteSheetPdf(*request.model, pdfSheet, pdf).written &&
        WriteFileAtomically(QFile::encodeName(path).toStdString(),
                            std::string_view(pdf.constData(), pdf.size())))
        return 1;
    QMessageBox box(QMessageBox::Critical, QString(),
                    QCoreApplication::translate("PdfExport", "%1 に書き出せません。").arg(path),
                    QMessageBox::Ok, owner);
    box.exec();
    return 0;
}

}  // namespace vanoria
