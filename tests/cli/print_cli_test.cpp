// `vanoria-cli print` run as a process: the PDF it writes, rendered by pdftoppm, against the
// same sheet drawn into an image; page sizes, the cut warning and the refusals.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "../core/test_pictures.h"
#include "../gui/sheet_images.h"
#include "files/pzb_format.h"
#include "print/print_page.h"
#include "run_tool.h"

namespace vanoria {
namespace {

namespace fs = std::filesystem;

// Drives the built tool as a user would. A test puts a puzzle into a Model, saves it in a
// temporary folder, runs the print command through the shell and judges the exit status, the
// standard error text and the file left behind. The appearance test also draws the same sheet in
// this process with DrawPuzzlePage and compares the two as images, which is why a Qt application
// has to exist here. Sizes are read back with pdfinfo instead of being taken from the tool's word.
constexpr int kDpi = 600;
constexpr double kMmPerInch = 25.4;

// Keeps spaces and shell characters in a path literal. Nothing is escaped, so the path must not
// contain a single quote itself.
std::string Quote(const fs::path& path) {
    std::string quoted(1, '\'');
    quoted += path.string();
    return quoted += '\'';
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Fonts need a GUI application: one for the whole run, gone before the leak check at exit.
class GuiEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { application_ = std::make_unique<QGuiApplication>(argc_, argv_); }
    void TearDown() override { application_.reset(); }

  private:
    // QGuiApplication holds on to argc and argv for as long as it lives, so they are members and
    // not locals of SetUp. The count of 3 leaves out the closing nullptr. The offscreen platform
    // lets the tests run without a display.
    int argc_ = 3;
    char name_[16] = "print_cli_tests", flag_[10] = "-platform", platform_[10] = "offscreen";
    char* argv_[4] = {name_, flag_, platform_, nullptr};
    std::unique_ptr<QGuiApplication> application_;
};
// Registered during static initialisation, before the tests start. GoogleTest takes ownership and
// deletes the object, so it must not be deleted here.
const auto* const kGuiEnvironment = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

class PrintCliTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs running side by side apart. Tests within one process
        // share the name, so the folder is emptied before use as well as after.
        folder = fs::temp_directory_path() / ("print_cli_test_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        ModelAllocate(model);
        model.NumberSize = {5, 5};
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path Save(const std::string& name) {
        const fs::path path = folder / name;
        EXPECT_EQ(PzbSave(path, model), 1);
        return path;
    }

    // The tool's status and standard error.
    test::ToolResult Print(const std::string& args) {
        // The order of the redirections matters: standard error goes to the pipe first, then
        // standard output is discarded. The other way round both would end in /dev/null.
        return test::RunTool("print " + args, "2>&1 >/dev/null");
    }

    // "Page size: W x H pts" of pdfinfo, in millimetres.
    QSizeF PageSizeMm(const fs::path& pdf) {
        const test::ToolResult info = test::RunCommand("pdfinfo " + Quote(pdf) + " 2>&1");
        const std::size_t at = info.out.find("Page size:");
        // Stay 0 when pdfinfo fails or prints no size, so the caller's comparison fails instead of
        // reading garbage. A width of 595 points gives 595 / 72 * 25.4 = 209.9 mm.
        double w = 0, h = 0;
        if (at != std::string::npos)
            std::sscanf(info.out.c_str() + at, "Page size: %lf x %lf", &w, &h);
        constexpr double kPointsPerInch = 72;
        return {w / kPointsPerInch * kMmPerInch, h / kPointsPerInch * kMmPerInch};
    }

    fs::path folder;
    Model model;
};

TEST_F(PrintCliTest, PdfPageLooksLikeTheImageDrawing) {
    test::MakePuzzle(model, {"1122000003", "0120000033", "0000444000", "1111111111", "2020202020"});
    const fs::path in = Save("small.pzb"), out = folder / "small.pdf";
    const test::ToolResult r = Print(Quote(in) + " -o " + Quote(out) +
                                     " --answer --scale 150 --page fit --font IPAGothic");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "");
    const QImage rendered = test::RenderPdfPage(out.string(), kDpi, (folder / "page").string());
    ASSERT_FALSE(rendered.isNull());

