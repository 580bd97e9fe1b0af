// The import's dialogs driven as a user would: the scale dialog's edits, bars, proportional bar,
// preview and smart zoom; the colour picker's clicks.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QtTest>

#include "imaging/bmif.h"
#include "imaging/color_picker.h"
#include "imaging/image_file.h"
#include "imaging/ras_memory.h"
#include "imaging/resize_dialog.h"
#include "modal_driver.h"

namespace vanoria {

using test::ClickBox;
using test::WhenModal;

namespace {

// Controls are looked up by object name, which here is the control's number as text, such as
// "1006". A missing one ends the program with qFatal, so callers use the result without a null
// check.
template <typename T>
T* Child(QWidget* dialog, const char* id) {
    T* child = dialog->findChild<T*>(QLatin1String(id));
    if (!child) qFatal("no control %s", id);
    return child;
}

// A picture of w x h pixels, the left half red and the right half blue.
Bmif* TwoHalves(int w, int h) {
    Bmif* p = RasCreateClearBMIFStruct(1, 24, w, h);
    // In a row of 2 pixels x = 0 is red and x = 1 blue. In an odd width the middle column would go
    // to the red half.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            BmifSetPixelValue(p, x, y, 2 * x < w ? 0xFF0000u : 0x0000FFu);  // value form
    return p;
}

// Frees the picture at the end of the test, also when a failed QCOMPARE returns early.
// RunScaleDialog may put another picture in the pointer; whichever is there last is freed. Declare
// it before the dialog, so that the dialog goes first, and do not copy it, or the picture would be
// freed twice.
struct Owned {
    Bmif* picture;
    ~Owned() { RasFree(picture); }
};

// Empties an edit and types `text` into it key by key.
void Retype(QLineEdit* edit, const QString& text) {
    // Real key presses, so the edit handles each character in turn as it would for a user. The
    // edit is empty for a moment before the typing, and the dialog has to bear that.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

void ClickOk(QWidget* dialog) {
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("OK")) QTest::mouseClick(b, Qt::LeftButton);
}

void ClickArrow(QScrollBar* bar, QStyle::SubControl arrow, int times) {
    for (int i = 0; i < times; ++i) test::ClickBarPart(bar, arrow);
}

QColor PixelOf(QWidget* widget, int x, int y) {
    return widget->grab().toImage().pixelColor(x, y);
}

}  // namespace

class ImportDialogsTest : public QObject {
    Q_OBJECT

