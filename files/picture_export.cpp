// Writing the puzzle drawing as a PNG or SVG file, and the menu command that asks for it.
#include "files/picture_export.h"

#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QImage>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>
#include <QSvgGenerator>
#include <QVBoxLayout>

#include "dialogs/dialog_buttons.h"
#include "dialogs/dialog_messages.h"
#include "files/disk/atomic_write.h"

namespace vanoria {
namespace {

int PngBytes(const Model& model, const ExportChoice& choice, QByteArray& bytes, QString& error) {
    const QSize size = PuzzleSheetSize(model, choice.content, choice.cell);
    if (size.width() > kMaxPngSide || size.height() > kMaxPngSide) {
        error = QCoreApplication::translate(
                    "PictureExport",
                    "画像が大きすぎます（%1 × %2 ピクセル）。マスを小さくしてください。")
                    .arg(size.width())
                    .arg(size.height());
        return 0;
    }
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) {
        error = QCoreApplication::translate("PictureExport", "メモリーが足りません！");
        return 0;
    }
    QPainter painter(&image);
    DrawPuzzleSheet(painter, model, choice.content, choice.cell, choice.style);
    painter.end();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, "PNG") ? 1 : 0;
}

QByteArray SvgBytes(const Model& model, const ExportChoice& choice) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QSize size = PuzzleSheetSize(model, choice.content, choice.cell);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    // A view box equal to the size makes one drawing unit one pixel, as in the PNG.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    QPainter painter(&generator);
    DrawPuzzleSheet(painter, model, choice.content, choice.cell, choice.style);
    // QSvgGenerator writes the document to its device when painting ends, so the bytes are
    // complete only after this.
    painter.end();
    return bytes;
}

}  // namespace

const FilterList& PictureExportFilters() {
    static const FilterList filters = {
        {QCoreApplication::translate("PictureExport", "PNG 画像"), "*.png"},
        {QCoreApplication::translate("PictureExport", "SVG 画像"), "*.svg"},
    };
    return filters;
}

int WritePuzzleSheet(const std::string& path, const Model& model, const ExportChoice& choice,
                     QString& error) {
    const QString suffix = QFileInfo(QString::fromStdString(path)).suffix().toLower();
    QByteArray bytes;
    if (suffix == QLatin1String("svg")) {
        bytes = SvgBytes(model, choice);
    } else if (suffix != QLatin1String("png")) {
        error = QCoreApplication::translate("PictureExport", "PNG か SVG の名前をつけてください。");
        return 0;
    } else if (!PngBytes(model, choice, bytes, error)) {
        return 0;
    }
    if (WriteFileAtomically(path, std::string_view(bytes.constData(), bytes.size()))) return 1;
    error = QCoreApplication::translate("PictureExport", "ファイル %1 に書き込めませんでした。")
                .arg(QString::fromStdString(path));
    return 0;
}

int ChooseExportOptions(QWidget* owner, ExportChoice& choice) {
    QDialog dialog(owner);
    dialog.setWindowTitle(QCoreApplication::translate("PictureExport", "画像として書き出す"));
    auto* problem =
        new QRadioButton(QCoreApplication::translate("PictureExport", "問題（数字つき）"), &dialog);
    auto* answer =
        new QRadioButton(QCoreApplication::translate("PictureExport", "答えの絵"), &dialog);
    problem->setObjectName(QStringLiteral("problem"));
    answer->setObjectName(QStringLiteral("answer"));
    (choice.content == SheetContent::kAnswer ? answer : problem)->setChecked(true);
    auto* cell = new QSpinBox(&dialog);
    cell->setObjectName(QStringLiteral("cell"));
    cell->setRange(kSheetMinCell, kSheetMaxCell);
    cell->setValue(choice.cell);
    cell->setSuffix(QCoreApplication::translate("PictureExport", " ピクセル"));
    auto* form = new QFormLayout;
    form->addRow(problem);
    form->addRow(answer);
    form->addRow(QCoreApplication::translate("PictureExport", "マスの大きさ"), cell);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(OkCancelButtons(&dialog));
    if (dialog.exec() != QDialog::Accepted) return 0;
    choice.content = answer->isChecked() ? SheetContent::kAnswer : SheetContent::kProblem;
    choice.cell = cell->value();
    return 1;
}

void ExportPictureCommand(QWidget* owner, const SheetStyle& style) {
    static ExportChoice last;
    ExportChoice choice = last;
    choice.style = style;
    if (!ChooseExportOptions(owner, choice)) return;
    last = choice;
    const FileContext& context = TheFileContext();
    FileCommandHost none;
    FileCommandHost& host = context.host ? *context.host : none;
    const QString folder = DialogStartFolder(
        context.currentFolder ? *context.currentFolder : std::string(), context.settings);
    const QString chosen = host.ChooseSaveName(owner, folder, DialogFilter(PictureExportFilters()));
    if (chosen.isEmpty() || !context.model) return;
    QString error;
    if (!WritePuzzleSheet(chosen.toStdString(), *context.model, choice, error))
        ShowDialogMessage(owner, error);
}

}  // namespace vanoria
