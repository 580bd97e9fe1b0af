// The colour schemes of the 表示 menu's 配色: the dark palette reaches every view while the
// puzzle's colours stay as they are, the light and the system palette bring the old look back,
// and the choice is kept for the next start.
#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "imaging/button_pictures.h"
#include "model/number_colors.h"
#include "program_fixture.h"
#include "shell/color_scheme.h"
#include "shell/mode_dialog.h"
#include "shell/print_commands.h"
#include "views/clue_view.h"
#include "views/raster_ops.h"
#include "views/toolbox.h"
#include "views/whole_picture_view.h"

using namespace vanoria;
using namespace vanoria::test;

namespace {

// Colours 1 (black), 2 (red) and 8 (dark blue) with every clue at the right of its row.
const std::vector<std::string> kPuzzle = {"11000", "12200", "00880", "00080", "10001"};
// A pixel counts as white from this level on in each of red, green and blue.
constexpr int kWhiteLevel = 0xF0;
// White in more than this share of the window is a white area, not the outline of a number.
constexpr double kMostWhiteShare = 0.01;
// The toolbox's face left of its colours, and the rectangle tool's face inside its bevel.
constexpr QPoint kToolboxFace{10, 15};
constexpr QPoint kToolFace{261, 6};
// Between the whole-picture view's two bevels.
constexpr QPoint kWholeViewFace{3, 3};
// The help's picture of the dark scheme is mostly its button face.
constexpr double kLeastFaceShare = 0.2;

QRgb Role(const QPalette& palette, QPalette::ColorRole role) {
    return palette.color(role).rgb();
}

PictureView* Picture() {
    return TheMainWindow()->findChild<PictureView*>();
}

ClueView* RowClues() {
    return Editor().rowClueView;
}

// The inside of box `box` (counted from the left) of clue row `row`.
QRect RowBox(int row, int box) {
    const EditorState& e = Editor();
    const int m = e.EditMag();
    return QRect(box * m - e.rowClueScroll + 2, row * m - e.scrollY + 2, m - 2, m - 2);
}

// The centre pixel of cell (x, y) in the picture view's buffer.
QRgb CellPixel(int x, int y) {
    const int m = Editor().EditMag();
    return Picture()->BackBuffer().pixel(x * m + m / 2, y * m + m / 2);
}

bool BoxHas(const QRect& box, const std::function<bool(QRgb)>& test) {
    const QImage& b = RowClues()->BackBuffer();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (test(b.pixel(x, y))) return true;
    return false;
}

double ShareOf(const QImage& image, const std::function<bool(QRgb)>& test) {
    qint64 count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += test(image.pixel(x, y));
    return double(count) / (double(image.width()) * image.height());
}

double WhiteShare(const QImage& image) {
    return ShareOf(image, [](QRgb p) {
        return qRed(p) >= kWhiteLevel && qGreen(p) >= kWhiteLevel && qBlue(p) >= kWhiteLevel;
    });
}

double Share(const QImage& image, QRgb color) {
    return ShareOf(image, [color](QRgb p) { return (p & 0xFFFFFF) == (color & 0xFFFFFF); });
}

QMenu* SchemeMenu() {
    return TheMainWindow()->menuBar()->findChild<QMenu*>(QStringLiteral("colorSchemeMenu"));
}

QAction* SchemeAction(const QString& caption) {
    QMenu* menu = SchemeMenu();
    if (!menu) return nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == caption) return action;
    return nullptr;
}

// What the user sees of the program's own drawing: the three views and the toolbox.
struct Look {
    QImage picture, columns, rows, toolbox;

    static Look Now() {
        QApplication::processEvents();
        return {Picture()->BackBuffer().copy(), Editor().columnClueView->BackBuffer().copy(),
                RowClues()->BackBuffer().copy(), ToolboxWindow()->grab().toImage()};
    }
    bool operator==(const Look&) const = default;
};

}  // namespace

class ColorSchemeTest : public QObject {
    Q_OBJECT
    ProgramFixture program_;

    MainWindow* OpenPuzzle(const std::function<void(Settings&)>& adjust = {}) {
        MainWindow* window = program_.Open(kModePicture, [&adjust](Settings& s) {
            s.EditFontName = "IPAGothic";
            s.EditFontBold = false;
            if (adjust) adjust(s);
        });
        const std::string path = WritePictureFile(program_.Folder(), "dark.pzb", kPuzzle);
        if (!window || path.empty() || !OpenFromRecent(window, path)) return nullptr;
        return window;
    }

