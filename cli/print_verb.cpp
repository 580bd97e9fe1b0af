// `vanoria-cli print FILE -o OUT.pdf`: the problem or answer sheet as a one-page PDF.
#include <QGuiApplication>
#include <cerrno>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>

#include "cli/escaped_text.h"
#include "cli/print_options.h"
#include "cli/puzzle_files.h"
#include "cli/verbs.h"
#include "files/disk/atomic_write.h"
#include "print/sheet_pdf.h"

namespace vanoria::cli {
namespace {

// The paper sizes of PageNames(), in Qt's terms and in the same order.
constexpr QPageSize::PageSizeId kPageIds[] = {QPageSize::A3, QPageSize::A4, QPageSize::Letter};

QPageSize::PageSizeId PageId(const std::string& name) {
    const auto& names = PageNames();
    // The position found in one list picks the entry in the other: "Letter" is at 2 and gives
    // kPageIds[2]. Checking both sizes keeps the index inside the array if a name is added to
    // PageNames alone.
    for (std::size_t i = 0; i < names.size() && i < std::size(kPageIds); ++i)
        if (names[i] == name) return kPageIds[i];
    return QPageSize::A4;
}

// The tool's own lines are its output; Qt's notes about the environment are not.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "vanoria-cli: %s\n", EscapedText(message.toStdString()).c_str());
}

// Fonts need a GUI application; the offscreen platform needs no display.
std::unique_ptr<QGuiApplication> HeadlessApplication() {
    // Installed before the application is created, so that messages from its start-up pass through
    // the filter too.
    qInstallMessageHandler(QuietQt);
    // Qt keeps references to argc and argv for the life of the application, so they are static.
    // The count leaves out the closing null pointer.
    static int argc = 3;
    static char name[] = "vanoria-cli", flag[] = "-platform", platform[] = "offscreen";
    static char* argv[] = {name, flag, platform, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

PdfSheet RequestFrom(const PrintOptions& options) {
    const Settings defaults;
    PdfSheet request;
    request.sheet = options.answer ? kAnswerSheet : kProblemSheet;
    request.magnification = options.scale;
    request.style.font.setFamily(QString::fromStdString(options.font));
    request.style.font.setBold(defaults.EditFontBold);
    request.style.font.setItalic(defaults.EditFontItalic);
    request.style.colorNumBorder = defaults.ColorNumBorder;
    request.style.heading = !options.noTitle;
    request.style.colorSymbols = options.symbols;
    request.fitPage = options.page == kFitPage;
    if (!request.fitPage) request.pageSize = QPageSize(PageId(options.page));
    return request;
}

}  // namespace

int RunPrint(const PrintOptions& options) {
    Model model;
    LoadedPuzzle loaded;
    if (!AllocateAndLoad(options.input, model, loaded)) return kExitFileError;
    // Tested before Qt starts, so a puzzle without an answer picture fails early and no output is
    // written.
    if (options.answer && !HasAnswerPicture(model)) {
        ReportFileError(options.input, "no answer picture: analyse the puzzle first");
        return kExitFileError;
    }
    // Drawing the text needs the application, so this variable must stay alive until WriteSheetPdf
    // has returned.
    auto application = HeadlessApplication();
    QByteArray pdf;
    const PdfResult result = WriteSheetPdf(model, RequestFrom(options), pdf);
    if (!result.written) {
        ReportFileError(options.output, "cannot draw the PDF page");
        return kExitFileError;
    }
    // A sheet that is cut off earns a warning, not a failure: the PDF is still written and the
    // exit code stays kExitOk.
    if (!result.fits) {
        std::fprintf(stderr,
                     "vanoria-cli: warning: the puzzle does not fit on the page at scale %d and is "
                     "cut off (choose a smaller --scale, a larger --page or --page fit)\n",
                     options.scale);
    }
    // The whole PDF is in memory by now, so a drawing failure never gets as far as the output
    // file.
    if (!WriteFileAtomically(options.output, std::string_view(pdf.constData(), pdf.size()))) {
        ReportFileError(options.output, WriteFailureText(options.output, errno));
        return kExitFileError;
    }
    return kExitOk;
}

// Shares DeclarePrint with the light binary, which pairs it with a function that starts the full
// tool instead of RunPrint.
Verb PrintVerb(CLI::App& app) {
    return DeclaredVerb<PrintOptions, DeclarePrint, RunPrint>(app);
}

}  // namespace vanoria::cli