  private slots:
    void sizeEdits_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");  // the edit afterwards
        QTest::addColumn<int>("width");      // the width bar afterwards
        QTest::addColumn<int>("height");
        QTest::newRow("width") << "1006"
                               << "12"
                               << "12" << 12 << 100;
        // One is the smallest size. The edit itself is corrected, not just the bar.
        QTest::newRow("zero is one") << "1006"
                                     << "0"
                                     << "1" << 1 << 100;
        // Each key is handled before the next comes: the first 0 becomes 1, the second makes 10,
        // and the 7 makes 107. A paste of the same text gives 7, see
        // pastedLeadingZerosAreWrittenBack.
        QTest::newRow("key by key") << "1006"
                                    << "007"
                                    << "107" << 107 << 100;
        QTest::newRow("beyond 320") << "1006"
                                    << "999"
                                    << "320" << 320 << 100;
        // With nothing left in the edit the bar keeps its width, here the original 200.
        QTest::newRow("letters refused") << "1006"
                                         << "abc"
                                         << "" << 200 << 100;
        QTest::newRow("minus refused") << "1006"
                                       << "-5"
                                       << "5" << 5 << 100;
        QTest::newRow("empty") << "1006"
                               << ""
                               << "" << 200 << 100;
        QTest::newRow("height") << "1008"
                                << "40"
                                << "40" << 200 << 40;
        QTest::newRow("height beyond") << "1008"
                                       << "4000"
                                       << "320" << 200 << 320;
        QTest::newRow("percent") << "1012"
                                 << "50"
                                 << "50" << 100 << 100;
        // The 0 becomes 1 percent, and 1 percent of 200 is 2 pixels.
        QTest::newRow("percent zero") << "1012"
                                      << "0"
                                      << "1" << 2 << 100;
        // 500 percent of 200 would be 1000 pixels. The width stops at 320, but the percentage
        // typed stays as it is, unlike a size beyond 320.
        QTest::newRow("percent beyond 320") << "1012"
                                            << "500"
                                            << "500" << 320 << 100;
        QTest::newRow("percent letters") << "1013"
                                         << "x"
                                         << "" << 200 << 100;
        QTest::newRow("height percent") << "1013"
                                        << "150"
                                        << "150" << 200 << 150;
    }
    void sizeEdits() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, width);
        QFETCH(int, height);
        Owned picture{TwoHalves(200, 100)};
        ResizeDialog dialog(nullptr, picture.picture);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* edit = Child<QLineEdit>(&dialog, field.toLatin1().constData());
        Retype(edit, typed);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(Child<QScrollBar>(&dialog, "1004")->value(), width);
        QCOMPARE(Child<QScrollBar>(&dialog, "1005")->value(), height);
        QCOMPARE(Child<QScrollBar>(&dialog, "1007")->value(), std::max(width, height));
        // The edit being typed in is left out, since it may be empty while the width is still 200.
        // For the other fields it has to agree with the bar.
        if (field != "1006")
            QCOMPARE(Child<QLineEdit>(&dialog, "1006")->text(), QString::number(width));
        ClickOk(&dialog);
        QCOMPARE(dialog.NewWidth(), width);
        QCOMPARE(dialog.NewHeight(), height);
    }

    void percentBeyond320GivesExactly320() {
        // At an original width of 100, pixels and percent are the same number, so the limit of 320
        // pixels also shows as exactly 320.0 percent, not the 500 typed.
        Owned picture{TwoHalves(100, 30)};
        ResizeDialog dialog(nullptr, picture.picture);
        dialog.show();
        Retype(Child<QLineEdit>(&dialog, "1012"), "500");
        QCOMPARE(Child<QScrollBar>(&dialog, "1004")->value(), 320);
        QCOMPARE(dialog.WidthPercent(), 320.0);
        QCOMPARE(Child<QLineEdit>(&dialog, "1006")->text(), QStringLiteral("320"));
    }

    void pastedLeadingZerosAreWrittenBack() {
        Owned picture{TwoHalves(200, 100)};
        ResizeDialog dialog(nullptr, picture.picture);
        dialog.show();
        auto* edit = Child<QLineEdit>(&dialog, "1006");
        edit->setFocus();
        edit->selectAll();
        edit->insert(QStringLiteral("007"));  // as a paste replaces the selection
        // The text arrives in one piece, so it is read as the number 7 and rewritten; typed key by
        // key it would end as 107.
        QCOMPARE(edit->text(), QStringLiteral("7"));
        QCOMPARE(Child<QScrollBar>(&dialog, "1004")->value(), 7);
    }

    void barsUpdateEditsAndPercentages() {
        Owned picture{TwoHalves(200, 100)};
        ResizeDialog dialog(nullptr, picture.picture);
        dialog.show();
        auto* widthBar = Child<QScrollBar>(&dialog, "1004");
        test::ClickBarPart(widthBar, QStyle::SC_ScrollBarAddLine);
        QCOMPARE(Child<QLineEdit>(&dialog, "1006")->text(), QStringLiteral("201"));
        QCOMPARE(Child<QLineEdit>(&dialog, "1012")->text(), QStringLiteral("101"));  // 100.5
        // 201 of 200 is 100.5 percent. The edit rounds it to 101, while WidthPercent() keeps the
        // fraction.
        QCOMPARE(dialog.WidthPercent(), 100.5);
        QCOMPARE(Child<QScrollBar>(&dialog, "1007")->value(), 201);
        auto* heightBar = Child<QScrollBar>(&dialog, "1005");
        test::ClickBarPart(heightBar, QStyle::SC_ScrollBarAddPage);
        QCOMPARE(Child<QLineEdit>(&dialog, "1008")->text(), QStringLiteral("110"));
        QCOMPARE(Child<QLineEdit>(&dialog, "1013")->text(), QStringLiteral("110"));
    }

    void proportionalBarKeepsTheAspect() {
        Owned picture{TwoHalves(200, 100)};
        ResizeDialog dialog(nullptr, picture.picture);
        dialog.show();
        auto* bar = Child<QScrollBar>(&dialog, "1007");
        // The bar begins at 200, the larger side. After 100 single steps it stands at 100, and the
        // height follows at half of that.
        ClickArrow(bar, QStyle::SC_ScrollBarSubLine, 100);
        QCOMPARE(Child<QScrollBar>(&dialog, "1004")->value(), 100);
        QCOMPARE(Child<QScrollBar>(&dialog, "1005")->value(), 50);
        QCOMPARE(Child<QLineEdit>(&dialog, "1012")->text(), QStringLiteral("50"));
        QCOMPARE(Child<QLineEdit>(&dialog, "1013")->text(), QStringLiteral("50"));
        // Down to sizes where rounding bites, and back: the proportions come back whole.
        ClickArrow(bar, QStyle::SC_ScrollBarSubLine, 97);
        // At a width of 3 the true height is 1.5, so whole pixels can't keep the 2 to 1 ratio. A
        // height worked out from the last rounded one would carry that error back up.
        QCOMPARE(Child<QScrollBar>(&dialog, "1004")->value(), 3);
        ClickArrow(bar, QStyle::SC_ScrollBarAddLine, 197);
        const int w = Child<QScrollBar>(&dialog, "1004")->value();
        const int h = Child<QScrollBar>(&dialog, "1005")->value();
        QVERIFY2(std::abs(w - 200) <= 1 && std::abs(w - 2 * h) <= 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(w).arg(h)));
    }

    void previewShowsThePictureAtTheChosenSize() {
        Owned picture{TwoHalves(2, 1)};
        ResizeDialog dialog(nullptr, picture.picture);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QWidget* preview = Child<QWidget>(&dialog, "1011");
        // 2 x 1 fills the upper half of the drawing area, white below.
        QCOMPARE(PixelOf(preview, 50, 40), QColor(255, 0, 0));
        QCOMPARE(PixelOf(preview, 150, 40), QColor(0, 0, 255));
        QCOMPARE(PixelOf(preview, 100, 150), QColor(Qt::white));
        auto* heightBar = Child<QScrollBar>(&dialog, "1005");
        // One step makes the picture 2 x 2, which fills the square area, so the lower points now
        // show the colours.
        test::ClickBarPart(heightBar, QStyle::SC_ScrollBarAddLine);
        QCOMPARE(PixelOf(preview, 50, 150), QColor(255, 0, 0));
        QCOMPARE(PixelOf(preview, 150, 150), QColor(0, 0, 255));
    }

    void cancelAndUnchangedOkKeepThePicture() {
        Owned picture{TwoHalves(20, 10)};
        Bmif* const before = picture.picture;
        QString title;
        WhenModal([&title](QDialog* d) {
            title = d->windowTitle();
            Retype(Child<QLineEdit>(d, "1006"), "5");
            QTest::keyClick(d, Qt::Key_Escape);
        });
        QCOMPARE(RunScaleDialog(nullptr, &picture.picture), 1);
        QCOMPARE(title, QStringLiteral("倍率の変更"));  // in the program's language
        QCOMPARE(picture.picture, before);
        WhenModal([](QDialog* d) {
            ClickBox(Child<QCheckBox>(d, "1141"));
            ClickOk(d);
        });
        QCOMPARE(RunScaleDialog(nullptr, &picture.picture), 1);
        QCOMPARE(picture.picture, before);
        QCOMPARE(RunScaleDialog(nullptr, nullptr), 0);
    }

    // The colour count and the repair box: what OK takes, what Cancel drops.
    void theDialogAlsoChoosesColoursAndTheRepair_data() {
        QTest::addColumn<bool>("offer");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("colors");
        QTest::addColumn<bool>("repair");
        QTest::newRow("offered, OK") << true << true << 2 << true;
        QTest::newRow("not offered, OK") << false << true << 5 << false;
        QTest::newRow("offered, Cancel") << true << false << 16 << false;
    }
    void theDialogAlsoChoosesColoursAndTheRepair() {
        QFETCH(bool, offer);
        QFETCH(bool, ok);
        QFETCH(int, colors);
        QFETCH(bool, repair);
        Owned picture{TwoHalves(20, 10)};
        bool shown = !offer;
        WhenModal([&](QDialog* d) {
            auto* count = Child<QSpinBox>(d, "colors");
            auto* box = Child<QCheckBox>(d, "makeUnique");
            shown = box->isVisible();
            count->setFocus();
            QTest::keyClick(count, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(count, ok ? QString::number(colors) : "3");
            if (box->isVisible()) ClickBox(box);
            if (ok)
                ClickOk(d);
            else
                QTest::keyClick(d, Qt::Key_Escape);
        });
        ImportChoices choices;
        choices.offerUnique = offer;
        QCOMPARE(RunScaleDialog(nullptr, &picture.picture, &choices), 1);
        QCOMPARE(shown, offer);
        QCOMPARE(choices.colors, colors);
        QCOMPARE(choices.makeUnique, repair);
    }

    void smartZoomBlendsEnlargements_data() {
        QTest::addColumn<bool>("smart");
        QTest::newRow("plain") << false;
        QTest::newRow("smart zoom") << true;
    }
    void smartZoomBlendsEnlargements() {
        QFETCH(bool, smart);
        Owned picture{TwoHalves(2, 1)};
        WhenModal([smart](QDialog* d) {
            Retype(Child<QLineEdit>(d, "1006"), "8");
            if (smart) ClickBox(Child<QCheckBox>(d, "1141"));
            // Makes sure the click hit the box; otherwise the smart row would test plain scaling.
            QCOMPARE(Child<QCheckBox>(d, "1141")->isChecked(), smart);
            ClickOk(d);
        });
        QCOMPARE(RunScaleDialog(nullptr, &picture.picture), 1);
        QCOMPARE(BmifWidth(picture.picture), 8);
        QCOMPARE(BmifHeight(picture.picture), 1);
        // Going from 2 to 8 pixels gives each source pixel four, so x = 3 is the last red one,
        // next to the blue. Plain scaling leaves it pure red; smart zoom mixes in blue.
        // BmifPixelColor has red in the low byte, so red is 0x0000FF here but 0xFF0000 in
        // BmifSetPixelValue.
        const uint32_t middle = BmifPixelColor(picture.picture, 3, 0);
        if (smart)
            QVERIFY(middle != 0x0000FFu && middle != 0xFF0000u);
        else
            QCOMPARE(middle, 0x0000FFu);
    }

    void shrinkingBothSidesIsSmoothEvenWithoutSmartZoom() {
        Owned picture{TwoHalves(4, 2)};
        // The smart zoom box is left alone. Both sides shrink, and eight pixels, four red and four
        // blue, become one: 255 / 2 rounded up is 0x80 in each of the two channels.
        WhenModal([](QDialog* d) {
            Retype(Child<QLineEdit>(d, "1006"), "1");
            Retype(Child<QLineEdit>(d, "1008"), "1");
            ClickOk(d);
        });
        QCOMPARE(RunScaleDialog(nullptr, &picture.picture), 1);
        QCOMPARE(BmifWidth(picture.picture), 1);
        QCOMPARE(BmifPixelColor(picture.picture, 0, 0), 0x800080u);  // red and blue averaged
    }

    void pickerGivesTheClickedColour() {
        // Red and green over blue and white.
        Owned picture{RasCreateClearBMIFStruct(1, 24, 2, 2)};
        // Written in value form with red in the high byte, so 0x0000FF is blue.
        BmifSetPixelValue(picture.picture, 0, 0, 0x0000FF);
        BmifSetPixelValue(picture.picture, 1, 0, 0x00FF00);
        BmifSetPixelValue(picture.picture, 0, 1, 0xFF0000);
        BmifSetPixelValue(picture.picture, 1, 1, 0xFFFFFF);
        bool stayedOpen = false;
        WhenModal([&](QDialog* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("透明色の選択"));
            QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(1, 1));  // outside the picture
            stayedOpen = d->isVisible();
            const QImage shown = d->grab().toImage();
            // The place of the picture in the dialog isn't assumed: the grab is searched for blue
            // row by row from the top. The first hit lies on the edge of the blue area, so the
            // click goes two pixels further in. It returns at once because that click ends the
            // dialog.
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    if (shown.pixelColor(x, y) == QColor(0, 0, 255)) {
                        QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(x + 2, y + 2));
                        return;
                    }
        });
        uint32_t color = 0;
        QCOMPARE(ChooseTransparentColor(nullptr, picture.picture, &color), 1);
        QVERIFY(stayedOpen);
        QCOMPARE(color, 0xFF0000u);  // blue as red + green * 256 + blue * 65536
        // Escape chooses no colour, told by the result 0.
        WhenModal([](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
        QCOMPARE(ChooseTransparentColor(nullptr, picture.picture, &color), 0);
    }
};

}  // namespace vanoria

QTEST_MAIN(vanoria::ImportDialogsTest)
#include "import_dialogs_test.moc"