    // The widgets take the new palette from the event loop, after the views.
    static bool Choose(const QString& caption) {
        QAction* action = SchemeAction(caption);
        if (!action) return false;
        action->trigger();
        return action->isChecked() && QTest::qWaitFor([] {
                   return TheMainWindow()->findChild<QWidget*>("mainClient")->palette() ==
                          QApplication::palette();
               });
    }

  private slots:
    void initTestCase() { QVERIFY(program_.Start(this)); }
    void init() { program_.Reset(); }
    void cleanup() {
        program_.Release();
        ApplyColorScheme(kColorSchemeSystem);
    }

    void theMenuOffersTheThreeSchemes() {
        QVERIFY(OpenPuzzle());
        QStringList captions;
        for (QAction* action : SchemeMenu()->actions()) captions << action->text();
        QCOMPARE(captions, (QStringList{"システム", "明るい", "暗い"}));
        QVERIFY(SchemeAction("システム")->isChecked());
    }

    void theDarkSchemeReachesEveryViewButNotThePuzzlesColours() {
        MainWindow* window = OpenPuzzle();
        QVERIFY(window);
        if (!TheWholePictureView()) window->Action(kCmdWholeViewPopup)->trigger();
        QVERIFY(TheWholePictureView());
        TheWholePictureView()->Cells()->BackBuffer();  // drawn before the change
        QVERIFY(Choose("暗い"));
        const QPalette dark = DarkSchemePalette();
        QCOMPARE(Role(QApplication::palette(), QPalette::Base), Role(dark, QPalette::Base));
        QCOMPARE(App().settings.ColorScheme, int16_t(kColorSchemeDark));
        const QImage shown = window->grab().toImage();
        QVERIFY2(WhiteShare(shown) < kMostWhiteShare,
                 qPrintable(QString::number(WhiteShare(shown))));

        // The picture: its cells exactly the puzzle's colours, the undecided ones, the grid and
        // the area beyond it the palette's.
        const Model& model = App().model;
        QCOMPARE(CellPixel(0, 0), RgbFromColorRef(model.ColorTable[1]));
        QCOMPARE(CellPixel(1, 1), RgbFromColorRef(model.ColorTable[2]));
        QCOMPARE(CellPixel(2, 2), RgbFromColorRef(model.ColorTable[8]));
        QCOMPARE(App().settings.EditClearColor, PaletteSystemColors(dark).buttonFace);
        const QImage& picture = Picture()->BackBuffer();
        QCOMPARE(picture.pixel(picture.width() - 1, picture.height() - 1),
                 Role(dark, QPalette::Button));
        QCOMPARE(picture.pixel(Editor().EditMag() / 2, 0), Role(dark, QPalette::Dark));
        QCOMPARE(picture.pixel(Editor().EditMag() / 2, 1), Role(dark, QPalette::ButtonText));

        // The clues: the empty boxes in the base colour, the numbers on their coloured boxes.
        QCOMPARE(RowClues()->BackBuffer().pixel(RowBox(0, 0).topLeft()),
                 Role(dark, QPalette::Base));
        const int last = App().model.NumberSize.y - 1;
        QCOMPARE(RowClues()->BackBuffer().pixel(RowBox(0, last).topLeft()),
                 RgbFromColorRef(model.ColorTable[1]));

        // The whole-picture view's frame.
        QCOMPARE(TheWholePictureView()->Cells()->BackBuffer().pixel(kWholeViewFace),
                 Role(dark, QPalette::Button));
        // The toolbox around its palette.
        const QImage toolbox = ToolboxWindow()->grab().toImage();
        QCOMPARE(toolbox.pixel(kToolboxFace), Role(dark, QPalette::Button));
        QCOMPARE(toolbox.pixel(kToolFace), Role(dark, QPalette::Button));
        // Paper stays white.
        QCOMPARE(CurrentSheetStyle().background, 0xFFFFFFu);
    }