    // Takes its size from the rendered page, so that both images can be compared pixel by pixel at
    // the same resolution, 600 / 25.4 = 23.6 pixels per millimetre.
    QImage drawn(rendered.size(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    const double ppm = kDpi / kMmPerInch;
    const PageGeometry page{drawn.width(), drawn.height(), ppm, ppm};
    SheetStyle style;
    style.font = QFont(QStringLiteral("IPAGothic"));
    style.font.setBold(true);
    NeverStop poll;
    {
        // The enclosing block ends the painter before the image is read.
        QPainter painter(&drawn);
        ASSERT_EQ(DrawPuzzlePage(painter, page, model, 150, kAnswerSheet, style, poll), 1);
    }
    // The sheet is there at all: a painted cell's colour in the middle of its cell.
    const SheetLayout layout = MakeSheetLayout(page, model, 150);
    // Column 4 of row 2 is the first 4 in "0000444000". Half a cell is added each way to stay
    // clear of the grid lines.
    const QPoint middle(PrintColumnX(layout, 4) + int(layout.cw / 2),
                        PrintRowY(layout, 2) + int(layout.ch / 2));
    EXPECT_EQ(drawn.pixel(middle), QColor(Qt::blue).rgb());  // colour 4
    EXPECT_EQ(rendered.pixel(middle), QColor(Qt::blue).rgb());
    const int pixels = drawn.width() * drawn.height();
    // Up to 0.2 % of the pixels may differ, which leaves room for edge smoothing. The comparison
    // runs both ways, so that neither image may hold much that the other lacks. Two blank pages
    // would pass it, hence the colour checks above.
    EXPECT_LT(test::Unmatched(rendered, drawn), pixels / 500);
    EXPECT_LT(test::Unmatched(drawn, rendered), pixels / 500);
}

TEST_F(PrintCliTest, PageSizes) {
    test::MakePuzzle(model, {"11000"});
    const fs::path in = Save("p.pzb");
    struct Case {
        const char* page;
        QSizeF mm;
    } cases[] = {
        {"A4", {210, 297}},
        {"A3", {297, 420}},
        {"Letter", {215.9, 279.4}},
        // 10 mm margins around 5 + 5 cells of 2 mm and the heavy last line
        {"fit", {20 + 10 * 2 + 0.3, 20 + 10 * 2 + 0.3}},
    };
    for (const Case& c : cases) {
        const fs::path out = folder / (std::string(c.page) + ".pdf");
        const test::ToolResult r =
            Print(Quote(in) + " -o " + Quote(out) + " --scale 200 --page " + c.page);
        ASSERT_EQ(r.status, 0) << c.page << ": " << r.out;
        const QSizeF mm = PageSizeMm(out);
        // Half a millimetre is more than one point (0.35 mm), so a page size rounded to whole
        // points still passes.
        EXPECT_NEAR(mm.width(), c.mm.width(), 0.5) << c.page;
        EXPECT_NEAR(mm.height(), c.mm.height(), 0.5) << c.page;
    }
}

// The puzzle's title is printed above the grid, the page growing by its height; --no-title
// leaves it out and the page as it was.
TEST_F(PrintCliTest, TitleAboveTheGridUnlessLeftOut) {
    test::MakePuzzle(model, {"11000"});
    std::strcpy(model.problemComment, "Stripes");
    const fs::path in = Save("titled.pzb");
    struct Case {
        const char* flags;
        double heightMm;  // of the fit page
        bool title;
    } cases[] = {
        {"", 20 + 10 + 10 * 2 + 0.3, true},
        {" --no-title", 20 + 10 * 2 + 0.3, false},
    };
    for (const Case& c : cases) {
        const fs::path out = folder / "titled.pdf";
        const test::ToolResult r = Print(Quote(in) + " -o " + Quote(out) +
                                         " --scale 200 --page fit --font IPAGothic" + c.flags);
        ASSERT_EQ(r.status, 0) << c.flags << ": " << r.out;
        EXPECT_NEAR(PageSizeMm(out).height(), c.heightMm, 0.5) << c.flags;
        const QImage page = test::RenderPdfPage(out.string(), 300, (folder / "titled").string());
        ASSERT_FALSE(page.isNull());
        // Above the grid's top line (10 mm from the top, and the title's 10 mm): text or not.
        const int gridTop = int((10 + (c.title ? 10 : 0)) * 300 / kMmPerInch);
        int dark = 0;
        for (int y = 0; y < gridTop - 2; ++y)
            for (int x = 0; x < page.width(); ++x) dark += qGray(page.pixel(x, y)) < 128;
        EXPECT_EQ(dark > 20, c.title) << c.flags << ": " << dark;
    }
}

// --symbols marks each colour with a shape of its own in the cells and the clue boxes.
TEST_F(PrintCliTest, SymbolsMarkTheColours) {
    test::MakePuzzle(model, {"12345"});
    const fs::path in = Save("colours.pzb");
    int dark[2] = {};
    for (int symbols = 0; symbols < 2; ++symbols) {
        const fs::path out = folder / "colours.pdf";
        const test::ToolResult r =
            Print(Quote(in) + " -o " + Quote(out) +
                  " --answer --scale 500 --page fit --no-title --font IPAGothic" +
                  (symbols ? " --symbols" : ""));
        ASSERT_EQ(r.status, 0) << r.out;
        const QImage page = test::RenderPdfPage(out.string(), 150, (folder / "colours").string());
        ASSERT_FALSE(page.isNull());
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) dark[symbols] += qGray(page.pixel(x, y)) < 40;
    }
    // Five answer cells and ten clue boxes with a symbol each, several pixels every one.
    EXPECT_GT(dark[1], dark[0] + 15 * 10) << dark[0] << " " << dark[1];
}

// A sheet larger than the paper is cut off as on a printer, with a warning; fit avoids it.
TEST_F(PrintCliTest, CutOffSheetIsWarnedAbout) {
    test::MakePuzzle(model, {std::string(40, '1')});
    const fs::path in = Save("wide.pzb"), out = folder / "wide.pdf";
    // Scale 200 gives 2 mm cells in PageSizes, so 1000 gives 10 mm: 40 columns and 5 clue columns
    // take 450 mm, more than the long side of A3.
    test::ToolResult r = Print(Quote(in) + " -o " + Quote(out) + " --scale 1000");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("warning: the puzzle does not fit on the page at scale 1000"),
              std::string::npos)
        << r.out;
    EXPECT_TRUE(fs::exists(out));
    r = Print(Quote(in) + " -o " + Quote(out) + " --scale 1000 --page fit");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "");
}

