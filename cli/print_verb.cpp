// `vanoria-cli print FILE -o OUT.pdf`: the problem or answer sheet as a one-page PDF.
#include <QGuiApplication>
#include <cerrno>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "cli/puzzle_files.h"
#include "cli/verbs.h"
#include "print/sheet_pdf.h"
#include "shell/atomic_write.h"
#include "shell/settings.h"

namespace vanoria::cli {
namespace {

const char* const kFitPage = "fit";

struct PrintOptions {
    std::string input;
    std::string output;
    bool answer = false;
    int scale = Settings{}.PrintMag;
    std::string page = "A4";
    std::string font = Settings{}.EditFontName;
};

const std::map<std::string, QPageSize::PageSizeId>& PageNames() {
    static const std::map<std::string, QPageSize::PageSizeId> names = {
        {"A4", QPageSize::A4}, {"A3", QPageSize::A3}, {"Letter", QPageSize::Letter}};
    return names;
}

// The tool's own lines are its output; Qt's notes about the environment are not.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "vanoria-cli: %s\n", message.toLocal8Bit().constData());
}

// Fonts need a GUI application; the offscreen platform needs no display.
std::unique_ptr<QGuiApplication> HeadlessApplication() {
    qInstallMessageHandler(QuietQt);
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
    request.fitPage = options.page == kFitPage;
    if (!request.fitPage) request.pageSize = QPageSize(PageNames().at(options.page));
    return request;
}

int RunPrint(const PrintOptions& options) {
    Model model;
    LoadedPuzzle loaded;
    if (!AllocateAndLoad(options.input, model, loaded)) return kExitFileError;
    if (options.answer && !HasAnswerPicture(model)) {
        ReportFileError(options.input, "no answer picture: analyse the puzzle first");
        return kExitFileError;
    }
    auto application = HeadlessApplication();
    QByteArray pdf;
    const PdfResult result = WriteSheetPdf(model, RequestFrom(options), pdf);
    if (!result.written) {
        ReportFileError(options.output, "cannot draw the PDF page");
        return kExitFileError;
    }
    if (!result.fits) {
        std::fprintf(stderr,
                     "vanoria-cli: warning: the puzzle does not fit on the page at scale %d and is "
                     "cut off (choose a smaller --scale, a larger --page or --page fit)\n",
                     options.scale);
    }
    if (!WriteFileAtomically(options.output, std::string_view(pdf.constData(), pdf.size()))) {
        ReportFileError(options.output, WriteFailureText(options.output, errno));
        return kExitFileError;
    }
    return kExitOk;
}

}  // namespace

Verb PrintVerb(CLI::App& app) {
    auto options = std::make_shared<PrintOptions>();
    CLI::App* command =
        app.add_subcommand("print", "Write the problem or answer sheet of a puzzle as PDF");
    command->add_option("FILE", options->input, "the puzzle to print (.pzb)")->required();
    command->add_option("-o,--output", options->output, "the PDF file to write")->required();
    command->add_flag("--answer", options->answer, "the answer sheet: the picture's cells filled");
    command
        ->add_option("--scale", options->scale,
                     "cell size in hundredths of a millimetre (the print magnification)")
        ->check(CLI::Range(kMinPrintMag, kMaxPrintMag))
        ->capture_default_str();
    std::vector<std::string> pages = {kFitPage};
    for (const auto& [name, id] : PageNames()) pages.push_back(name);
    command
        ->add_option("--page", options->page,
                     "paper size; fit makes a page just large enough for the whole sheet")
        ->check(CLI::IsMember(pages))
        ->capture_default_str();
    command->add_option("--font", options->font, "font family of the clue numbers")
        ->capture_default_str();
    return {command, [options] { return RunPrint(*options); }};
}

}  // namespace vanoria::cli