    // A dark palette that comes from elsewhere (a theme of the platform, QT_STYLE_OVERRIDE) is
    // followed under "システム" as well.
    void aPaletteOfThePlatformIsFollowedToo() {
        MainWindow* window = OpenPuzzle();
        QVERIFY(window);
        const QPalette dark = DarkSchemePalette();
        QApplication::setPalette(dark);
        QCOMPARE(RowClues()->BackBuffer().pixel(RowBox(0, 0).topLeft()),
                 Role(dark, QPalette::Base));
        const QImage& picture = Picture()->BackBuffer();
        QCOMPARE(picture.pixel(picture.width() - 1, picture.height() - 1),
                 Role(dark, QPalette::Button));
        QCOMPARE(CellPixel(4, 0), Role(dark, QPalette::Button));
        QVERIFY(SchemeAction("システム")->isChecked());
    }

    // A number written in its own colour on a box of the palette stands out from it: a dark
    // number on the dark base gets a light outline, one that reads already gets none.
    void aNumberOnThePalettesBoxStaysReadable() {
        QVERIFY(OpenPuzzle([](Settings& s) { s.ColorNumBorder = false; }));
        QVERIFY(Choose("暗い"));
        const Model& model = App().model;
        const int last = model.NumberSize.y - 1;
        auto light = [](QRgb p) { return qGray(p) >= kWhiteLevel; };
        const QRgb black = RgbFromColorRef(model.ColorTable[1]);
        const QRgb red = RgbFromColorRef(model.ColorTable[2]);
        // Row 1 holds 1 black then 2 red; row 0 2 black.
        QCOMPARE(RowClues()->BackBuffer().pixel(RowBox(0, last).topLeft()),
                 Role(DarkSchemePalette(), QPalette::Base));
        QVERIFY(BoxHas(RowBox(0, last), [black](QRgb p) { return p == black; }));
        QVERIFY(BoxHas(RowBox(0, last), light));
        QVERIFY(BoxHas(RowBox(1, last), [red](QRgb p) { return p == red; }));
        QVERIFY(!BoxHas(RowBox(1, last), light));
    }

    void theRuleOfTheOutline_data() {
        QTest::addColumn<uint>("number");  // 0x00BBGGRR
        QTest::addColumn<uint>("box");
        QTest::addColumn<bool>("outlined");
        QTest::newRow("black on the dark base") << 0x000000u << 0x262626u << true;
        QTest::newRow("dark blue on the dark base") << 0x800000u << 0x262626u << true;
        QTest::newRow("red on the dark base") << 0x0000FFu << 0x262626u << false;
        QTest::newRow("grey on the dark base") << 0x808080u << 0x262626u << false;
        QTest::newRow("black on white") << 0x000000u << 0xFFFFFFu << false;
        QTest::newRow("red on white") << 0x0000FFu << 0xFFFFFFu << false;
        QTest::newRow("yellow on white") << 0x00FFFFu << 0xFFFFFFu << true;
    }
    void theRuleOfTheOutline() {
        QFETCH(uint, number);
        QFETCH(uint, box);
        QFETCH(bool, outlined);
        QCOMPARE(NumberNeedsOutline(number, box), outlined);
        QCOMPARE(ContrastRatio(number, number), 1.0);
        QVERIFY(qAbs(ContrastRatio(0x000000, 0xFFFFFF) - 21.0) < 1e-9);
    }

    void theLightAndTheSystemSchemeBringTheLookBack() {
        QVERIFY(OpenPuzzle());
        const Look before = Look::Now();
        const uint32_t clear = App().settings.EditClearColor;
        QVERIFY(Choose("暗い"));
        QVERIFY(Look::Now() != before);
        QVERIFY(Choose("明るい"));
        QCOMPARE(App().settings.ColorScheme, int16_t(kColorSchemeLight));
        QCOMPARE(Role(QApplication::palette(), QPalette::Base),
                 Role(LightSchemePalette(), QPalette::Base));
        QVERIFY(Choose("暗い"));
        QVERIFY(Choose("システム"));
        QCOMPARE(App().settings.ColorScheme, int16_t(kColorSchemeSystem));
        QCOMPARE(App().settings.EditClearColor, clear);
        QVERIFY(Look::Now() == before);
    }

    // A colour the user chose is the user's, in every scheme.
    void aChosenColourStaysInEveryScheme() {
        QVERIFY(OpenPuzzle([](Settings& s) { s.EditClearColor = 0x123456; }));
        QVERIFY(Choose("暗い"));
        QCOMPARE(App().settings.EditClearColor, 0x123456u);
        QCOMPARE(CellPixel(4, 0), RgbFromColorRef(0x123456));
        QVERIFY(Choose("明るい"));
        QCOMPARE(App().settings.EditClearColor, 0x123456u);
    }