TEST_F(PrintCliTest, RefusalsWriteNothing) {
    test::MakePuzzle(model, {"11000"});
    // The clues were already made from the picture, so erasing the cells afterwards leaves a valid
    // puzzle without an answer.
    for (int x = 0; x < model.DrawSize.x; ++x) model.Cell(x, 0).picture = 0;  // clues only
    const fs::path in = Save("clues.pzb"), out = folder / "out.pdf", fifo = folder / "fifo.pdf";
    // Opening a FIFO for writing waits for a reader, so the tool has to look at the kind of file
    // before it opens it, or this case would hang.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    struct Case {
        std::string args;
        int status;
        const char* says;
    } cases[] = {
        {Quote(in) + " -o " + Quote(out) + " --answer", 2,
         "clues.pzb: no answer picture: analyse the puzzle first"},
        {Quote(folder / "missing.pzb") + " -o " + Quote(out), 2, "missing.pzb: "},
        {Quote(in) + " -o " + Quote(folder / "no" / "out.pdf"), 2,
         "cannot write the file (No such file or directory)"},
        {Quote(in) + " -o " + Quote(fifo), 2, "fifo.pdf: not a regular file"},
        {Quote(in) + " -o " + Quote(out) + " --scale 99", 105, "--scale"},
        {Quote(in) + " -o " + Quote(out) + " --scale 1001", 105, "--scale"},
        {Quote(in) + " -o " + Quote(out) + " --page B5", 105, "--page"},
    };
    for (const Case& c : cases) {
        const test::ToolResult r = Print(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
        // Refusals with status 2 are a single line; the option errors with status 105 may be
        // longer.
        if (c.status == 2) {
            EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
        }
        // The cases share this path, so a file written by one of them would also fail those that
        // follow.
        EXPECT_FALSE(fs::exists(out)) << c.args;
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
}

// A PDF already there is replaced whole.
TEST_F(PrintCliTest, ReplacesAnOldFile) {
    test::MakePuzzle(model, {"11000"});
    const fs::path in = Save("p.pzb"), out = folder / "out.pdf";
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the tool starts.
    std::ofstream(out) << "old contents";
    const test::ToolResult r = Print(Quote(in) + " -o " + Quote(out));
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(ReadText(out).substr(0, 5), "%PDF-");
}

}  // namespace
}  // namespace vanoria
