// Printing a sheet from the desktop program: the printer kept for the whole run, the print and
// setup dialogs, the abort dialog and the poll that keeps the window alive while drawing.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include "print/print_page.h"

class QPrinter;
class QWidget;

namespace vanoria {

// The printer and its settings; made on first use and kept until the program ends, so that
// what the user chose once stays chosen.
QPrinter& ThePrinter();

// What the program hands to a print job.
struct PrintRequest {
    const Model* model = nullptr;
    int sheet = kProblemSheet;
    int magnification = 300;
    SheetStyle style;
    QString documentPath;  // the current file; empty for an untitled puzzle
};

// Whether sheets are printed and written with the puzzle's title and comment above the grid;
// on at start, and what the user last chose in the print dialog or the PDF question after.
bool& HeadingWanted();

// "プリンタの設定(&Z)": the page setup of the kept printer.
void PrinterSetup(QWidget* owner);
// "問題の印刷(&Q)" and "解答の印刷(&A)": asks about a missing answer, shows the print dialog,
// warns when the sheet does not fit the paper, then draws the page with the abort dialog up and
// `owner` (the main window) disabled. A cancelled job sends nothing to the printer.
void PrintPuzzle(QWidget* owner, const PrintRequest& request);

// An answer sheet without a picture: beeps and asks whether to go on with the problem sheet.
// Returns the sheet to go on with, or -1 to stop.
int ConfirmSheet(QWidget* owner, const Model& model, int sheet);
// The sheet cut off at the paper's edges: asks whether to print it anyway; true for Print.
bool ConfirmCutOff(QWidget* owner);

// "logicAbortDlg": the modeless dialog that lets the user stop a print job. Its cancel button
// and Esc set the abort flag; the dialog stays up until the job closes it.
class AbortDialog : public QDialog {
    Q_OBJECT
  public:
    AbortDialog(QWidget* owner, const QString& documentPath);
    bool PrintAborted() const { return printAborted_; }

  public slots:
    void reject() override;

  private:
    bool printAborted_ = false;
};

// Asked after every drawing call: every 100th call lets the program run its waiting events, so
// the abort dialog's button is heard. Stops when the dialog is gone or the user cancelled.
class PrintPoll : public PagePoll {
  public:
    explicit PrintPoll(AbortDialog* dialog) : dialog_(dialog) {}
    bool Stop() override;

  private:
    QPointer<AbortDialog> dialog_;
    int counter_ = 0;
};

}  // namespace vanoria