    // The tools' pictures are drawn for a light face: on a dark one their black lines turn light
    // and their colours stay.
    void theToolsInkTurnsOverOnADarkFace_data() {
        QTest::addColumn<QRgb>("drawn");
        QTest::addColumn<QRgb>("shown");
        QTest::newRow("black line") << qRgb(0, 0, 0) << qRgb(255, 255, 255);
        QTest::newRow("white highlight") << qRgb(255, 255, 255) << qRgb(0, 0, 0);
        QTest::newRow("near-black ink") << qRgb(30, 30, 46) << qRgb(225, 225, 209);
        QTest::newRow("red stays") << qRgb(220, 40, 40) << qRgb(220, 40, 40);
        QTest::newRow("silver stays for the face") << qRgb(192, 192, 192) << qRgb(192, 192, 192);
    }
    void theToolsInkTurnsOverOnADarkFace() {
        QFETCH(QRgb, drawn);
        QFETCH(QRgb, shown);
        QImage picture(2, 2, QImage::Format_RGB32);
        picture.fill(drawn);
        QCOMPARE(InkForDarkFace(picture).pixel(1, 1), shown);
        QVERIFY(IsDarkFace(ButtonColorsFrom(DarkSchemePalette())));
        QVERIFY(!IsDarkFace(ButtonColorsFrom(LightSchemePalette())));
    }

    // The mode question's pictures turn over with the toolbox's: the dark blue-black ink of the
    // first picture's numbers shows on a light face and is light on a dark one.
    void theModePicturesFollowTheScheme() {
        QVERIFY(OpenPuzzle());
        auto isInk = [](QRgb p) {
            return std::abs(qRed(p) - 32) < 8 && std::abs(qGreen(p) - 32) < 8 &&
                   std::abs(qBlue(p) - 48) < 8;
        };
        for (const char* scheme : {"明るい", "暗い"}) {
            QVERIFY(Choose(QString::fromUtf8(scheme)));
            ModeDialog dialog(nullptr, 0, std::nullopt);
            const QImage shot = dialog.grab(dialog.ButtonRect(0)).toImage();
            int ink = 0;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x) ink += isInk(shot.pixel(x, y));
            if (QByteArray(scheme) == "暗い")
                QCOMPARE(ink, 0);
            else
                QVERIFY(ink > 0);
        }
    }

    // The help shows the dark scheme in the language of the page.
    void theHelpShowsTheDarkScheme_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("picture");
        QTest::newRow("Japanese") << "KivNemwa"
                                  << "dark_scheme.png";
        QTest::newRow("English") << "KivNemwa_en"
                                 << "dark_scheme_en.png";
    }
    void theHelpShowsTheDarkScheme() {
        QFETCH(QString, page);
        QFETCH(QString, picture);
        QFile file(":/help/" + page + ".html");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(file.readAll()).contains("<img src=\"" + picture + "\""));
        const QImage shown(":/help/" + picture);
        QVERIFY(!shown.isNull());
        QVERIFY(WhiteShare(shown) < kMostWhiteShare);
        QVERIFY(Share(shown, Role(DarkSchemePalette(), QPalette::Button)) > kLeastFaceShare);
    }

    void theChoiceIsKeptForTheNextStart() {
        QVERIFY(OpenPuzzle());
        QVERIFY(Choose("暗い"));
        program_.Release();
        // As a new process starts: the platform's palette until the settings are read.
        ApplyColorScheme(kColorSchemeSystem);
        QVERIFY(Role(QApplication::palette(), QPalette::Base) !=
                Role(DarkSchemePalette(), QPalette::Base));
        MainWindow* window = program_.Open(kModePicture);
        QVERIFY(window);
        QCOMPARE(App().settings.ColorScheme, int16_t(kColorSchemeDark));
        QCOMPARE(Role(QApplication::palette(), QPalette::Base),
                 Role(DarkSchemePalette(), QPalette::Base));
        QVERIFY(SchemeAction("暗い")->isChecked());
        QCOMPARE(CellPixel(0, 0), Role(DarkSchemePalette(), QPalette::Button));
    }
};

QTEST_MAIN(ColorSchemeTest)
#include "color_scheme_test.moc"
